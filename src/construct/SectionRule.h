#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

// What both cuts (construct/Section.cpp on a body's elements, construct/
// FlatCutter.h on a body in arrays) decide alike: which side of the
// hyperplane a vertex lies on, and where an edge crosses it. They must agree
// bit for bit, so the arithmetic lives here once.
namespace section_rule {

// Where an element's vertices lie, as the union of these bits over its
// boundary. SomeOff alone, which every element gets first, stands for "not
// known": an element that has not been cut (yet) neither lies in the
// hyperplane nor crosses it.
inline constexpr uint8_t SomeBelow = 1;  // A vertex strictly below the hyperplane.
inline constexpr uint8_t SomeAbove = 2;  // A vertex strictly above it.
inline constexpr uint8_t SomeOn = 4;     // A vertex on it.
inline constexpr uint8_t SomeOff = 8;    // A vertex off it, or a part that is missing or not known.
inline constexpr uint8_t Crossing = SomeBelow | SomeAbove;

inline bool Crosses(uint8_t mark) { return (mark & Crossing) == Crossing; }
inline bool LiesIn(uint8_t mark) { return (mark & (SomeOn | SomeOff)) == SomeOn; }

// The tolerance is relative to the body's size: a turn leaves values such as
// 6e-17 or -7e-15 where the exact value is 0 (the generated spheres' equators
// carry them), and those must count as on the hyperplane.
inline constexpr double RelativeTolerance = 1e-9;

// Takes one coordinate into the size s that the tolerance is relative to.
// Non-finite values are passed over: an infinite one would put every vertex
// on the hyperplane.
inline void Widen(double& s, double x) {
  if (std::isfinite(x)) s = std::max(s, std::fabs(x));
}

// The mark of a vertex whose value on the cut axis (its coordinate plus the
// Position there) is f. A NaN value gets SomeOff alone: such a vertex is on
// neither side.
inline uint8_t VertexMark(double f, double tolerance) {
  if (std::fabs(f) <= tolerance) return SomeOn;
  if (f < 0) return SomeBelow | SomeOff;
  if (f > 0) return SomeAbove | SomeOff;
  return SomeOff;
}

// The first k coordinates of the point where the edge from p (value fp) to q
// (value fq) crosses the hyperplane, into out. The ends lie strictly on
// opposite sides; the point is interpolated from the end below, whichever
// end comes first.
inline void CrossingPoint(const double* p, const double* q, double fp, double fq, int k, double* out) {
  if (fp > 0) {
    std::swap(p, q);
    std::swap(fp, fq);
  }
  const double t = -fp / (fq - fp);
  for (int i = 0; i < k; ++i) out[i] = (q[i] - p[i]) * t + p[i];
}

}  // namespace section_rule
