/*
 * Turns a line mesh into a solid made of separate closed pieces. TubeMesh walks the lines, adds a
 * capped prism through AddTube for each line whose ends differ, and marks both ends as used; it
 * then adds one ball through AddBall for each used point. Each piece appends its own points before
 * its triangles, so its indices start at the mesh's point count at that moment. Pieces never share
 * points.
 */
#include "model/TubeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using TPoint3 = std::array<double, 3>;

TPoint3 PointAt(const TTriangleMesh& mesh, uint32_t i) {
  return {mesh.Points[3 * i], mesh.Points[3 * i + 1], mesh.Points[3 * i + 2]};
}

TPoint3 Cross(const TPoint3& a, const TPoint3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

TPoint3 Normalised(const TPoint3& a) {
  const double length = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  return {a[0] / length, a[1] / length, a[2] / length};
}

// A ball about centre: two poles and sides / 2 - 1 rings of `sides` points.
void AddBall(TTriangleMesh& mesh, const TPoint3& centre, double radius, int sides) {
  // For example, 12 sides give 6 zones: rings 1 to 5 of 12 points each, plus the two poles, 62
  // points in all. With 3 sides there are 2 zones and so a single ring.
  const int zones = std::max(2, sides / 2);
  const uint32_t south = mesh.AddPoint(centre[0], centre[1], centre[2] - radius);
  const uint32_t firstRing = static_cast<uint32_t>(mesh.PointCount());
  for (int ring = 1; ring < zones; ++ring) {
    const double polar = std::numbers::pi * ring / zones;
    for (int m = 0; m < sides; ++m) {
      const double azimuth = 2 * std::numbers::pi * m / sides;
      mesh.AddPoint(centre[0] + radius * std::sin(polar) * std::cos(azimuth),
                    centre[1] + radius * std::sin(polar) * std::sin(azimuth), centre[2] - radius * std::cos(polar));
    }
  }
  const uint32_t north = mesh.AddPoint(centre[0], centre[1], centre[2] + radius);
  const auto at = [&](int ring, int m) {
    // m is taken modulo sides, so m + 1 on the last meridian closes the ring back onto meridian 0.
    return firstRing + static_cast<uint32_t>((ring - 1) * sides + (m % sides));
  };
  // Rings run from south to north, meridians counter-clockwise about +z:
  // seen from outside, (ring, m), (ring, m + 1), (ring + 1, m + 1) turns
  // counter-clockwise.
  for (int m = 0; m < sides; ++m) {
    // The south cap lists its ring in the opposite order to the north cap, since seen from below
    // the meridians turn the other way.
    mesh.AddTriangle(south, at(1, m + 1), at(1, m));
    for (int ring = 1; ring + 1 < zones; ++ring) {
      mesh.AddTriangle(at(ring, m), at(ring, m + 1), at(ring + 1, m + 1));
      mesh.AddTriangle(at(ring, m), at(ring + 1, m + 1), at(ring + 1, m));
    }
    mesh.AddTriangle(north, at(zones - 1, m), at(zones - 1, m + 1));
  }
}

// A capped prism of `sides` sides about the segment a, b.
void AddTube(TTriangleMesh& mesh, const TPoint3& a, const TPoint3& b, double radius, int sides) {
  // A zero-length segment would divide by zero here, which is why TubeMesh only calls this for
  // distinct ends.
  const TPoint3 axis = Normalised({b[0] - a[0], b[1] - a[1], b[2] - a[2]});
  // Any direction not along the axis gives the first side vector.
  const TPoint3 helper = std::fabs(axis[0]) < 0.9 ? TPoint3{1, 0, 0} : TPoint3{0, 1, 0};
  // axis and helper are not in general perpendicular, so their cross product needs normalising;
  // side2 is already of unit length as the product of two perpendicular unit vectors.
  const TPoint3 side1 = Normalised(Cross(axis, helper));
  const TPoint3 side2 = Cross(axis, side1);
  // Ring a takes indices first to first + sides - 1, ring b the next sides, and the two cap
  // centres follow at first + 2 * sides and one after.
  const uint32_t first = static_cast<uint32_t>(mesh.PointCount());
  for (const TPoint3& end : {a, b})
    for (int m = 0; m < sides; ++m) {
      const double angle = 2 * std::numbers::pi * m / sides;
      const double c = radius * std::cos(angle), s = radius * std::sin(angle);
      mesh.AddPoint(end[0] + c * side1[0] + s * side2[0], end[1] + c * side1[1] + s * side2[1],
                    end[2] + c * side1[2] + s * side2[2]);
    }
  const uint32_t capA = mesh.AddPoint(a[0], a[1], a[2]);
  const uint32_t capB = mesh.AddPoint(b[0], b[1], b[2]);
  const auto ringA = [&](int m) { return first + static_cast<uint32_t>(m % sides); };
  const auto ringB = [&](int m) { return first + static_cast<uint32_t>(sides + m % sides); };
  // side1, side2, axis are right-handed, so the rings turn counter-clockwise
  // seen from b's end.
  for (int m = 0; m < sides; ++m) {
    // Each side quad is split into two triangles along the diagonal from ringA(m) to ringB(m + 1).
    mesh.AddTriangle(ringA(m), ringA(m + 1), ringB(m + 1));
    mesh.AddTriangle(ringA(m), ringB(m + 1), ringB(m));
    mesh.AddTriangle(capA, ringA(m + 1), ringA(m));
    mesh.AddTriangle(capB, ringB(m), ringB(m + 1));
  }
}

}  // namespace

TTriangleMesh TubeMesh(const TTriangleMesh& lines, double radius, int sides) {
  sides = std::max(sides, 3);
  TTriangleMesh mesh;
  // Each used point gets one ball, however many lines meet there; points no line uses get none.
  std::vector<bool> used(lines.PointCount(), false);
  for (std::size_t i = 0; i < lines.LineCount(); ++i) {
    const uint32_t a = lines.Lines[2 * i], b = lines.Lines[2 * i + 1];
    used[a] = used[b] = true;
    const TPoint3 pa = PointAt(lines, a), pb = PointAt(lines, b);
    // Exact comparison: ends that differ only slightly still get a tube.
    if (pa != pb) AddTube(mesh, pa, pb, radius, sides);
  }
  for (uint32_t p = 0; p < used.size(); ++p)
    if (used[p]) AddBall(mesh, PointAt(lines, p), radius, sides);
  return mesh;
}
