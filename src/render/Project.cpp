#include "render/Project.h"

#include <algorithm>
#include <cmath>
#include <limits>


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
    const int count = std::clamp(s.Count, 0, MaxDim);
    s.Count = count;
    for (int i = 0; i < count; ++i) s.X[i] += body.Position[i];
    ApplyMatrix(s, body.View);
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
}
