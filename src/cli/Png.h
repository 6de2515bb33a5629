#pragma once

#include <string>

#include "render/Surface.h"

// Writes the pixels of a surface of at least 3 bytes per pixel (blue, green,
// red in memory) as a 24-bit PNG picture, to a file that is replaced only when
// the whole picture has been written, or to standard output when path is "-".
// Throws TFileError naming the file when it cannot be written.
void WritePng(const TSurface& surface, const std::string& path);
