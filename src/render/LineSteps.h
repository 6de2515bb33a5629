#pragma once

// The pixel lines of the rasteriser: a two-pass integer clipper and
// Bresenham's midpoint line algorithm (J. E. Bresenham, "Algorithm for
// computer control of a digital plotter", IBM Systems Journal 4(1), 1965),
// stepping a byte pointer through the locked memory.
//
// Shared by the rasteriser (render/Rasteriser.cpp) and the walk over a
// body's edges (render/DrawEdges.cpp) and included by those two files only:
// its parts are file-local in each (an unnamed namespace), as they were when
// both shared a file, so that the compiler inlines them alike.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "render/Rasteriser.h"

namespace {

// trunc(a * b / c) for values derived from 32-bit coordinates. The product fits
// in 64 bits except for the most extreme inputs, which take 128 bits; the
// quotient is the same either way.
int64_t MulDivTrunc(int64_t a, int64_t b, int64_t c) {
  int64_t product;
  if (!__builtin_mul_overflow(a, b, &product)) return product / c;
  return static_cast<int64_t>(static_cast<__int128>(a) * b / c);
}

// The clipper of ClipLine (render/Rasteriser.h), here so that both the
// rasteriser and the edge walk compile it in place.
bool ClipEnds(uint32_t width, uint32_t height, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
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

// A pixel's colour as it is stored: blue and green as one 16-bit store, red as
// one byte.
struct TColour {
  uint16_t BlueGreen;
  uint8_t Red;

  TColour() = default;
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

// Lines at most ShortLimit pixels long along their major axis take their
// minor steps from a table: bit i of Diagonals[M][m] is set when the pixel
// after pixel i takes the minor step, as Bresenham's error term decides for a
// line of major length M and minor length m. Short lines of any slope then
// draw without a branch that depends on the slope (a frame of 100,000 short
// random lines drew in two thirds of the time).
constexpr int64_t ShortLimit = 8;
static_assert(ShortLimit < 32);
struct TDiagonals {
  uint32_t Of[ShortLimit + 1][ShortLimit + 1] = {};
  constexpr TDiagonals() {
    for (int64_t major = 0; major <= ShortLimit; ++major)
      for (int64_t minor = 0; minor <= major; ++minor) {
        int64_t error = 2 * minor - major;
        for (int64_t i = 0; i < major; ++i) {
          if (error < 0) {
            error += 2 * minor;
          } else {
            error += 2 * (minor - major);
            Of[major][minor] |= uint32_t{1} << i;
          }
        }
      }
  }
};
constexpr TDiagonals Diagonals;

// Bresenham's loop: calls plot with the address of every pixel of the line in
// turn. After each pixel the error term decides whether the next one takes
// the minor step as well. The branch follows the slope's regular pattern,
// which the processor predicts well (neighbouring edges of a wireframe have
// similar slopes); working each pixel's minor offset out from its index
// instead (a fixed-point slope) ran a third slower.
template <class TPlot>
[[gnu::always_inline]] inline void StepLine(const TSteps& s, TPlot plot) {
  const int64_t straight = 2 * s.MinorLength;
  const int64_t diagonal = 2 * (s.MinorLength - s.MajorLength);
  const std::ptrdiff_t diagonalStep = s.Major + s.Minor;
  int64_t error = 2 * s.MinorLength - s.MajorLength;
  uint8_t* p = s.First;
  for (int64_t n = s.MajorLength; n >= 0; --n) {
    plot(p);
    if (error < 0) {
      error += straight;
      p += s.Major;
    } else {
      error += diagonal;
      p += diagonalStep;
    }
  }
}

// What a line leaves at each of its pixels: a colour in a frame, or a mark
// in a mask of one byte per pixel (render/DrawInParts.h), where a drawing of
// many lines of one colour collects the pixels that they light.
struct TColourPen {
  TColour Colour;
  void operator()(uint8_t* p) const { Store(p, Colour); }
};
struct TMaskPen {
  void operator()(uint8_t* p) const { *p = 1; }
};

// A thin line: short ones from the table, longer ones by the error term.
template <class TPen>
[[gnu::always_inline]] inline void ThinSteps(const TSteps& s, TPen pen) {
  uint8_t* p = s.First;
  if (s.MajorLength <= ShortLimit) {
    const uint32_t diagonals = Diagonals.Of[s.MajorLength][s.MinorLength];
    for (int64_t i = 0; i < s.MajorLength; ++i) {
      pen(p);
      p += s.Major + (s.Minor & -static_cast<std::ptrdiff_t>((diagonals >> i) & 1));
    }
    pen(p);
    return;
  }
  StepLine(s, pen);
}

// The same pixels as 2 x 2 blocks (the current pixel their top left), for a
// line whose blocks all lie on the surface.
template <class TPen>
void BoldSteps(const TSteps& s, std::ptrdiff_t pitch, std::ptrdiff_t bytesPerPixel, TPen pen) {
  StepLine(s, [=](uint8_t* pixel) {
    pen(pixel);
    pen(pixel + pitch);
    pen(pixel + pitch + bytesPerPixel);
    pen(pixel + bytesPerPixel);
  });
}

// The bold loop for a line on the right or bottom border: it follows the
// pixel coordinates as well, to drop the block pixels beyond the border.
template <class TPen>
void BoldStepsAtBorder(const TSteps& s, const TDrawState& state, int32_t x, int32_t y, int32_t majorX,
                       int32_t majorY, int32_t minorX, int32_t minorY, TPen pen) {
  const std::ptrdiff_t pitch = state.Pitch;
  const std::ptrdiff_t bytesPerPixel = state.BytesPerPixel;
  const auto lastX = static_cast<int32_t>(state.Width) - 1;
  const auto lastY = static_cast<int32_t>(state.Height) - 1;
  const int64_t straight = 2 * s.MinorLength;
  const int64_t diagonal = 2 * (s.MinorLength - s.MajorLength);
  int64_t error = 2 * s.MinorLength - s.MajorLength;
  uint8_t* p = s.First;
  for (int64_t n = s.MajorLength; n >= 0; --n) {
    const bool right = x < lastX;
    const bool below = y < lastY;
    pen(p);
    if (below) pen(p + pitch);
    if (below && right) pen(p + pitch + bytesPerPixel);
    if (right) pen(p + bytesPerPixel);
    if (error < 0) {
      error += straight;
      p += s.Major;
      x += majorX;
      y += majorY;
    } else {
      error += diagonal;
      p += s.Major + s.Minor;
      x += majorX + minorX;
      y += majorY + minorY;
    }
  }
}

// a when the mask is all ones, b when it is zero.
inline int64_t Select(int64_t mask, int64_t a, int64_t b) { return b ^ ((a ^ b) & mask); }

// The direction and steps of a line between two pixels: x-major lines run left
// to right, y-major ones (dx = dy included) top to bottom, and the minor step
// follows from the ends in that order. Most frames are thousands of short
// lines whose directions change from one to the next, so everything is chosen
// with masks: a branch here would be mispredicted for every other line.
struct TDirection {
  int64_t XMajor;         // All ones for an x-major line, else zero.
  int64_t MinorBackward;  // All ones when the minor step goes up or left.
  int32_t StartX, StartY;
  TSteps Steps;

  TDirection(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const std::ptrdiff_t bytesPerPixel = state.BytesPerPixel;
    const std::ptrdiff_t pitch = state.Pitch;
    const int64_t ddx = int64_t{x2} - x1, ddy = int64_t{y2} - y1;
    const int64_t dx = ddx < 0 ? -ddx : ddx, dy = ddy < 0 ? -ddy : ddy;
    XMajor = -static_cast<int64_t>(dx > dy);
    const int64_t majorDelta = Select(XMajor, ddx, ddy);
    const int64_t minorDelta = Select(XMajor, ddy, ddx);
    // A line running backwards along its major axis starts at its other end;
    // the minor delta then changes sign (one less than its negation has the
    // same sign, and a zero minor delta takes no minor step anyway).
    const int64_t backward = majorDelta >> 63;
    StartX = static_cast<int32_t>(x1 + (ddx & backward));
    StartY = static_cast<int32_t>(y1 + (ddy & backward));
    MinorBackward = (minorDelta ^ backward) >> 63;
    const int64_t minorSize = Select(XMajor, pitch, bytesPerPixel);
    Steps.MajorLength = Select(XMajor, dx, dy);
    Steps.MinorLength = Select(XMajor, dy, dx);
    Steps.Major = Select(XMajor, bytesPerPixel, pitch);
    Steps.Minor = (minorSize ^ MinorBackward) - MinorBackward;
    Steps.First = state.Pixels + StartX * bytesPerPixel + StartY * pitch;
  }
};

// Draws a line whose ends lie on the surface.
template <class TPen>
[[gnu::noinline]] void RasterLine(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TPen pen,
                                  bool bold) {
  const TDirection d(state, x1, y1, x2, y2);
  if (!bold) {
    ThinSteps(d.Steps, pen);
  } else if (std::max(x1, x2) < static_cast<int32_t>(state.Width) - 1 &&
             std::max(y1, y2) < static_cast<int32_t>(state.Height) - 1) {
    BoldSteps(d.Steps, state.Pitch, state.BytesPerPixel, pen);
  } else {
    const int32_t minorStep = d.MinorBackward ? -1 : 1;
    const int32_t majorX = d.XMajor ? 1 : 0, majorY = d.XMajor ? 0 : 1;
    const int32_t minorX = d.XMajor ? 0 : minorStep, minorY = d.XMajor ? minorStep : 0;
    BoldStepsAtBorder(d.Steps, state, d.StartX, d.StartY, majorX, majorY, minorX, minorY, pen);
  }
}

template <class TPen>
[[gnu::noinline]] void ClipAndRasterLine(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                         TPen pen, bool bold) {
  if (ClipEnds(state.Width, state.Height, x1, y1, x2, y2)) RasterLine(state, x1, y1, x2, y2, pen, bold);
}
[[gnu::noinline]] inline void ClipAndRasterLine(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2,
                                                int32_t y2, TColour colour, bool bold) {
  ClipAndRasterLine(state, x1, y1, x2, y2, TColourPen{colour}, bold);
}

// Whether a line is the common kind: thin, with both ends on the surface. It
// needs no clipping: it would come out of the clipper unchanged, its ends at
// most exchanged, which the stepping undoes.
inline bool CommonLine(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool bold) {
  const uint32_t width = state.Width;
  const uint32_t height = state.Height;
  return !bold && static_cast<uint32_t>(x1) < width && static_cast<uint32_t>(x2) < width &&
         static_cast<uint32_t>(y1) < height && static_cast<uint32_t>(y2) < height;
}

// Draws any line: the common kind in place, the others through the clipper.
[[gnu::always_inline]] inline void DrawLineOn(const TDrawState& state, int32_t x1, int32_t y1, int32_t x2,
                                              int32_t y2, TColour colour, bool bold) {
  if (CommonLine(state, x1, y1, x2, y2, bold))
    ThinSteps(TDirection(state, x1, y1, x2, y2).Steps, TColourPen{colour});
  else
    ClipAndRasterLine(state, x1, y1, x2, y2, colour, bold);
}

// Draws lines in the order they are added. Common lines are collected and
// drawn together by a loop that has the registers to itself: drawn inside the
// loop that finds them (a walk through the body), their set-up and stepping
// run out of registers and spill to the stack. Any other line first draws
// those collected before it.
//
// Most edges of a large body project to a pixel or two: a common line whose
// ends are at most one pixel apart lights exactly its two ends, and is drawn
// at once, without its set-up, when every line waiting is of its colour (it
// then cannot matter which of them is drawn first).
class TLineQueue {
public:
  explicit TLineQueue(const TDrawState& state) : State(state) {}
  TLineQueue(const TLineQueue&) = delete;
  TLineQueue& operator=(const TLineQueue&) = delete;
  ~TLineQueue() { Flush(); }

  void Add(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColour colour, bool bold) {
    if (CommonLine(State, x1, y1, x2, y2, bold)) {
      const bool sameColour = colour.BlueGreen == Colour.BlueGreen && colour.Red == Colour.Red;
      if (Count == 0 || (Uniform && sameColour)) {
        if (static_cast<uint32_t>(x2 - x1 + 1) <= 2 && static_cast<uint32_t>(y2 - y1 + 1) <= 2) {
          Store(State.Pixels + x1 * State.BytesPerPixel + y1 * State.Pitch, colour);
          Store(State.Pixels + x2 * State.BytesPerPixel + y2 * State.Pitch, colour);
          return;
        }
      }
      if (Count == 0) {
        Colour = colour;
        Uniform = true;
      } else {
        Uniform = Uniform && sameColour;
      }
      Lines[Count++] = {x1, y1, x2, y2, colour};
      if (Count == Capacity) Flush();
    } else {
      Flush();
      ClipAndRasterLine(State, x1, y1, x2, y2, colour, bold);
    }
  }

  [[gnu::noinline]] void Flush() {
    for (std::size_t i = 0; i < Count; ++i) {
      const TLine& l = Lines[i];
      ThinSteps(TDirection(State, l.X1, l.Y1, l.X2, l.Y2).Steps, TColourPen{l.Colour});
    }
    Count = 0;
  }

private:
  struct TLine {
    int32_t X1, Y1, X2, Y2;
    TColour Colour;
  };
  static constexpr std::size_t Capacity = 256;  // 5 KB: stays in the nearest cache.

  const TDrawState& State;
  std::size_t Count = 0;
  // The colour of the lines waiting, while they all share it (Uniform).
  TColour Colour{0, 0, 0};
  bool Uniform = true;
  TLine Lines[Capacity];
};

// Lines of one colour marked in a mask (TMaskPen; render/DrawInParts.h:
// DrawOneColourInParts), whose state has one byte per pixel. The order of
// such lines cannot change a pixel, so a short common line is marked at once,
// a line that needs clipping is drawn at once, and only the other common
// lines wait to be stepped together, as in TLineQueue.
class TMaskQueue {
public:
  explicit TMaskQueue(const TDrawState& mask) : State(mask) {}
  TMaskQueue(const TMaskQueue&) = delete;
  TMaskQueue& operator=(const TMaskQueue&) = delete;
  ~TMaskQueue() { Flush(); }

  void Add(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool bold) {
    if (CommonLine(State, x1, y1, x2, y2, bold)) {
      if (static_cast<uint32_t>(x2 - x1 + 1) <= 2 && static_cast<uint32_t>(y2 - y1 + 1) <= 2) {
        State.Pixels[x1 + y1 * State.Pitch] = 1;
        State.Pixels[x2 + y2 * State.Pitch] = 1;
        return;
      }
      Lines[Count++] = {x1, y1, x2, y2};
      if (Count == Capacity) Flush();
    } else {
      ClipAndRasterLine(State, x1, y1, x2, y2, TMaskPen{}, bold);
    }
  }

  [[gnu::noinline]] void Flush() {
    for (std::size_t i = 0; i < Count; ++i) {
      const TLine& l = Lines[i];
      ThinSteps(TDirection(State, l.X1, l.Y1, l.X2, l.Y2).Steps, TMaskPen{});
    }
    Count = 0;
  }

private:
  struct TLine {
    int32_t X1, Y1, X2, Y2;
  };
  static constexpr std::size_t Capacity = 256;

  const TDrawState& State;
  std::size_t Count = 0;
  TLine Lines[Capacity];
};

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

}  // namespace
