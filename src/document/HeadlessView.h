#pragma once

#include <cstdint>
#include <memory>

#include "document/Document.h"
#include "render/Surface.h"

// A view without a window: a 24-bit back surface in plain memory. Used by the
// tests and by `tessarim-cli bench`, which thereby run the window's code path.
class THeadlessView : public TDocumentView {
public:
  THeadlessView(uint32_t width, uint32_t height) { Resize(width, height); }

  // A new back surface of this size, every byte 0.
  void Resize(uint32_t width, uint32_t height) { Buffer = std::make_unique<TPixelBuffer>(width, height); }

  TSurface* BackSurface() override { return Closed ? nullptr : &Buffer->Surface; }
  void Present() override { ++Frames; }
  void NavigationChanged() override { ++NavigationChanges; }

  // The bytes blue, green, red of pixel (x, y).
  const uint8_t* PixelAt(uint32_t x, uint32_t y) const { return Buffer->PixelAt(x, y); }

  // When set, the view offers no surface, as a closed window does.
  bool Closed = false;
  int Frames = 0;
  int NavigationChanges = 0;

private:
  std::unique_ptr<TPixelBuffer> Buffer;
};
