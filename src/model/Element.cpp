/*
 * Creates, copies, compares and frees single elements, and manages the owning element lists.
 * Copying a body works in two steps. First each element is copied and its source's Twin is pointed
 * at the copy. Then RelinkBounds rebuilds each copy's boundary through those Twins.
 */
#include "model/Element.h"

#include <algorithm>
#include <cmath>

TElement* NewElement() { return new TElement; }

TElement* CopyElement(const TElement& e) {
  auto* c = new TElement;
  c->Dim = e.Dim;
  c->Color = e.Color;
  c->Orbit = e.Orbit;
  c->Saved = e.Saved;
  if (e.Coords) c->Coords.reset(CopyVector(*e.Coords));
  if (e.Screen) c->Screen.reset(CopyVector(*e.Screen));
  return c;
}

TElement* NewCell(int dim) {
  auto* e = new TElement;
  e->Dim = dim;
  e->HasBounds = dim > 0;
  return e;
}

TElement* NewVertex(int count) {
  auto* v = new TElement;
  v->Dim = 0;
  v->Coords.reset(NewVector());
  v->Coords->Count = count;
  return v;
}

void FreeElement(TElement* e) { delete e; }

bool ElementsEqual(const TElement& a, const TElement& b) {
  if (&a == &b) return true;
  if (a.Dim != b.Dim) return false;
  if (a.Dim == 0) {
    // Two vertices without coordinates are equal; one with coordinates and one without are not.
    if (!a.Coords || !b.Coords) return !a.Coords && !b.Coords;
    if (a.Coords->Count != b.Coords->Count) return false;
    for (int i = 0; i < a.Coords->Count; ++i)
      if (!(std::fabs(a.Coords->X[i] - b.Coords->X[i]) <= MergeTolerance)) return false;
    return true;
  }
  // Only the shared prefix is compared, so an empty Bounds equals any other Bounds of the same
  // dimension.
  const std::size_t n = std::min(a.Bounds.size(), b.Bounds.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a.Bounds[i] != b.Bounds[i]) return false;
  return true;
}

TElementList& TElementList::operator=(TElementList&& other) noexcept {
  if (this != &other) {
    // The elements owned before the move are freed first, so assignment does not leak them.
    Clear(true);
    Items = std::move(other.Items);
  }
  return *this;
}

void TElementList::Clear(bool freeElements) {
  if (freeElements)
    for (TElement* e : Items) FreeElement(e);
  Items.clear();
}

void TElementList::Splice(TElementList& source) {
  // With an empty target, swapping the vectors moves the whole list without copying pointers.
  if (Items.empty()) {
    Items.swap(source.Items);
    return;
  }
  Items.insert(Items.end(), source.Items.begin(), source.Items.end());
  source.Items.clear();
}

TElement* TElementList::Release(std::size_t i) {
  TElement* e = Items[i];
  Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
  return e;
}

void RelinkBounds(TElementList& copies, const TElementList& sources) {
  const std::size_t n = sources.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TElement* source = sources[i];
    // Vertices have no Bounds list, so their copies keep none. copies needs at least
    // sources.size() entries, each at the same position as its source.
    if (source->Dim < 1) continue;
    TElement* copy = copies[i];
    copy->HasBounds = source->HasBounds;
    copy->Bounds.clear();
    copy->Bounds.reserve(source->Bounds.size());
    for (TElement* b : source->Bounds) copy->Bounds.push_back(b ? b->Twin : nullptr);
  }
}
