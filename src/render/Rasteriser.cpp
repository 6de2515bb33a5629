// The line rasteriser: a two-pass integer clipper and Bresenham's midpoint
// line algorithm (J. E. Bresenham, "Algorithm for computer control of a digital
// plotter", IBM Systems Journal 4(1), 1965), stepping a byte pointer through
// the locked memory.
#include "render/Rasteriser.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "model/Body.h"

namespace {

// trunc(a * b / c) for values derived from 32-bit coordinates. The product fits
// in 64 bits except for the most extreme inputs, which take 128 bits; the
// quotient is the same either way.
int64_t MulDivTrunc(int64_t a, int64_t b, int64_t c) {
  int64_t product;
  if (!__builtin_mul_overflow(a, b, &product)) return product / c;
  return static_cast<int64_t>(static_cast<__int128>(a) * b / c);
}

inline void Store(uint8_t* p, const uint8_t* bgr) {
  std::memcpy(p, bgr, 2);
  p[2] = bgr[2];
}

// One line prepared for stepping: the first pixel, the byte steps along the
// major and the minor axis, the number of pixels and the error terms.
struct TSteps {
  uint8_t* First;
  std::ptrdiff_t Major;
  std::ptrdiff_t Minor;
  int64_t Count;
  int64_t Error;
  int64_t IncStraight;
  int64_t IncDiagonal;
};

// The thin line. An error below 0 takes the straight step, any other the
// diagonal one; both candidates are formed before the choice so that the loop
// carries no branch and a short dependency chain.
inline void ThinLoop(const TSteps& s, const uint8_t* bgr) {
  uint8_t* p = s.First;
  int64_t error = s.Error;
  const std::ptrdiff_t diagonal = s.Major + s.Minor;
  for (int64_t n = s.Count; n > 0; --n) {
    Store(p, bgr);
    const bool straight = error < 0;
    const int64_t straightError = error + s.IncStraight;
    const int64_t diagonalError = error + s.IncDiagonal;
    error = straight ? straightError : diagonalError;
    p += straight ? s.Major : diagonal;
  }
}

// The bold line whose blocks all lie on the surface: at every pixel the block
// (x, y), (x, y + 1), (x + 1, y + 1), (x + 1, y).
inline void BoldLoop(const TSteps& s, std::ptrdiff_t pitch, std::ptrdiff_t bytesPerPixel,
                     const uint8_t* bgr) {
  uint8_t* p = s.First;
  int64_t error = s.Error;
  const std::ptrdiff_t diagonal = s.Major + s.Minor;
  for (int64_t n = s.Count; n > 0; --n) {
    Store(p, bgr);
    Store(p + pitch, bgr);
    Store(p + pitch + bytesPerPixel, bgr);
    Store(p + bytesPerPixel, bgr);
    const bool straight = error < 0;
    const int64_t straightError = error + s.IncStraight;
    const int64_t diagonalError = error + s.IncDiagonal;
    error = straight ? straightError : diagonalError;
    p += straight ? s.Major : diagonal;
  }
}

// The bold line that touches the right or the bottom border: the block's
// pixels beyond them are dropped. It follows the pixel coordinates as well.
void BoldLoopAtBorder(const TSteps& s, const TDrawState& state, int32_t x, int32_t y, int32_t majorX,
                      int32_t majorY, int32_t minorX, int32_t minorY, const uint8_t* bgr) {
  const std::ptrdiff_t pitch = state.Pitch;
  const std::ptrdiff_t bytesPerPixel = state.BytesPerPixel;
  const auto lastX = static_cast<int32_t>(state.Width) - 1;
  const auto lastY = static_cast<int32_t>(state.Height) - 1;
  uint8_t* p = s.First;
  int64_t error = s.Error;
  for (int64_t n = s.Count; n > 0; --n) {
    const bool right = x < lastX;
    const bool below = y < lastY;
    Store(p, bgr);
    if (below) Store(p + pitch, bgr);
    if (below && right) Store(p + pitch + bytesPerPixel, bgr);
    if (right) Store(p + bytesPerPixel, bgr);
    if (error < 0) {
      error += s.IncStraight;
      p += s.Major;
      x += majorX;
      y += majorY;
    } else {
      error += s.IncDiagonal;
      p += s.Major + s.Minor;
      x += majorX + minorX;
      y += majorY + minorY;
    }
  }
}

// Draws a line whose ends lie on the surface.
void RasterLine(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                const uint8_t* bgr, bool bold) {
  const std::ptrdiff_t bytesPerPixel = state.BytesPerPixel;
  const std::ptrdiff_t pitch = state.Pitch;
  const int64_t dx = std::abs(int64_t{x2} - x1);
  const int64_t dy = std::abs(int64_t{y2} - y1);
  TSteps s;
  int32_t majorX, majorY, minorX, minorY;
  if (dx > dy) {
    // x-major, run left to right; the minor step is chosen once.
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    s.IncStraight = 2 * dy;
    s.IncDiagonal = 2 * (dy - dx);
    s.Error = 2 * dy - dx;
    s.Count = dx + 1;
    s.Major = bytesPerPixel;
    s.Minor = y1 < y2 ? pitch : -pitch;
    majorX = 1, majorY = 0, minorX = 0, minorY = y1 < y2 ? 1 : -1;
  } else {
    // y-major (dx = dy included), run top to bottom.
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    s.IncStraight = 2 * dx;
    s.IncDiagonal = 2 * (dx - dy);
    s.Error = 2 * dx - dy;
    s.Count = dy + 1;
    s.Major = pitch;
    s.Minor = x1 < x2 ? bytesPerPixel : -bytesPerPixel;
    majorX = 0, majorY = 1, minorX = x1 < x2 ? 1 : -1, minorY = 0;
  }
  s.First = state.Pixels + x1 * bytesPerPixel + y1 * pitch;
  if (!bold) {
    ThinLoop(s, bgr);
  } else if (std::max(x1, x2) < static_cast<int32_t>(state.Width) - 1 &&
             std::max(y1, y2) < static_cast<int32_t>(state.Height) - 1) {
    BoldLoop(s, pitch, bytesPerPixel, bgr);
  } else {
    BoldLoopAtBorder(s, state, x1, y1, majorX, majorY, minorX, minorY, bgr);
  }
}

inline void DrawLineOn(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       const uint8_t* bgr, bool bold) {
  const uint32_t width = state.Width;
  const uint32_t height = state.Height;
  // A line wholly inside comes out of the clipper unchanged (its ends at most
  // exchanged, which the stepping undoes), so it skips the clipper.
  const bool inside = static_cast<uint32_t>(x1) < width && static_cast<uint32_t>(x2) < width &&
                      static_cast<uint32_t>(y1) < height && static_cast<uint32_t>(y2) < height;
  if (!inside && !ClipLine(width, height, x1, y1, x2, y2)) return;
  RasterLine(state, x1, y1, x2, y2, bgr, bold);
}

// Converts one screen coordinate to a pixel coordinate around the centre,
// truncating toward zero. Coordinates beyond +-ScreenLimit are clamped first;
// a coordinate that is not finite has no pixel.
inline bool ToPixel(double screen, int32_t centre, int32_t& pixel) {
  if (!(std::fabs(screen) <= ScreenLimit)) {
    if (!std::isfinite(screen)) return false;
    screen = screen < 0 ? -ScreenLimit : ScreenLimit;
  }
  pixel = static_cast<int32_t>(screen) + centre;
  return true;
}

inline bool EndPixel(const TDrawState& state, const TElement* vertex, int32_t& x, int32_t& y) {
  if (!vertex) return false;
  const TVector* screen = vertex->Screen.get();
  return screen && screen->Count >= 2 && ToPixel(screen->X[0], state.SurfaceCentre.X, x) &&
         ToPixel(screen->X[1], state.SurfaceCentre.Y, y);
}

inline void DrawEdgeOn(const TDrawState& state, const TElement& edge, bool bold) {
  if (!edge.HasBounds || edge.Bounds.size() < 2) return;
  int32_t x1, y1, x2, y2;
  if (!EndPixel(state, edge.Bounds[0], x1, y1) || !EndPixel(state, edge.Bounds[1], x2, y2)) return;
  static constexpr uint8_t boldRed[3] = {0, 0, 255};
  const uint8_t bgr[3] = {edge.Color[2], edge.Color[1], edge.Color[0]};
  DrawLineOn(state, x1, y1, x2, y2, bold ? boldRed : bgr, bold);
}

}  // namespace

