/*
 * Turns a raw surface into PNG bytes through Qt and writes them out. ToImage copies the pixels
 * into an RGB888 QImage, EncodePng saves that image into an in-memory buffer, and WritePng sends
 * the bytes either to an atomically replaced file or to standard output.
 */
#include "cli/Png.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <QBuffer>
#include <QImage>

#include "cli/CliMessages.h"
#include "model/AtomicFile.h"
#include "model/Errors.h"

namespace {

QImage ToImage(const TSurface& surface) {
  // Bytes per pixel come from bits per pixel: 24 bits gives 3 and 32 gives 4. Anything under 3
  // bytes is refused as an empty picture.
  const uint32_t bytesPerPixel = surface.BitsPerPixel >> 3;
  if (!surface.Pixels || bytesPerPixel < 3 || surface.Width == 0 || surface.Height == 0)
    throw TFileError(TMessageId::CliEmptyPicture);
  QImage image(static_cast<int>(surface.Width), static_cast<int>(surface.Height), QImage::Format_RGB888);
  if (image.isNull()) throw TFileError(TMessageId::CliPictureTooLarge);
  for (uint32_t y = 0; y < surface.Height; ++y) {
    // Rows are stepped by Pitch rather than Width times bytes per pixel, so any padding at the end
    // of a row is skipped.
    const uint8_t* source = surface.Pixels + static_cast<std::ptrdiff_t>(y) * surface.Pitch;
    uchar* target = image.scanLine(static_cast<int>(y));
    for (uint32_t x = 0; x < surface.Width; ++x, source += bytesPerPixel, target += 3) {
      // The source holds blue, green, red and the target takes red, green, blue. A fourth source
      // byte, if present, is skipped by the stride.
      target[0] = source[2];
      target[1] = source[1];
      target[2] = source[0];
    }
  }
  return image;
}

}  // namespace

std::string EncodePng(const TSurface& surface) {
  const QImage image = ToImage(surface);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw TFileError(TMessageId::CliCannotEncodePng);
  const QByteArray& bytes = buffer.data();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WritePng(const TSurface& surface, const std::string& path) {
  const std::string png = EncodePng(surface);
  if (path != "-") {
    WriteFileAtomically(path, png);
    return;
  }
  // A short write and a failed flush both raise the same error, which carries errno.
  if (std::fwrite(png.data(), 1, png.size(), stdout) != png.size() || std::fflush(stdout) != 0)
    throw TFileError(Msg::CliCannotWriteStdout(errno));
}
