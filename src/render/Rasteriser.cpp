// The line rasteriser: a two-pass integer clipper and Bresenham's midpoint
// line algorithm (J. E. Bresenham, "Algorithm for computer control of a digital
// plotter", IBM Systems Journal 4(1), 1965), stepping a byte pointer through
// the locked memory.
#include "render/Rasteriser.h"

#include <algorithm>
#include <bit>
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

// A pixel's colour as it is stored: blue and green as one 16-bit store, red as
// one byte.
struct TColour {
  uint16_t BlueGreen;
  uint8_t Red;

  // Built with arithmetic rather than through bytes in memory: a 16-bit load
  // of two bytes just stored one by one stalls on store forwarding.
  TColour(uint8_t red, uint8_t green, uint8_t blue)
      : BlueGreen(std::endian::native == std::endian::little ? uint16_t(blue | green << 8)
                                                             : uint16_t(blue << 8 | green)),
        Red(red) {}
};

inline void Store(uint8_t* p, TColour colour) {
  std::memcpy(p, &colour.BlueGreen, 2);
  p[2] = colour.Red;
}

// One line prepared for stepping: the first pixel, the byte steps along the
// major and the minor axis, the lengths along both axes.
struct TSteps {
  uint8_t* First;
  std::ptrdiff_t Major;
  std::ptrdiff_t Minor;
  int64_t MajorLength;  // Pixels - 1.
  int64_t MinorLength;
};

// The midpoint rule takes a minor step after pixel i when its error term
// 2m(i+1) - M - 2M k_i (M, m the major and minor lengths, k_i the minor steps
// so far) is not negative. Solved for k, the minor offset of pixel i is
// floor((M + 2 m i) / 2M) = floor(1/2 + i m / M), ties rounding up. A 32.32
// fixed-point sum that starts at exactly 1/2 and grows by a slope s >= m / M
// gives that floor as long as its excess after i <= M steps, i (s - m / M),
// stays below the gap of at least 1 / 2M between 1/2 + i m / M and the next
// whole number, that is while 2 M^2 (s - m / M) < 2^32 (in units of 2^-32).
// The slope below keeps the excess under 1 unit up to FixedPointLimit and
// under 1.02 units for M <= ReciprocalLimit. So every pixel's address follows
// from i alone, and no branch depends on an error term.
constexpr int64_t FixedPointLimit = 46340;  // 2 * 46340^2 < 2^32.

// 2^48 / M rounded up, for the short lines that make up most frames: a
// multiplication in place of a division of 64-bit integers.
constexpr int64_t ReciprocalLimit = 1024;
struct TReciprocals {
  uint64_t Of[ReciprocalLimit + 1] = {};
  constexpr TReciprocals() {
    for (uint64_t m = 1; m <= ReciprocalLimit; ++m) Of[m] = ((uint64_t{1} << 48) + m - 1) / m;
  }
};
constexpr TReciprocals Reciprocals;

// m / M in 32.32 fixed point, never below the exact value; with the table the
// excess is below 1 + M / 2^16 < 1.02 units of 2^-32, with the division below 1.
inline uint64_t FixedSlope(int64_t majorLength, int64_t minorLength) {
  const auto major = static_cast<uint64_t>(majorLength), minor = static_cast<uint64_t>(minorLength);
  if (majorLength <= ReciprocalLimit) return (minor * Reciprocals.Of[major] + 0xFFFF) >> 16;
  return ((minor << 32) + major - 1) / major;
}

}  // namespace

int64_t SteppedMinorOffset(int64_t majorLength, int64_t minorLength, int64_t i) {
  const uint64_t offset = (uint64_t{1} << 31) + static_cast<uint64_t>(i) * FixedSlope(majorLength, minorLength);
  return static_cast<int64_t>(offset >> 32);
}

