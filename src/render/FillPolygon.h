#pragma once

// The scan conversion of a polygon into runs of pixels, for the filled faces
// (render/DrawFaces.h): every pixel whose centre, the point (x, y) itself,
// lies inside the polygon by the even-odd rule, with the top-left rule for the
// centres on its boundary: a centre on a left or a horizontal top edge is
// inside, one on a right or a horizontal bottom edge outside. Polygons that
// share an edge (a face cut into triangles, the faces around a vertex) thus
// light each pixel along it exactly once: no gap, and nothing lit twice.
//
// Rows are taken half-open, an edge covering the rows from its upper end up to
// but not including its lower one (so a horizontal edge covers none); in each
// row the crossings of the edges are sorted, and each pair of them, left to
// right, spans the pixels from the first crossing (rounded up) up to but not
// including the second (rounded up). The crossings are exact: an edge steps
// from row to row by the quotient and the remainder of its slope
// (J. E. Bresenham's error term; see also D. F. Rogers, "Procedural Elements
// for Computer Graphics", 2nd ed. 1998, 2.13 and 2.16).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A polygon's corner in whole pixels. Each coordinate lies within
// +-FillCoordinateLimit.
struct TFillPoint {
  int32_t X = 0;
  int32_t Y = 0;
};
inline constexpr int64_t FillCoordinateLimit = int64_t{1} << 31;

// One side of a polygon, from A to B (either way round).
struct TFillEdge {
  TFillPoint A;
  TFillPoint B;
};

namespace FillDetail {

// An edge as it steps from row to row: its crossing with the current row is
// X0 + Quotient + (Remainder > 0), the exact crossing rounded up.
struct TStepper {
  int32_t Top = 0;       // First row covered.
  int32_t Bottom = 0;    // First row not covered.
  int64_t X0 = 0;
  int64_t Quotient = 0;  // floor((y - top) * dx / dy), for the current row y.
  int64_t Remainder = 0; // The rest, 0 .. dy - 1.
  int64_t StepQuotient = 0;
  int64_t StepRemainder = 0;
  int64_t Dy = 0;

  int64_t Crossing() const { return X0 + Quotient + (Remainder > 0 ? 1 : 0); }
  // Without a branch: whether the rest carries over changes from row to row
  // in no order that a prediction could follow.
  void Step() {
    Quotient += StepQuotient;
    Remainder += StepRemainder;
    const bool carry = Remainder >= Dy;
    Quotient += carry;
    Remainder -= carry ? Dy : 0;
  }
};

// floor(a / b) and its rest for b > 0, a in 64 bits or (where a product of
// coordinates may need them) 128.
template <class TWide>
void FloorDivide(TWide a, int64_t b, int64_t& quotient, int64_t& remainder) {
  TWide q = a / b;
  TWide r = a % b;
  if (r < 0) {
    r += b;
    --q;
  }
  quotient = static_cast<int64_t>(q);
  remainder = static_cast<int64_t>(r);
}

// Working memory of the calling thread, kept from polygon to polygon.
inline std::vector<TStepper>& Steppers() {
  thread_local std::vector<TStepper> steppers;
  return steppers;
}
inline std::vector<int64_t>& Crossings() {
  thread_local std::vector<int64_t> crossings;
  return crossings;
}
inline std::vector<uint32_t>& CrossingCounts() {
  thread_local std::vector<uint32_t> counts;
  return counts;
}

// The most crossings (rows times edges) that a polygon gathers edge by edge
// before it spans its rows; a larger one is crossed row by row.
inline constexpr std::size_t GatheredCrossings = std::size_t{1} << 16;

// Sorts a row's crossings and calls span for each pair of them, clamped to
// 0 .. width. Insertion sort: a convex polygon has two crossings in a row.
template <class TSpan>
void SpanRow(int64_t* crossings, std::size_t count, int32_t y, int32_t width, TSpan& span) {
  for (std::size_t i = 1; i < count; ++i) {
    const int64_t c = crossings[i];
    std::size_t j = i;
    for (; j > 0 && crossings[j - 1] > c; --j) crossings[j] = crossings[j - 1];
    crossings[j] = c;
  }
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    const auto x0 = static_cast<int32_t>(std::clamp<int64_t>(crossings[i], 0, width));
    const auto x1 = static_cast<int32_t>(std::clamp<int64_t>(crossings[i + 1], 0, width));
    if (x0 < x1) span(y, x0, x1);
  }
}

}  // namespace FillDetail

