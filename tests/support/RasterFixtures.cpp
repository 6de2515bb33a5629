/*
 * Builds the pixel sets that the rasteriser tests compare. DrawOnWhite runs the real DrawLine,
 * while ReferenceLine clips on 64-bit values and walks Bresenham's loop through the drawing
 * state's cursor steps. Both read their buffer back through LitPixels, and each brackets its
 * drawing with BeginDrawing and EndDrawing on a TDrawState bound to the buffer's Surface.
 */
#include "support/RasterFixtures.h"

#include <cstdlib>

TPixelSet LitPixels(TPixelBuffer& buffer) {
  TPixelSet lit;
  for (uint32_t y = 0; y < buffer.Surface.Height; ++y)
    for (uint32_t x = 0; x < buffer.Surface.Width; ++x) {
      const uint8_t* p = buffer.PixelAt(x, y);
      // Any of the first three bytes off 0xFF counts as lit, so the reference's red (255,0,0)
      // shows as well as black.
      if (p[0] != 0xFF || p[1] != 0xFF || p[2] != 0xFF)
        lit.insert({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    }
  return lit;
}

TPixelSet DrawOnWhite(uint32_t width, uint32_t height, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      bool bold) {
  TPixelBuffer buffer(width, height, 24, 0, 0xFF);
  TDrawState state;
  BeginDrawing(state, buffer.Surface);
  // Black differs from white in every byte, so each plotted pixel is found whatever the surface's
  // byte order.
  DrawLine(state, x1, y1, x2, y2, 0, 0, 0, bold);
  EndDrawing(state);
  return LitPixels(buffer);
}

namespace {

// The clipper as written, on 64-bit values: trunc(p / q) is C++'s quotient.
bool ReferenceClip(int64_t width, int64_t height, int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2) {
  // A surface with no rows or columns gets nothing drawn, and ReferenceLine returns an empty set.
  if (width == 0 || height == 0) return false;
  const int64_t xMax = width - 1, yMax = height - 1;
  int64_t adx = std::llabs(x2 - x1);
  if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
  int64_t nx1 = x1, ny1 = y1, nx2 = x2, ny2 = y2;
  if (x1 < 0) {
    if (x2 < 0) return false;
    // With x1 < 0 <= x2, adx is at least 1, and __int128 keeps the product of two 64-bit
    // differences from overflowing. Example: (-4,0)-(4,8) gives ny1 = 8 - 8*4/8 = 4, the point
    // (0,4).
    nx1 = 0, ny1 = y2 - static_cast<int64_t>(static_cast<__int128>(y2 - y1) * x2 / adx);
  }
  if (x2 > xMax) {
    if (x1 > xMax) return false;
    // Truncation is toward zero. Example: (0,0)-(10,5) on width 6 gives xMax 5 and ny2 = 0 -
    // (-5*5)/10 = 0 - (-2) = 2, the point (5,2).
    nx2 = xMax, ny2 = y1 - static_cast<int64_t>(static_cast<__int128>(y1 - y2) * (xMax - x1) / adx);
  }
  // Both new ends come from the unclipped values before either is written back, so clipping one
  // end does not shift the other.
  x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;

  int64_t ady = std::llabs(y2 - y1);
  // The vertical pass repeats the clip on the x-clipped ends, so ady is measured after the first
  // pass.
  if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
  nx1 = x1, ny1 = y1, nx2 = x2, ny2 = y2;
  if (y1 < 0) {
    if (y2 < 0) return false;
    nx1 = x2 - static_cast<int64_t>(static_cast<__int128>(x2 - x1) * y2 / ady), ny1 = 0;
  }
  if (y2 > yMax) {
    if (y1 > yMax) return false;
    nx2 = x1 - static_cast<int64_t>(static_cast<__int128>(x1 - x2) * (yMax - y1) / ady), ny2 = yMax;
  }
  x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;
  return true;
}

}  // namespace

TPixelSet ReferenceLine(uint32_t width, uint32_t height, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                        bool bold) {
  TPixelSet lit;
  if (!ReferenceClip(width, height, x1, y1, x2, y2)) return lit;
  // A private surface one pixel larger each way, so that the bold block can be
  // plotted as written; what falls outside the real surface is dropped below.
  TPixelBuffer buffer(width + 1, height + 1, 24, 0, 0xFF);
  TDrawState state;
  BeginDrawing(state, buffer.Surface);
  // In bold mode this plots a 2x2 block from the cursor, which is why the buffer is one pixel
  // larger. The four steps down, right, up and left bring the cursor back, so the loop's own steps
  // still start from the right pixel.
  auto plot = [&] {
    if (!bold) {
      state.PutPixel(0, 0, 0);
      return;
    }
    state.PutPixel(255, 0, 0);
    state.StepDown();
    state.PutPixel(255, 0, 0);
    state.StepRight();
    state.PutPixel(255, 0, 0);
    state.StepUp();
    state.PutPixel(255, 0, 0);
    state.StepLeft();
  };
  const int64_t dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
  if (dx > dy) {
    // Example: dx 4, dy 2 gives error 0 with increments 4 and -4. Walking toward y2, this lights
    // (0,0), (1,1), (2,1), (3,2) and (4,2).
    int64_t incStraight = 2 * dy, incDiagonal = 2 * (dy - dx), error = 2 * dy - dx;
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    const bool down = y1 < y2;
    state.SeekPixel(static_cast<int32_t>(x1), static_cast<int32_t>(y1));
    // Runs dx+1 times, so both ends are plotted.
    for (int64_t i = 0; i <= dx; ++i) {
      plot();
      if (error < 0) {
        error += incStraight;
      } else {
        error += incDiagonal;
        down ? state.StepDown() : state.StepUp();
      }
      state.StepRight();
    }
  } else {
    // Ties where dx equals dy take this y-major branch.
    int64_t incStraight = 2 * dx, incDiagonal = 2 * (dx - dy), error = 2 * dx - dy;
    if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
    const bool right = x1 < x2;
    state.SeekPixel(static_cast<int32_t>(x1), static_cast<int32_t>(y1));
    for (int64_t i = 0; i <= dy; ++i) {
      plot();
      if (error < 0) {
        error += incStraight;
      } else {
        error += incDiagonal;
        right ? state.StepRight() : state.StepLeft();
      }
      state.StepDown();
    }
  }
  EndDrawing(state);
  // Only the bold block's extra column and row can pass width-1 or height-1 after clipping, and
  // these are dropped here.
  for (const TPixel& p : LitPixels(buffer))
    if (p.first < static_cast<int32_t>(width) && p.second < static_cast<int32_t>(height)) lit.insert(p);
  return lit;
}
