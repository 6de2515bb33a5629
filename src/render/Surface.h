#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A locked frame buffer that the rasteriser writes into: the address of pixel
// (0, 0), the pitch in bytes from one row to the next (it may exceed
// width x bytes per pixel, and may be negative for a bottom-up buffer), the
// size in pixels and the bits per pixel. The GUI wraps a 24-bit QImage in it;
// tests and the command line use plain memory.
//
// Pixel (x, y) begins at byte x * (BitsPerPixel >> 3) + y * Pitch from Pixels;
// its bytes are blue, green, red and, with 4 bytes per pixel, a fourth byte
// that nothing here writes.
struct TSurface {
  uint8_t* Pixels = nullptr;   // Address of pixel (0, 0).
  int32_t Pitch = 0;
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t BitsPerPixel = 24;

  // Optional hooks around a drawing and a fill. Lock returns false when the
  // surface cannot be drawn now (the drawing is then skipped).
  std::function<bool()> Lock;
  std::function<void()> Unlock;
};

// Sets every pixel's first three bytes to blue, green, red of the colour
// 0xRRGGBB (0xFFFFFF is white); a fourth byte is left as it was. Runs between
// the Lock and Unlock hooks when they are set, and writes nothing when Lock
// refuses. A surface without memory, with fewer than 3 bytes per pixel or with
// a pitch smaller than a row is left alone.
void FillSurface(TSurface& surface, uint32_t rgb);

// A surface over memory of its own, rows padded to the pitch.
class TPixelBuffer {
public:
  // pitch 0 means rows without padding (width x bytes per pixel); a negative
  // pitch makes a bottom-up buffer. Every byte starts as fill (padding included).
  TPixelBuffer(uint32_t width, uint32_t height, uint32_t bitsPerPixel = 24, int32_t pitch = 0,
               uint8_t fill = 0);
  TPixelBuffer(const TPixelBuffer&) = delete;
  TPixelBuffer& operator=(const TPixelBuffer&) = delete;

  TSurface Surface;
  std::vector<uint8_t> Memory;

  // The first byte of pixel (x, y).
  uint8_t* PixelAt(uint32_t x, uint32_t y);
  const uint8_t* PixelAt(uint32_t x, uint32_t y) const {
    return const_cast<TPixelBuffer*>(this)->PixelAt(x, y);
  }
};