// Calls span(y, x0, x1) for every run of pixels x0 .. x1 - 1 (x0 < x1) of row y
// that the polygon bounded by the edges covers, for the rows rowBegin ..
// rowEnd - 1 and the columns 0 .. width - 1, row after row from the top, each
// row's runs from the left. The edges need not come in order around the
// polygon, nor be one cycle: any set of closed cycles fills by the even-odd
// rule (a polygon with a hole fills around the hole).
template <class TSpan>
void FillPolygon(const TFillEdge* edges, std::size_t count, int32_t width, int32_t rowBegin, int32_t rowEnd,
                 TSpan&& span) {
  using FillDetail::TStepper;
  std::vector<TStepper>& steppers = FillDetail::Steppers();
  steppers.clear();
  int32_t first = rowEnd;
  int32_t last = rowBegin;
  for (std::size_t i = 0; i < count; ++i) {
    TFillPoint a = edges[i].A;
    TFillPoint b = edges[i].B;
    if (a.Y == b.Y) continue;
    if (a.Y > b.Y) std::swap(a, b);
    const int32_t top = std::max(a.Y, rowBegin);
    const int32_t bottom = std::min(b.Y, rowEnd);
    if (top >= bottom) continue;
    TStepper s;
    s.Top = top;
    s.Bottom = bottom;
    s.X0 = a.X;
    s.Dy = int64_t{b.Y} - a.Y;
    const int64_t dx = int64_t{b.X} - a.X;
    FillDetail::FloorDivide(dx, s.Dy, s.StepQuotient, s.StepRemainder);
    const int64_t rows = top - int64_t{a.Y};
    // A product of two factors below 2^31 fits 64 bits, and a 64-bit
    // division is many times quicker than one of 128 bits.
    if (rows < (int64_t{1} << 31) && dx > -(int64_t{1} << 31) && dx < (int64_t{1} << 31))
      FillDetail::FloorDivide(rows * dx, s.Dy, s.Quotient, s.Remainder);
    else
      FillDetail::FloorDivide(static_cast<__int128>(rows) * dx, s.Dy, s.Quotient, s.Remainder);
    steppers.push_back(s);
    first = std::min(first, top);
    last = std::max(last, bottom);
  }
  if (first >= last) return;
  const auto rows = static_cast<std::size_t>(last - first);
  const std::size_t edgeCount = steppers.size();
  std::vector<int64_t>& room = FillDetail::Crossings();
  if (rows * edgeCount <= FillDetail::GatheredCrossings) {
    // Each edge steps down its own rows in a loop of its own, writing its
    // crossing into the row's slots (edgeCount to a row, in the order of the
    // edges, as the rows would find them); then each row is spanned.
    if (room.size() < rows * edgeCount) room.resize(rows * edgeCount);
    std::vector<uint32_t>& counts = FillDetail::CrossingCounts();
    counts.assign(rows, 0);
    int64_t* const slots = room.data();
    for (TStepper& s : steppers) {
      std::size_t row = static_cast<std::size_t>(s.Top - first);
      for (int32_t y = s.Top; y < s.Bottom; ++y, ++row) {
        slots[row * edgeCount + counts[row]++] = s.Crossing();
        s.Step();
      }
    }
    for (std::size_t row = 0; row < rows; ++row)
      FillDetail::SpanRow(slots + row * edgeCount, counts[row], first + static_cast<int32_t>(row), width, span);
    return;
  }
  if (room.size() < edgeCount) room.resize(edgeCount);
  int64_t* const crossings = room.data();
  for (int32_t y = first; y < last; ++y) {
    std::size_t count = 0;
    for (TStepper& s : steppers) {
      if (y < s.Top || y >= s.Bottom) continue;
      crossings[count++] = s.Crossing();
      s.Step();
    }
    FillDetail::SpanRow(crossings, count, y, width, span);
  }
}
