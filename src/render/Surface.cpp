/*
 * Fills a surface with one colour, and builds surfaces over owned memory. FillSurface rejects an
 * unusable description before calling Lock, writes row 0 through FillRow, then either copies that
 * row to every other row or refills each one; grey on unpadded three-byte rows becomes one memset.
 * TPixelBuffer sizes Memory as |pitch| times height and aims Surface.Pixels at row 0, from which
 * PixelAt adds x * bytes per pixel + y * Pitch.
 */
#include "render/Surface.h"

#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Writes blue, green, red into every pixel of one row.
void FillRow(uint8_t* row, uint32_t width, uint32_t bytesPerPixel, uint8_t blue, uint8_t green,
             uint8_t red) {
  if (bytesPerPixel == 3 && blue == green && green == red) {
    std::memset(row, blue, std::size_t{width} * 3);
    return;
  }
  // On a little-endian machine the fourth byte is the word's top byte: blue 0x10, green 0x20, red
  // 0x30 give 0x00302010, and a stored word 0xAA000000 becomes 0xAA302010.
  if (bytesPerPixel == 4 && std::endian::native == std::endian::little) {
    // Read, mask and write whole words: the fourth byte keeps its value, and
    // the loop vectorises.
    const uint32_t colour = blue | (uint32_t{green} << 8) | (uint32_t{red} << 16);
    for (uint32_t x = 0; x < width; ++x) {
      uint32_t word;
      std::memcpy(&word, row + std::size_t{x} * 4, 4);
      word = (word & 0xFF000000u) | colour;
      std::memcpy(row + std::size_t{x} * 4, &word, 4);
    }
    return;
  }
  for (uint32_t x = 0; x < width; ++x) {
    uint8_t* p = row + std::size_t{x} * bytesPerPixel;
    p[0] = blue;
    p[1] = green;
    p[2] = red;
  }
}

}  // namespace

void FillSurface(TSurface& surface, uint32_t rgb) {
  const uint32_t bytesPerPixel = surface.BitsPerPixel >> 3;
  const std::size_t rowBytes = std::size_t{surface.Width} * bytesPerPixel;
  // Widening to 64 bits before abs keeps the most negative 32-bit pitch from overflowing.
  const std::size_t pitch = static_cast<std::size_t>(std::abs(static_cast<int64_t>(surface.Pitch)));
  if (!surface.Pixels || bytesPerPixel < 3 || surface.Width == 0 || surface.Height == 0) return;
  // A single row needs no pitch, so any pitch passes then.
  if (surface.Height > 1 && pitch < rowBytes) return;
  if (surface.Lock && !surface.Lock()) return;

  const auto blue = static_cast<uint8_t>(rgb);
  const auto green = static_cast<uint8_t>(rgb >> 8);
  const auto red = static_cast<uint8_t>(rgb >> 16);
  const bool grey = blue == green && green == red;
  if (bytesPerPixel == 3 && grey && (pitch == rowBytes || surface.Height == 1)) {
    // Rows without padding form one block, whatever the direction of the pitch.
    uint8_t* first = surface.Pitch < 0
                         ? surface.Pixels + static_cast<std::ptrdiff_t>(surface.Height - 1) * surface.Pitch
                         : surface.Pixels;
    std::memset(first, blue, rowBytes * surface.Height);
  } else {
    uint8_t* row = surface.Pixels;
    FillRow(row, surface.Width, bytesPerPixel, blue, green, red);
    for (uint32_t y = 1; y < surface.Height; ++y) {
      row += surface.Pitch;
      // Copying suits three-byte pixels only; four-byte rows are refilled so each keeps its own
      // fourth bytes.
      if (bytesPerPixel == 3)
        std::memcpy(row, surface.Pixels, rowBytes);  // The first row is the pattern.
      else
        FillRow(row, surface.Width, bytesPerPixel, blue, green, red);
    }
  }
  if (surface.Unlock) surface.Unlock();
}

TPixelBuffer::TPixelBuffer(uint32_t width, uint32_t height, uint32_t bitsPerPixel, int32_t pitch,
                           uint8_t fill) {
  const auto rowBytes = static_cast<int32_t>(width * (bitsPerPixel >> 3));
  if (pitch == 0) pitch = rowBytes;
  const std::size_t rowStride = static_cast<std::size_t>(std::abs(pitch));
  Memory.assign(rowStride * height, fill);
  // A negative pitch makes a bottom-up buffer: row 0 is the last in memory.
  Surface.Pixels = Memory.data() + (pitch < 0 && height > 0 ? rowStride * (height - 1) : 0);
  Surface.Pitch = pitch;
  Surface.Width = width;
  Surface.Height = height;
  Surface.BitsPerPixel = bitsPerPixel;
}

uint8_t* TPixelBuffer::PixelAt(uint32_t x, uint32_t y) {
  return Surface.Pixels + static_cast<std::ptrdiff_t>(x) * (Surface.BitsPerPixel >> 3) +
         static_cast<std::ptrdiff_t>(y) * Surface.Pitch;
}
