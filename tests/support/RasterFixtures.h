#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "render/Rasteriser.h"
#include "render/Surface.h"

// Helpers of the rasteriser and projection tests.

using TPixel = std::pair<int32_t, int32_t>;  // (x, y)
using TPixelSet = std::set<TPixel>;

// The pixels of a surface whose first three bytes are not all 0xFF.
TPixelSet LitPixels(TPixelBuffer& buffer);

// A line drawn by DrawLine on a fresh white surface of 3 bytes per pixel.
TPixelSet DrawOnWhite(uint32_t width, uint32_t height, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      bool bold = false);

// The pixels that the written algorithm lights, computed step by step without
// the rasteriser's fast paths: a two-pass clip with exact quotients, then
// Bresenham's loop, plotting through the drawing state's cursor primitives
// (SeekPixel, the steps, PutPixel) into a private surface.
TPixelSet ReferenceLine(uint32_t width, uint32_t height, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                        bool bold = false);
