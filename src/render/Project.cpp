#include "render/Project.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// s, holding a vertex's coordinates, becomes its screen position: moved by
// position, through view, reduced to keep coordinates.
void ProjectPoint(TVector& s, const double* position, const TMatrix& view, int keep) {
  const int count = std::clamp(s.Count, 0, MaxDim);
  s.Count = count;
  for (int i = 0; i < count; ++i) s.X[i] += position[i];
  ApplyMatrix(s, view);
  // A body of dimension 0 or 1 lacks screen coordinates; they are 0, so a
  // line body lies on the horizontal through the centre and a point on it.
  for (int i = count; i < keep; ++i) s.X[i] = 0.0;
  PerspectiveDrop(s, keep);
  // A dropped coordinate of exactly -EyeDistance divides by zero (and an
  // overflow gives infinities). Such a vertex has no position this frame;
  // NaN marks it so that no undefined value reaches the rasteriser.
  bool finite = true;
  for (int i = 0; i < keep; ++i) finite = finite && std::isfinite(s.X[i]);
  if (!finite)
    for (int i = 0; i < keep; ++i) s.X[i] = std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

bool HasScreenPosition(const TElement& vertex) {
  const TVector* s = vertex.Screen.get();
  return s && s->Count >= 2 && std::isfinite(s->X[0]) && std::isfinite(s->X[1]);
}

void Project(TObj& body, int keep) {
  keep = std::clamp(keep, 0, MaxDim);
  for (TElement* v : body.Lists[0]) {
    // The previous Screen vector is reused in place: the result is the same as
    // a fresh copy, without an allocation per vertex on every frame of a drag.
    if (!v->Screen) v->Screen.reset(NewVector());
    TVector& s = *v->Screen;
    if (!v->Coords) {
      // Outside the data model (the check reports it); it gets no position.
      s.Count = keep;
      for (int i = 0; i < keep; ++i) s.X[i] = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    s = *v->Coords;
    ProjectPoint(s, body.Position, body.View, keep);
  }
}

void ProjectFlat(TFlatBody& body) {
  // A flat body's frame is a new body's: Position zero, View the identity.
  TMatrix view;
  view.Dim = body.Dim;
  SetIdentity(view);
  static constexpr double Origin[MaxDim] = {};
  const std::size_t count = body.VertexCount();
  const auto dim = static_cast<std::size_t>(body.Dim);
  body.Screen.resize(2 * count);
  TVector s;
  for (std::size_t v = 0; v < count; ++v) {
    s.Count = body.Dim;
    std::copy_n(body.Coords.data() + v * dim, dim, s.X);
    ProjectPoint(s, Origin, view, 2);
    body.Screen[2 * v] = s.X[0];
    body.Screen[2 * v + 1] = s.X[1];
  }
}
