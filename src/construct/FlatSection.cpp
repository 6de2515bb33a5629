/*
 * CutFlat checks in debug builds that the body has at least one dimension, is not the section and
 * is small enough, then runs one TFlatCutter over its vertices.
 */
#include "construct/FlatSection.h"

#include <cassert>

#include "construct/FlatCutter.h"

void CutFlat(const TFlatBody& body, TFlatBody& section, TCutScratch& scratch) {
  assert(body.Dim >= 1 && &body != &section);
  // Counts the elements of every dimension 0 .. Dim, because the 26-bit index limit covers all
  // lists together, not each one.
  assert([&body] {
    std::size_t total = 0;
    for (int k = 0; k <= body.Dim; ++k) total += body.Count(k);
    return total < MaxFlatElements;
  }());
  static constexpr double Origin[MaxDim] = {};
  TFlatCutter<TFlatVertices>(TFlatVertices{body}, body.VertexCount(), body.Incidence, body.Dim, Origin, section,
                             scratch)
      .CutAll();
}