void TDrawState::PutPixel(uint8_t red, uint8_t green, uint8_t blue) {
  if (!Writable || Cursor < LowestCursor || Cursor > HighestCursor) return;
  uint8_t* p = Pixels + Cursor;
  p[0] = blue;
  p[1] = green;
  p[2] = red;
}

bool BeginDrawing(TDrawState& state, TSurface& surface, uint32_t width, uint32_t height) {
  assert(!state.Surface && "drawings do not nest");
  state = TDrawState{};
  if (surface.Lock && !surface.Lock()) return false;
  state.Surface = &surface;
  state.Pixels = surface.Pixels;
  state.Pitch = surface.Pitch;
  state.Width = std::min(width, surface.Width);
  state.Height = std::min(height, surface.Height);
  state.BitsPerPixel = surface.BitsPerPixel;
  state.BytesPerPixel = static_cast<int32_t>(surface.BitsPerPixel >> 3);
  state.Cursor = 0;
  state.SurfaceCentre = {static_cast<int32_t>(state.Width >> 1), static_cast<int32_t>(state.Height >> 1)};

  const std::ptrdiff_t rowBytes = std::ptrdiff_t{state.Width} * state.BytesPerPixel;
  const bool sound = state.Pixels && state.BytesPerPixel >= 3 && state.Width > 0 && state.Height > 0 &&
                     state.Width <= MaxSurfaceSide && state.Height <= MaxSurfaceSide &&
                     (state.Height == 1 || std::abs(state.Pitch) >= rowBytes);
  if (sound) {
    const std::ptrdiff_t lastRow = std::ptrdiff_t{state.Height - 1} * state.Pitch;
    state.LowestCursor = std::min<std::ptrdiff_t>(0, lastRow);
    state.HighestCursor = std::max<std::ptrdiff_t>(0, lastRow) + rowBytes - state.BytesPerPixel;
    state.Writable = true;
  }
  return state.Writable;
}

