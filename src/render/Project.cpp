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

// The vertices of a block projected side by side (ProjectBlock).
constexpr std::size_t Block = 8;

// Projects n (<= Block) vertices, each with C coordinates and a Screen
// vector, to two coordinates, leaving in each Screen vector exactly what
// ProjectPoint leaves: the same operations in the same order on each
// vertex, but with the block's coordinates side by side, so that each step
// works on the whole block in vector registers. Returns false, touching
// nothing, for a block with a coordinate that is not finite, whose vertices
// ProjectPoint then takes one by one (the identity view is skipped only for
// finite coordinates).
template <int C>
bool ProjectBlock(TElement* const* block, std::size_t n, const double* position, const TMatrix& view,
                  bool identity) {
  double x[C][Block];
  bool finite = true;
  for (std::size_t v = 0; v < Block; ++v) {
    const TVector* c = v < n ? block[v]->Coords.get() : nullptr;
    for (int a = 0; a < C; ++a) {
      x[a][v] = c ? c->X[a] + position[a] : 0.0;
      finite = finite && std::isfinite(x[a][v]);
    }
  }
  if (!finite) return false;
  if (identity) {
    for (int a = 0; a < C; ++a)
      for (std::size_t v = 0; v < Block; ++v) x[a][v] = x[a][v] + 0.0;
  } else {
    double r[C][Block] = {};
    for (int k = 0; k < C; ++k)
      for (int j = 0; j < C; ++j)
        for (std::size_t v = 0; v < Block; ++v) r[j][v] += x[k][v] * view.M[k][j];
    for (int j = 0; j < C; ++j)
      for (std::size_t v = 0; v < Block; ++v) x[j][v] = r[j][v] + view.M[C][j];
  }
  for (int b = C - 1; b >= 2; --b) {
    double denominator[Block];
    for (std::size_t v = 0; v < Block; ++v) denominator[v] = x[b][v] + EyeDistance;
    for (int k = 0; k < b; ++k)
      for (std::size_t v = 0; v < Block; ++v) x[k][v] = (x[k][v] * EyeDistance) / denominator[v];
  }
  for (std::size_t v = 0; v < n; ++v) {
    TVector& s = *block[v]->Screen;
    const TVector& c = *block[v]->Coords;
    s.Count = 2;
    for (int a = 0; a < C; ++a) s.X[a] = x[a][v];
    for (int a = C; a < MaxDim; ++a) s.X[a] = c.X[a];
    if (!std::isfinite(s.X[0]) || !std::isfinite(s.X[1]))
      s.X[0] = s.X[1] = std::numeric_limits<double>::quiet_NaN();
  }
  return true;
}

using TBlockProjector = bool (*)(TElement* const*, std::size_t, const double*, const TMatrix&, bool);

// The block projection for vertices of count coordinates, nothing for a count
// that the perspective does not reduce in steps (below 3).
TBlockProjector BlockProjector(int count) {
  switch (count) {
    case 3: return ProjectBlock<3>;
    case 4: return ProjectBlock<4>;
    case 5: return ProjectBlock<5>;
    case 6: return ProjectBlock<6>;
    case 7: return ProjectBlock<7>;
    case 8: return ProjectBlock<8>;
    case 9: return ProjectBlock<9>;
    case 10: return ProjectBlock<10>;
    default: return nullptr;
  }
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
void ProjectOne(TObj& body, int keep, const TIdentityView& identity, std::size_t i, bool allocate,
                std::vector<std::size_t>& missing);

void ProjectRange(TObj& body, int keep, std::size_t first, std::size_t last, bool allocate,
                  std::vector<std::size_t>& missing) {
  const TElementList& vertices = body.Lists[0];
  const TIdentityView identity(body.View);
  // The common case, a body whose vertices all have dim coordinates projected
  // to two, goes in blocks of vertices; a vertex that does not fit one is
  // projected on its own, where the block that it interrupts ends.
  const int dim = body.GetDim();
  const TBlockProjector projectBlock = keep == 2 ? BlockProjector(dim) : nullptr;
  if (projectBlock) {
    constexpr std::size_t ahead = 2 * Block;
    TElement* block[Block];
    std::size_t n = 0;
    const auto flush = [&] {
      if (n > 0 && !projectBlock(block, n, body.Position, body.View, identity.For[dim]))
        for (std::size_t v = 0; v < n; ++v) {
          TVector& s = *block[v]->Screen;
          s = *block[v]->Coords;
          ProjectPoint(s, body.Position, body.View, identity, keep);
        }
      n = 0;
    };
    for (std::size_t i = first; i < last; ++i) {
      if (i + 2 * ahead < last) __builtin_prefetch(vertices[i + 2 * ahead]);
      if (i + ahead < last) {
        const TElement* next = vertices[i + ahead];
        __builtin_prefetch(next->Coords.get());
        __builtin_prefetch(next->Screen.get(), 1);
      }
      TElement* v = vertices[i];
      if (v->Coords && v->Coords->Count == dim && v->Screen) {
        block[n++] = v;
        if (n == Block) flush();
        continue;
      }
      flush();
      ProjectOne(body, keep, identity, i, allocate, missing);
    }
    flush();
    return;
  }
  for (std::size_t i = first; i < last; ++i) ProjectOne(body, keep, identity, i, allocate, missing);
}

// Projects the vertex at index i of the body on its own.
void ProjectOne(TObj& body, int keep, const TIdentityView& identity, std::size_t i, bool allocate,
                std::vector<std::size_t>& missing) {
  TElement* v = body.Lists[0][i];
  // The previous Screen vector is reused in place: the result is the same as
  // a fresh copy, without an allocation per vertex on every frame of a drag.
  if (!v->Screen) {
    if (!allocate) {
      missing.push_back(i);
      return;
    }
    v->Screen.reset(NewVector());
  }
  TVector& s = *v->Screen;
  if (!v->Coords) {
    // Outside the data model (the check reports it); it gets no position.
    s.Count = keep;
    for (int j = 0; j < keep; ++j) s.X[j] = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  s = *v->Coords;
  ProjectPoint(s, body.Position, body.View, identity, keep);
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
