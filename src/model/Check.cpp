/*
 * Validates a body's structure. Every list from 0 up to the dimension must hold present elements
 * of that list's dimension. Vertices carry exactly dimension coordinates and no boundary list;
 * other elements carry boundaries one dimension lower.
 */
#include "model/Body.h"
#include "model/Errors.h"

// Reports the first violated invariant, in a fixed order, each condition tested
// before anything it guards is read.
void TObj::Check() const {
  const int d = GetDim();
  Ensure(d >= 0 && d <= MaxDim, TMessageId::CheckBodyDimension);
  for (int k = 0; k <= d; ++k) {
    for (const TElement* e : Lists[k]) {
      Ensure(e != nullptr, TMessageId::CheckElementNil);
      Ensure(e->Dim >= 0 && e->Dim <= d, TMessageId::CheckElementDimension);
      Ensure(e->Dim == k, TMessageId::CheckWrongList);
      if (e->Coords) {
        Ensure(e->Dim == 0, TMessageId::CheckVectorNotVertex);
        Ensure(e->Coords->Count == d, TMessageId::CheckVectorCount);
        Ensure(!e->HasBounds, TMessageId::CheckVectorAndList);
        continue;
      }
      Ensure(e->Dim != 0, TMessageId::CheckVertexWithoutVector);
      Ensure(e->HasBounds, TMessageId::CheckNeitherVectorNorList);
      // An edge is bounded by exactly two entries; faces and higher cells have no count rule here.
      if (e->Dim == 1) Ensure(e->Bounds.size() == 2, TMessageId::CheckLine);
      for (const TElement* b : e->Bounds) {
        Ensure(b != nullptr, TMessageId::CheckElementNil);
        Ensure(b->Dim == e->Dim - 1, TMessageId::CheckBoundDimension);
      }
    }
  }
}
