#include "render/Project.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "render/Workers.h"

namespace {

// The perspective drop of PerspectiveDrop (geometry/Vector.h) for a fixed
// count of coordinates down to two, with the same divisions in the same
// order: the loops unroll, and the divisions of one step pair up in vector
// registers.
template <int C>
void DropToTwo(TVector& s) {
  for (int b = C - 1; b >= 2; --b) {
    const double denominator = s.X[b] + EyeDistance;
    for (int k = 0; k < b; ++k) s.X[k] = (s.X[k] * EyeDistance) / denominator;
  }
  s.Count = 2;
}

void PerspectiveDropToTwo(TVector& s) {
  switch (s.Count) {
    case 3: return DropToTwo<3>(s);
    case 4: return DropToTwo<4>(s);
    case 5: return DropToTwo<5>(s);
    case 6: return DropToTwo<6>(s);
    case 7: return DropToTwo<7>(s);
    case 8: return DropToTwo<8>(s);
    case 9: return DropToTwo<9>(s);
    case 10: return DropToTwo<10>(s);
    default: return PerspectiveDrop(s, 2);
  }
}

// Below this many vertices a projection stays on the calling thread: sharing
// it would cost more than it saves.
constexpr std::size_t SplitFrom = 8192;

// For each count of coordinates c, whether applying the view to a point of
// c coordinates (ApplyMatrix) leaves every finite coordinate x as x + 0.0:
// the view's leading c x c block is the identity and its translation row
// there zero, every entry +0.0 or 1.0 to the bit. Each result coordinate is
// then +0.0 plus zero products (+0.0 or -0.0, which leave +0.0), plus x,
// plus zero products and the zero translation: x + 0.0, which only turns
// -0.0 into +0.0. The view of a body is the identity, so the projection
// need not multiply by it (a non-finite coordinate still goes through the
// matrix, where times zero it turns the other coordinates into NaN).
struct TIdentityView {
  bool For[MaxDim + 1] = {};

  explicit TIdentityView(const TMatrix& view) {
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (int c = 0; c <= MaxDim; ++c) {
      bool identity = true;
      for (int i = 0; i <= c && identity; ++i)
        for (int j = 0; j < c && identity; ++j) identity = same(view.M[i][j], i == j ? 1.0 : 0.0);
      For[c] = identity;
    }
  }
};

// The view of ProjectPoint: x + 0.0 for each of count finite coordinates
// where the identity allows, else the matrix.
void ApplyView(TVector& s, const TMatrix& view, const TIdentityView& identity) {
  const int count = s.Count;
  if (identity.For[count]) {
    bool finite = true;
    for (int i = 0; i < count; ++i) finite = finite && std::isfinite(s.X[i]);
    if (finite) {
      for (int i = 0; i < count; ++i) s.X[i] = s.X[i] + 0.0;
      return;
    }
  }
  ApplyMatrix(s, view);
}

// s, holding a vertex's coordinates, becomes its screen position: moved by
// position, through view, reduced to keep coordinates.
void ProjectPoint(TVector& s, const double* position, const TMatrix& view, const TIdentityView& identity,
                  int keep) {
  const int count = std::clamp(s.Count, 0, MaxDim);
  s.Count = count;
  for (int i = 0; i < count; ++i) s.X[i] += position[i];
  ApplyView(s, view, identity);
  // A body of dimension 0 or 1 lacks screen coordinates; they are 0, so a
  // line body lies on the horizontal through the centre and a point on it.
  for (int i = count; i < keep; ++i) s.X[i] = 0.0;
  if (keep == 2)
    PerspectiveDropToTwo(s);
  else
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

namespace {

// Projects the vertices first .. last - 1 of the body. The pool that Screen
// vectors come from serves one thread (geometry/Pool.h): a vertex without one
// is projected only when allocating is allowed, and otherwise left to the
// caller in missing.
void ProjectRange(TObj& body, int keep, std::size_t first, std::size_t last, bool allocate,
                  std::vector<std::size_t>& missing) {
  const TElementList& vertices = body.Lists[0];
  const TIdentityView identity(body.View);
  for (std::size_t i = first; i < last; ++i) {
    TElement* v = vertices[i];
    // The previous Screen vector is reused in place: the result is the same as
    // a fresh copy, without an allocation per vertex on every frame of a drag.
    if (!v->Screen) {
      if (!allocate) {
        missing.push_back(i);
        continue;
      }
      v->Screen.reset(NewVector());
    }
    TVector& s = *v->Screen;
    if (!v->Coords) {
      // Outside the data model (the check reports it); it gets no position.
      s.Count = keep;
      for (int j = 0; j < keep; ++j) s.X[j] = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    s = *v->Coords;
    ProjectPoint(s, body.Position, body.View, identity, keep);
  }
}

}  // namespace

void Project(TObj& body, int keep) {
  keep = std::clamp(keep, 0, MaxDim);
  const std::size_t count = body.Lists[0].size();
  TWorkers& workers = TWorkers::Shared();
  const std::size_t parts = count < SplitFrom ? 1 : 2 * workers.Threads();
  std::vector<std::vector<std::size_t>> missing(parts);
  // Each vertex is projected on its own, so the parts may run side by side;
  // only the first projection of a vertex allocates, after them.
  workers.Split(parts, [&](std::size_t part) {
    ProjectRange(body, keep, count * part / parts, count * (part + 1) / parts, parts == 1, missing[part]);
  });
  std::vector<std::size_t> none;
  for (const std::vector<std::size_t>& left : missing)
    for (std::size_t i : left) ProjectRange(body, keep, i, i + 1, true, none);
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
  const TIdentityView identity(view);
  TVector s;
  for (std::size_t v = 0; v < count; ++v) {
    s.Count = body.Dim;
    std::copy_n(body.Coords.data() + v * dim, dim, s.X);
    ProjectPoint(s, Origin, view, identity, 2);
    body.Screen[2 * v] = s.X[0];
    body.Screen[2 * v + 1] = s.X[1];
  }
}
