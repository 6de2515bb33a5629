#pragma once

#include <cstdint>
#include <vector>

#include "document/Document.h"

// A view without a window: a 24-bit back surface in plain memory. Used by the
// tests and by `tessarim-cli bench`, which thereby run the window's code path.
class THeadlessView : public TDocumentView {
public:
  THeadlessView(uint32_t width, uint32_t height) { Resize(width, height); }

  void Resize(uint32_t width, uint32_t height) {
    Pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
    Surface.Pixels = Pixels.data();
    Surface.Width = width;
    Surface.Height = height;
    Surface.Pitch = static_cast<int32_t>(width * 3);
    Surface.BitsPerPixel = 24;
  }

  TSurface* BackSurface() override { return Closed ? nullptr : &Surface; }
  void Present() override { ++Frames; }
  void Activate() override { ++Activations; }

  // The bytes blue, green, red of pixel (x, y).
  const uint8_t* PixelAt(uint32_t x, uint32_t y) const {
    return Pixels.data() + static_cast<std::size_t>(y) * Surface.Pitch + x * 3;
  }

  TSurface Surface;
  std::vector<uint8_t> Pixels;
  bool Closed = false;
  int Frames = 0;
  int Activations = 0;
};
