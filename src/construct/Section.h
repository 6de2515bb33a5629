#pragma once

#include <memory>

#include "model/Body.h"
#include "model/Marks.h"

// Cuts body by the hyperplane on which its last coordinate plus its Position
// on that axis is zero, and returns the section, one dimension lower, with
// Position zero and the View of a new body. On success body is left empty and
// the old body has been freed, so nobody can keep using it; the body's
// elements' Twin links and Marks are overwritten on the way.
//
// A vertex is on the hyperplane when its value there is at most 1e-9 * s away
// from zero, s being the largest of 1 and the absolute values of the body's
// finite vertex coordinates and of its Position on its own axes. An element
// lies in the hyperplane when all its vertices are on it, and crosses it when
// it has vertices strictly on both sides. The section holds:
// - one vertex for every vertex on the hyperplane (Mark 7, its own first
//   coordinates, Color and Saved link), shared by everything through it;
// - one vertex for every edge that crosses, at the crossing, with the Color
//   of the edge's first end;
// - a copy of every element lying in the hyperplane, bounded by the copies of
//   its boundary elements;
// - for every element of dimension k >= 2 that crosses, an element of
//   dimension k - 1 bounded by the sections of its crossing boundary elements,
//   in boundary order, then by the copies of its (k - 2)-dimensional elements
//   that lie in the hyperplane, each once; only when there are at least k of
//   them (pieces of a lower dimension than the highest present are ignored).
// Pieces above the section's dimension are dropped. So for a convex body the
// section is its exact intersection with the hyperplane. New edges and cells
// are black with Mark 0.
// Throws TRefusedError, leaving body as it was, when its dimension is outside
// 1 .. MaxDim (a section cannot have a negative dimension).
std::unique_ptr<TObj> Section(std::unique_ptr<TObj>&& body);

// Copies body into target and cuts the copy while `dimension` is below its
// dimension; target then holds a new object (for a dimension at or above the
// body's, a plain copy). The body's elements' Twin links are overwritten.
// Throws TRefusedError for a negative dimension and for a body that cannot be
// cut (see Section); target then still holds a body.
void SectionInto(TObj& body, std::unique_ptr<TObj>& target, int dimension);
