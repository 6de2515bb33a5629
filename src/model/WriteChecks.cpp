/*
 * Numbers a body's elements and finds the first fault before a writer writes. NumberElements must
 * run first, because InList, BoundsFault and VerticesFault read the Number it sets.
 */
#include "model/WriteChecks.h"

#include <cmath>

#include "model/ModelMessages.h"

std::optional<TMessage> NumberElements(TObj& body, int dim) {
  for (int k = 0; k <= dim; ++k) {
    int32_t number = 0;
    for (TElement* e : body.Lists[k]) {
      // number + 1 is the 1-based place of the nil element in list k.
      if (!e) return Msg::ElementMissing(static_cast<std::size_t>(number) + 1, k);
      e->Number = ++number;
    }
  }
  return std::nullopt;
}

TMessage BoundsFault(const TElement& e, int k, const TElementList& below) {
  const auto number = static_cast<std::size_t>(e.Number);
  for (const TElement* b : e.Bounds)
    if (!InList(b, below)) return b ? Msg::ElementRefersOutside(number, k) : Msg::ElementMissingBound(number, k);
  // This is reached only if no entry is faulty, which the precondition rules out.
  return Msg::ElementRefersOutside(number, k);
}

std::optional<TMessage> VerticesFault(const TElementList& vertices, int dim) {
  for (const TElement* v : vertices) {
    if (!v->Coords) return Msg::VertexWithoutCoordinates(static_cast<std::size_t>(v->Number));
    for (int i = 0; i < dim; ++i)
      if (!std::isfinite(v->Coords->X[i])) return Msg::VertexNotFinite(static_cast<std::size_t>(v->Number));
  }
  return std::nullopt;
}
