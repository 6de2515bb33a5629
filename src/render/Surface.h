#pragma once

#include <cstdint>
#include <functional>

// A locked frame buffer that the rasteriser writes into: the address of pixel
// (0, 0), the pitch in bytes from one row to the next (it may exceed
// width x bytes per pixel, and may be negative for a bottom-up buffer), the
// size in pixels and the bits per pixel. The GUI wraps a 24-bit QImage in it;
// tests and the command line use plain memory.
struct TSurface {
  uint8_t* Pixels = nullptr;   // Address of pixel (0, 0).
  int32_t Pitch = 0;
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t BitsPerPixel = 24;

  // Optional hooks around a drawing. Lock returns false when the surface cannot
  // be drawn now (the drawing is then skipped).
  std::function<bool()> Lock;
  std::function<void()> Unlock;
};

// Sets every pixel's first three bytes to blue, green, red of the colour
// 0xRRGGBB (0xFFFFFF is white); a fourth byte is left as it was.
void FillSurface(TSurface& surface, uint32_t rgb);
