/*
 * Builds a body's wireframe mesh in two passes. The first gives each vertex with a finite
 * three-coordinate image a mesh point. The second adds one line for each edge whose two distinct
 * vertices both got points.
 */
#include "model/EdgeLines.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

TTriangleMesh EdgeLines(const TObj& body) {
  TTriangleMesh mesh;
  const int dim = body.GetDim();
  std::unordered_map<const TElement*, uint32_t> pointOf;
  pointOf.reserve(body.Lists[0].size());
  for (const TElement* v : body.Lists[0]) {
    if (!v || !v->Coords) continue;
    TVector s = *v->Coords;
    // Clamping keeps the loops below within X when a vector holds an out-of-range Count.
    s.Count = std::clamp(s.Count, 0, MaxDim);
    if (dim > 3) {
      for (int i = 0; i < s.Count; ++i) s.X[i] += body.Position[i];
      ApplyMatrix(s, body.View);
      PerspectiveDrop(s, 3);
    }
    for (int i = s.Count; i < 3; ++i) s.X[i] = 0.0;
    if (!std::isfinite(s.X[0]) || !std::isfinite(s.X[1]) || !std::isfinite(s.X[2])) continue;
    pointOf.emplace(v, mesh.AddPoint(s.X[0], s.X[1], s.X[2]));
  }
  // A body of dimension 0 has no edge list to read.
  if (dim < 1) return mesh;
  for (const TElement* e : body.Lists[1]) {
    if (!e || e->Bounds.size() != 2 || e->Bounds[0] == e->Bounds[1]) continue;
    const auto a = pointOf.find(e->Bounds[0]), b = pointOf.find(e->Bounds[1]);
    if (a == pointOf.end() || b == pointOf.end()) continue;
    mesh.Lines.insert(mesh.Lines.end(), {a->second, b->second});
  }
  return mesh;
}
