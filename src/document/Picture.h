#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "render/Progress.h"
#include "render/Svg.h"

class TDocument;

// The largest side of a picture or a recording, in pixels.
inline constexpr uint32_t MaxPictureSide = 16384;

// Throws TRefusedError unless both sides lie in 1 .. MaxPictureSide.
void CheckPictureSize(uint32_t width, uint32_t height);

// Whether the name ends in the extension (".svg"), in any case.
bool HasExtension(std::string_view name, std::string_view extension);

// The formats a picture is saved in.
enum class TPictureFormat { Png, Svg };

// The format that a picture file's name asks for: ".svg" (in any case) SVG,
// ".png" PNG. Throws TFileError naming the file for any other name.
TPictureFormat PictureFormatOf(const std::string& fileName);

// A picture of a document: what the picture dialog and `tessarim-cli render`
// produce. The background counts for SVG only; a PNG is always on white.
struct TPictureParams {
  std::string FileName;
  uint32_t Width = 800;
  uint32_t Height = 600;
  TSvgBackground Background = TSvgBackground::White;
};

// The document's frame as its window last showed it (TDocument::DrawFrame),
// at the size of the options and the document's zoom, as SVG (FrameToSvg). Throws TCancelled when the
// progress function asks to stop.
std::string DocumentSvg(const TDocument& document, const TSvgOptions& options, const TProgress& progress = {});
