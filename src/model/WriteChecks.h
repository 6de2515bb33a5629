#pragma once

#include <optional>

#include "model/Body.h"
#include "model/Messages.h"

// What both writers (body files, OFF files) do before they write anything:
// number the elements, as the files refer to them, and check that those
// numbers say what they mean. Each check gives the message of the first
// fault, which the writer wraps in its own refusal naming the target.

// Gives every element of lists 0 .. dim its Number, 1, 2, ... in list order.
// The message of the first nil element (ElementMissing), or nothing.
std::optional<TMessage> NumberElements(TObj& body, int dim);

// Whether b is an element of list, and so the Number it carries (after
// NumberElements) is its place there.
inline bool InList(const TElement* b, const TElementList& list) {
  return b && b->Number >= 1 && static_cast<std::size_t>(b->Number) <= list.size() &&
         list[static_cast<std::size_t>(b->Number - 1)] == b;
}

// Whether every boundary entry of e lies in below (InList), so that the
// numbers written for them point at those elements and at no others.
inline bool BoundsInList(const TElement& e, const TElementList& below) {
  for (const TElement* b : e.Bounds)
    if (!InList(b, below)) return false;
  return true;
}

// The message for element e of dimension k whose boundary does not lie in
// below: ElementMissingBound for a nil first faulty entry, ElementRefersOutside
// for one outside the list. Requires BoundsInList(e, below) to be false.
TMessage BoundsFault(const TElement& e, int k, const TElementList& below);

// The message of the first vertex without coordinates (VertexWithoutCoordinates)
// or with one of its first dim coordinates not finite (VertexNotFinite), or
// nothing.
std::optional<TMessage> VerticesFault(const TElementList& vertices, int dim);
