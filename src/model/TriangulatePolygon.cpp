#include "model/TriangulatePolygon.h"

#include <array>
#include <cmath>

namespace {

struct TPoint2 {
  double U = 0, V = 0;
};

double Cross(const TPoint2& a, const TPoint2& b, const TPoint2& c) {
  return (b.U - a.U) * (c.V - a.V) - (b.V - a.V) * (c.U - a.U);
}

// Whether p lies inside or on the counter-clockwise triangle a, b, c.
bool InTriangle(const TPoint2& p, const TPoint2& a, const TPoint2& b, const TPoint2& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void TriangulatePolygon(const std::vector<double>& points, std::vector<uint32_t>& triangles) {
  const std::size_t k = points.size() / 3;
  if (k < 3) return;
  auto at = [&](std::size_t i, int axis) { return points[3 * i + static_cast<std::size_t>(axis)]; };

  // Newell's normal: robust for any planar polygon, convex or not.
  std::array<double, 3> normal{};
  for (std::size_t i = 0; i < k; ++i) {
    const std::size_t j = (i + 1) % k;
    normal[0] += (at(i, 1) - at(j, 1)) * (at(i, 2) + at(j, 2));
    normal[1] += (at(i, 2) - at(j, 2)) * (at(i, 0) + at(j, 0));
    normal[2] += (at(i, 0) - at(j, 0)) * (at(i, 1) + at(j, 1));
  }
  // Drop the axis along which the normal is largest; the two kept ones, in
  // the order that keeps the winding counter-clockwise, span the polygon's
  // image in the plane.
  int drop = 0;
  for (int axis = 1; axis < 3; ++axis)
    if (std::fabs(normal[static_cast<std::size_t>(axis)]) > std::fabs(normal[static_cast<std::size_t>(drop)]))
      drop = axis;
  int u = (drop + 1) % 3, v = (drop + 2) % 3;
  if (normal[static_cast<std::size_t>(drop)] < 0) std::swap(u, v);
  std::vector<TPoint2> flat(k);
  for (std::size_t i = 0; i < k; ++i) flat[i] = {at(i, u), at(i, v)};

  auto fan = [&](const std::vector<uint32_t>& corners) {
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
      triangles.insert(triangles.end(), {corners[0], corners[i], corners[i + 1]});
  };
  std::vector<uint32_t> corners(k);
  for (std::size_t i = 0; i < k; ++i) corners[i] = static_cast<uint32_t>(i);

  // Nearly every face is convex: no reflex corner means a fan, in linear time.
  bool convex = true;
  for (std::size_t i = 0; i < k && convex; ++i)
    convex = Cross(flat[i], flat[(i + 1) % k], flat[(i + 2) % k]) >= 0;
  if (convex) {
    fan(corners);
    return;
  }

  // Ear clipping: a convex corner whose triangle holds no other corner is cut
  // off. Faces are small, so the quadratic search is no burden.
  while (corners.size() > 3) {
    const std::size_t n = corners.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const uint32_t a = corners[(i + n - 1) % n], b = corners[i], c = corners[(i + 1) % n];
      if (Cross(flat[a], flat[b], flat[c]) <= 0) continue;
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        const uint32_t p = corners[j];
        if (p == a || p == b || p == c) continue;
        empty = !InTriangle(flat[p], flat[a], flat[b], flat[c]);
      }
      if (!empty) continue;
      triangles.insert(triangles.end(), {a, b, c});
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;
  }
  fan(corners);
}
