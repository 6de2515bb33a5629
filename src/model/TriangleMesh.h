#pragma once

#include <cstdint>
#include <vector>

// A mesh in three coordinates: what the 3-D model files (STL, OBJ) hold.
// Points are x, y, z one point after another; Triangles are three 0-based
// point indices each, wound counter-clockwise seen from outside (the normal by
// the right-hand rule points out of the solid); Lines are two point indices
// each (OBJ line elements).
struct TTriangleMesh {
  std::vector<double> Points;
  std::vector<uint32_t> Triangles;
  std::vector<uint32_t> Lines;

  std::size_t PointCount() const { return Points.size() / 3; }
  std::size_t TriangleCount() const { return Triangles.size() / 3; }
  std::size_t LineCount() const { return Lines.size() / 2; }

  // Appends a point and returns its index.
  uint32_t AddPoint(double x, double y, double z) {
    Points.insert(Points.end(), {x, y, z});
    return static_cast<uint32_t>(PointCount() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { Triangles.insert(Triangles.end(), {a, b, c}); }
};