namespace {

void ThinFixed(const TSteps& s, TColour colour) {
  const uint64_t slope = FixedSlope(s.MajorLength, s.MinorLength);
  uint64_t offset = uint64_t{1} << 31;
  uint8_t* p = s.First;
  for (int64_t n = s.MajorLength; n >= 0; --n) {
    Store(p + static_cast<std::ptrdiff_t>(offset >> 32) * s.Minor, colour);
    p += s.Major;
    offset += slope;
  }
}

void BoldFixed(const TSteps& s, std::ptrdiff_t pitch, std::ptrdiff_t bytesPerPixel, TColour colour) {
  const uint64_t slope = FixedSlope(s.MajorLength, s.MinorLength);
  uint64_t offset = uint64_t{1} << 31;
  uint8_t* p = s.First;
  for (int64_t n = s.MajorLength; n >= 0; --n) {
    // The 2 x 2 block whose top left is the current pixel.
    uint8_t* q = p + static_cast<std::ptrdiff_t>(offset >> 32) * s.Minor;
    Store(q, colour);
    Store(q + pitch, colour);
    Store(q + pitch + bytesPerPixel, colour);
    Store(q + bytesPerPixel, colour);
    p += s.Major;
    offset += slope;
  }
}

// The error-term loop as written, for lines too long for the fixed-point sum
// and for bold lines on the right or bottom border, whose block pixels beyond
// the border are dropped (it follows the pixel coordinates for that).
void StepByError(const TSteps& s, const TDrawState& state, bool bold, int32_t x, int32_t y, int32_t majorX,
                 int32_t majorY, int32_t minorX, int32_t minorY, TColour colour) {
  const std::ptrdiff_t pitch = state.Pitch;
  const std::ptrdiff_t bytesPerPixel = state.BytesPerPixel;
  const auto lastX = static_cast<int32_t>(state.Width) - 1;
  const auto lastY = static_cast<int32_t>(state.Height) - 1;
  const int64_t incStraight = 2 * s.MinorLength;
  const int64_t incDiagonal = 2 * (s.MinorLength - s.MajorLength);
  int64_t error = 2 * s.MinorLength - s.MajorLength;
  uint8_t* p = s.First;
  for (int64_t n = s.MajorLength; n >= 0; --n) {
    Store(p, colour);
    if (bold) {
      const bool right = x < lastX;
      const bool below = y < lastY;
      if (below) Store(p + pitch, colour);
      if (below && right) Store(p + pitch + bytesPerPixel, colour);
      if (right) Store(p + bytesPerPixel, colour);
    }
    if (error < 0) {
      error += incStraight;
      p += s.Major;
      x += majorX;
      y += majorY;
    } else {
      error += incDiagonal;
      p += s.Major + s.Minor;
      x += majorX + minorX;
      y += majorY + minorY;
    }
  }
}

// Draws a line whose ends lie on the surface.
void RasterLine(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColour colour,
                bool bold) {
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
    s.MajorLength = dx;
    s.MinorLength = dy;
    s.Major = bytesPerPixel;
    s.Minor = y1 < y2 ? pitch : -pitch;
    majorX = 1, majorY = 0, minorX = 0, minorY = y1 < y2 ? 1 : -1;
  } else {
    // y-major (dx = dy included), run top to bottom.
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    s.MajorLength = dy;
    s.MinorLength = dx;
    s.Major = pitch;
    s.Minor = x1 < x2 ? bytesPerPixel : -bytesPerPixel;
    majorX = 0, majorY = 1, minorX = x1 < x2 ? 1 : -1, minorY = 0;
  }
  s.First = state.Pixels + x1 * bytesPerPixel + y1 * pitch;
  const bool blocksInside = std::max(x1, x2) < static_cast<int32_t>(state.Width) - 1 &&
                            std::max(y1, y2) < static_cast<int32_t>(state.Height) - 1;
  if (s.MajorLength > FixedPointLimit || (bold && !blocksInside))
    StepByError(s, state, bold, x1, y1, majorX, majorY, minorX, minorY, colour);
  else if (bold)
    BoldFixed(s, pitch, bytesPerPixel, colour);
  else
    ThinFixed(s, colour);
}

inline void DrawLineOn(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       TColour colour, bool bold) {
  const uint32_t width = state.Width;
  const uint32_t height = state.Height;
  // A line wholly inside comes out of the clipper unchanged (its ends at most
  // exchanged, which the stepping undoes), so it skips the clipper.
  const bool inside = static_cast<uint32_t>(x1) < width && static_cast<uint32_t>(x2) < width &&
                      static_cast<uint32_t>(y1) < height && static_cast<uint32_t>(y2) < height;
  if (!inside && !ClipLine(width, height, x1, y1, x2, y2)) return;
  RasterLine(state, x1, y1, x2, y2, colour, bold);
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
  const TColour colour = bold ? TColour(255, 0, 0) : TColour(edge.Color[0], edge.Color[1], edge.Color[2]);
  DrawLineOn(state, x1, y1, x2, y2, colour, bold);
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
  DrawLineOn(state, x1, y1, x2, y2, TColour(red, green, blue), bold);
}

void DrawEdge(TDrawState& state, const TElement& edge, bool bold) {
  if (state.Writable) DrawEdgeOn(state, edge, bold);
}

void TObj::DrawEdges(TDrawState& state, bool bold) const {
  if (!state.Writable) return;
  // Reaching an edge's screen positions takes four dependent loads (edge,
  // boundary list, vertex, Screen vector), and the clear before a drawing has
  // pushed them out of the nearer caches. The loop therefore prefetches them
  // in stages, a few edges ahead each, so that the misses overlap.
  const TElementList& edges = Lists[1];
  const std::size_t count = edges.size();
  constexpr std::size_t step = 4;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 4 * step < count) __builtin_prefetch(edges[i + 4 * step]);
    if (i + 3 * step < count) __builtin_prefetch(edges[i + 3 * step]->Bounds.data());
    if (i + 2 * step < count) {
      const TBounds& bounds = edges[i + 2 * step]->Bounds;
      if (bounds.size() >= 2) {
        __builtin_prefetch(bounds[0]);
        __builtin_prefetch(bounds[1]);
      }
    }
    if (i + step < count) {
      const TBounds& bounds = edges[i + step]->Bounds;
      if (bounds.size() >= 2 && bounds[0] && bounds[1]) {
        __builtin_prefetch(bounds[0]->Screen.get());
        __builtin_prefetch(bounds[1]->Screen.get());
      }
    }
    DrawEdgeOn(state, *edges[i], bold);
  }
}