bool BeginDrawing(TDrawState& state, TSurface& surface) {
  return BeginDrawing(state, surface, surface.Width, surface.Height);
}

void EndDrawing(TDrawState& state) {
  TSurface* surface = state.Surface;
  state = TDrawState{};
  if (surface && surface->Unlock) surface->Unlock();
}

bool ClipLine(uint32_t width, uint32_t height, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  if (width == 0 || height == 0) return false;
  const int64_t xMax = int64_t{width} - 1;
  const int64_t yMax = int64_t{height} - 1;
  int64_t ax = x1, ay = y1, bx = x2, by = y2;

  // Columns. Both new ends are computed from the ends as they are after the
  // exchange, and only then replace them.
  {
    const int64_t adx = std::abs(bx - ax);
    if (ax > bx) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    int64_t nax = ax, nay = ay, nbx = bx, nby = by;
    if (ax < 0) {
      if (bx < 0) return false;
      nax = 0;
      nay = by - MulDivTrunc(by - ay, bx, adx);
    }
    if (bx > xMax) {
      if (ax > xMax) return false;
      nbx = xMax;
      nby = ay - MulDivTrunc(ay - by, xMax - ax, adx);
    }
    ax = nax, ay = nay, bx = nbx, by = nby;
  }

  // Rows, on the ends that the columns left.
  {
    const int64_t ady = std::abs(by - ay);
    if (ay > by) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    int64_t nax = ax, nay = ay, nbx = bx, nby = by;
    if (ay < 0) {
      if (by < 0) return false;
      nax = bx - MulDivTrunc(bx - ax, by, ady);
      nay = 0;
    }
    if (by > yMax) {
      if (ay > yMax) return false;
      nbx = ax - MulDivTrunc(ax - bx, yMax - ay, ady);
      nby = yMax;
    }
    ax = nax, ay = nay, bx = nbx, by = nby;
  }

  x1 = static_cast<int32_t>(ax);
  y1 = static_cast<int32_t>(ay);
  x2 = static_cast<int32_t>(bx);
  y2 = static_cast<int32_t>(by);
  return true;
}

void DrawLine(TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t red,
              uint8_t green, uint8_t blue, bool bold) {
  if (!state.Writable) return;
  if (bold) red = 255, green = 0, blue = 0;
  const uint8_t bgr[3] = {blue, green, red};
  DrawLineOn(state, x1, y1, x2, y2, bgr, bold);
}

void DrawEdge(TDrawState& state, const TElement& edge, bool bold) {
  if (state.Writable) DrawEdgeOn(state, edge, bold);
}

void TObj::DrawEdges(TDrawState& state, bool bold) const {
  if (!state.Writable) return;
  for (const TElement* edge : Lists[1]) DrawEdgeOn(state, *edge, bold);
}
