#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/TriangleMesh.h"

// A reader of the 3-D model files independent of the writers: binary STL and
// the "v", "f", "l" lines of OBJ, back into a mesh, and the checks that make
// a surface printable. Header-only, for the core and the command-line tests.

struct TReadModel {
  TTriangleMesh Mesh;
  std::vector<std::array<float, 3>> Normals;  // STL: as stored, one per triangle.
  bool Valid = false;
};

// Binary STL; corners with the same three floats become one point.
inline TReadModel ReadStl(const std::string& bytes) {
  TReadModel model;
  if (bytes.size() < 84) return model;
  uint32_t count = 0;
  for (int i = 3; i >= 0; --i) count = (count << 8) | static_cast<unsigned char>(bytes[80 + static_cast<std::size_t>(i)]);
  if (bytes.size() != 84 + 50 * std::size_t{count}) return model;
  std::map<std::array<float, 3>, uint32_t> pointOf;
  auto floatAt = [&](std::size_t offset) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
  };
  for (std::size_t t = 0; t < count; ++t) {
    const std::size_t base = 84 + 50 * t;
    model.Normals.push_back({floatAt(base), floatAt(base + 4), floatAt(base + 8)});
    for (std::size_t c = 0; c < 3; ++c) {
      const std::array<float, 3> p{floatAt(base + 12 + 12 * c), floatAt(base + 16 + 12 * c), floatAt(base + 20 + 12 * c)};
      auto [it, added] = pointOf.try_emplace(p, static_cast<uint32_t>(model.Mesh.PointCount()));
      if (added) model.Mesh.AddPoint(p[0], p[1], p[2]);
      model.Mesh.Triangles.push_back(it->second);
    }
  }
  model.Valid = true;
  return model;
}

// OBJ: every "v", "f" and "l" line; indices 1-based and in range.
inline TReadModel ReadObj(const std::string& text) {
  TReadModel model;
  std::istringstream in(text);
  std::string line;
  std::vector<uint32_t> faces, lines;
  while (std::getline(in, line)) {
    std::istringstream items(line);
    std::string tag;
    items >> tag;
    if (tag == "v") {
      double x, y, z;
      if (!(items >> x >> y >> z)) return model;
      model.Mesh.AddPoint(x, y, z);
    } else if (tag == "f" || tag == "l") {
      std::vector<uint32_t>& to = tag == "f" ? faces : lines;
      std::size_t read = 0;
      for (int64_t i; items >> i; ++read) {
        if (i < 1) return model;
        to.push_back(static_cast<uint32_t>(i - 1));
      }
      if (read != (tag == "f" ? 3u : 2u)) return model;
    } else if (!tag.empty() && tag[0] != '#') {
      return model;
    }
  }
  for (uint32_t i : faces)
    if (i >= model.Mesh.PointCount()) return model;
  for (uint32_t i : lines)
    if (i >= model.Mesh.PointCount()) return model;
  model.Mesh.Triangles = std::move(faces);
  model.Mesh.Lines = std::move(lines);
  model.Valid = true;
  return model;
}

// The first fault that keeps the triangles from being one closed,
// consistently wound surface (every edge in exactly two triangles, which pass
// it in opposite directions), or nothing.
inline std::optional<std::string> ClosedSurfaceFault(const TTriangleMesh& mesh) {
  std::map<std::pair<uint32_t, uint32_t>, int> directed;
  for (std::size_t t = 0; t < mesh.TriangleCount(); ++t)
    for (std::size_t c = 0; c < 3; ++c) {
      const uint32_t a = mesh.Triangles[3 * t + c], b = mesh.Triangles[3 * t + (c + 1) % 3];
      if (a == b) return "triangle " + std::to_string(t) + " repeats a corner";
      if (++directed[{a, b}] > 1) return "edge " + std::to_string(a) + "-" + std::to_string(b) + " passed twice the same way";
    }
  for (const auto& [edge, uses] : directed)
    if (!directed.count({edge.second, edge.first}))
      return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " in one triangle only";
  return std::nullopt;
}

// The volume that the triangles enclose, positive when they face outward.
inline double SignedVolume(const TTriangleMesh& mesh) {
  double sum = 0;
  for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
    const double* a = &mesh.Points[3 * mesh.Triangles[3 * t]];
    const double* b = &mesh.Points[3 * mesh.Triangles[3 * t + 1]];
    const double* c = &mesh.Points[3 * mesh.Triangles[3 * t + 2]];
    sum += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
  }
  return sum / 6;
}
