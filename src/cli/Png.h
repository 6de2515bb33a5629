#pragma once

#include <string>

#include "render/Surface.h"

// The bytes of a 24-bit PNG picture of a surface of at least 3 bytes per
// pixel (blue, green, red in memory). Throws TFileError for an empty surface
// or one too large to encode.
std::string EncodePng(const TSurface& surface);

// Writes EncodePng's picture to a file that is replaced only when the whole
// picture has been written, or to standard output when path is "-". Throws
// TFileError naming the file when it cannot be written.
void WritePng(const TSurface& surface, const std::string& path);
