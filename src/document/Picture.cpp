/*
 * Checks picture sizes and file names for saving, and renders a document to SVG: DocumentSvg
 * passes the document's body, its shown overlays and its zoom to FrameToSvg.
 */
#include "document/Picture.h"

#include <algorithm>
#include <cctype>

#include "document/Document.h"
#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"

namespace {

using namespace MessageArgs;

TMessage PictureSizeOutside(uint32_t width, uint32_t height, uint32_t maxSide) {
  return {TMessageId::PictureSizeOutside,
          {Whole(static_cast<int64_t>(width)), Whole(static_cast<int64_t>(height)), Whole(static_cast<int64_t>(maxSide))}};
}

}  // namespace

// Both sides must lie in 1 .. MaxPictureSide, so a width of 0 or 16385 is refused, and the message
// carries both sides and the limit.
void CheckPictureSize(uint32_t width, uint32_t height) {
  if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide)
    throw TRefusedError(PictureSizeOutside(width, height, MaxPictureSide));
}

bool HasExtension(std::string_view name, std::string_view extension) {
  if (name.size() < extension.size()) return false;
  // Compares the tail of name with extension, lowering both through unsigned char, so "Map.SVG"
  // matches ".svg". The size check above keeps the tail's start inside name.
  return std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                std::tolower(static_cast<unsigned char>(b)); });
}

TPictureFormat PictureFormatOf(const std::string& fileName) {
  if (HasExtension(fileName, ".svg")) return TPictureFormat::Svg;
  if (HasExtension(fileName, ".png")) return TPictureFormat::Png;
  throw TFileError(Msg::CannotSave(Msg::TargetFile(fileName), TMessageId::PictureName));
}

std::string DocumentSvg(const TDocument& document, const TSvgOptions& options, const TProgress& progress) {
  const std::vector<const TObj*> overlays = document.ShownOverlays();
  TSvgOptions zoomed = options;
  // The document's zoom overrides any Zoom the caller set in options.
  zoomed.Zoom = document.Zoom();
  return FrameToSvg(document.Body(), overlays, zoomed, progress);
}
