/*
 * Implements the body's own operations on its element lists: the deep copy, raising the dimension,
 * and finding the centroid. It also moves, scales or transforms the vertices. All coordinate
 * changes go through each vertex's Coords in Lists[0]; cells of higher dimension are touched only
 * by CopyTo.
 */
#include "model/Body.h"

#include <algorithm>
#include <iterator>

#include "model/Errors.h"
#include "model/ModelMessages.h"

TObj::TObj() {
  View.Dim = MaxDim;
  SetIdentity(View);
}

TPosition TObj::GetPosition() const {
  TPosition position;
  std::copy(std::begin(Position), std::end(Position), std::begin(position.X));
  return position;
}

void TObj::SetPosition(const TPosition& position) {
  std::copy(std::begin(position.X), std::end(position.X), std::begin(Position));
}

void TObj::ClearLists() {
  for (auto& list : Lists) list.Clear(true);
}

void TObj::CopyTo(TObj& dest) {
  dest.View = View;
  for (int i = 0; i < MaxDim; ++i) dest.Position[i] = Position[i];
  const int d = GetDim();
  // Only lists 0 .. d are copied, going upward, so each element of list k − 1 already points at
  // its copy through Twin when list k is copied.
  for (int k = 0; k <= d && k <= MaxDim; ++k) {
    TElementList& target = dest.Lists[k];
    target.Clear(true);
    target.Reserve(Lists[k].size());
    for (TElement* e : Lists[k]) {
      TElement* c = CopyElement(*e);
      target.Append(c);
      e->Twin = c;
    }
    RelinkBounds(target, Lists[k]);
  }
}

void TObj::AddCoordinate(double value) {
  const int d = GetDim();
  if (d >= MaxDim)
    throw TRefusedError(Msg::CannotRaiseAboveMaxDim(MaxDim));
  // For d = 3 the new coordinate is X[3], and each vertex's Count becomes 4.
  SetDim(d + 1);
  for (TElement* v : Lists[0]) {
    v->Coords->X[d] = value;
    v->Coords->Count = d + 1;
  }
}

std::unique_ptr<TElement> TObj::Centroid() const {
  const int d = GetDim();
  // A body of dimension 0 without vertices is allowed: the loops over i < 0 never run, so no
  // division by a count of 0 takes place.
  if (d >= 1 && Lists[0].empty())
    throw TRefusedError(TMessageId::NoCentroid);
  auto c = std::unique_ptr<TElement>(NewVertex(d));
  double sum[MaxDim] = {};
  for (const TElement* v : Lists[0])
    for (int i = 0; i < d; ++i) sum[i] += v->Coords->X[i];
  const double count = static_cast<double>(Lists[0].size());
  for (int i = 0; i < d; ++i) c->Coords->X[i] = sum[i] / count;
  return c;
}

void TObj::Centre() {
  // The early return keeps Centroid from throwing on a body without vertices.
  if (Lists[0].empty()) return;
  const auto c = Centroid();
  const int d = GetDim();
  for (TElement* v : Lists[0])
    for (int i = 0; i < d; ++i) v->Coords->X[i] -= c->Coords->X[i];
}

void TObj::Scale(double factor) {
  const int d = GetDim();
  for (TElement* v : Lists[0])
    for (int i = 0; i < d; ++i) v->Coords->X[i] *= factor;
}

void TObj::Transform(const TMatrix& m) { Transform(m, 0, Lists[0].size()); }

void TObj::Transform(const TMatrix& m, std::size_t first, std::size_t last) {
  const TElementList& vertices = Lists[0];
  // The vertex records and their coordinates lie apart in memory: they are
  // fetched a few vertices ahead, so that the misses overlap.
  constexpr std::size_t ahead = 4;
  for (std::size_t i = first; i < last; ++i) {
    // A record is fetched eight vertices ahead, so its Coords pointer is cached when the
    // coordinates are fetched for writing four vertices later.
    if (i + 2 * ahead < last) __builtin_prefetch(vertices[i + 2 * ahead]);
    if (i + ahead < last) __builtin_prefetch(vertices[i + ahead]->Coords.get(), 1);
    ApplyMatrix(*vertices[i]->Coords, m);
  }
}
