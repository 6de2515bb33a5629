#pragma once

#include <memory>

#include "model/Body.h"
#include "model/Marks.h"

// Cuts one edge of a body by the hyperplane on which coordinate k of the body
// (k = section's dimension, the cut body's last axis) plus position[k] is zero,
// and appends the result to section:
// - both ends on the hyperplane: copies of both ends (MarkInHyperplane, k
//   coordinates) go to section.Lists[0], then a new edge joining them to
//   Lists[1];
// - the ends strictly on opposite sides: a new vertex of k coordinates at the
//   crossing, with the Color of the edge's first end;
// - otherwise nothing.
// Returns the new vertex or edge, or nullptr. An edge that cannot be cut (fewer
// than two boundary entries, an end that is nil or not a vertex) gives nullptr,
// as does a section whose dimension is outside 0 .. MaxDim - 1.
TElement* SectionEdge(TObj& section, const TElement& edge, const double position[MaxDim]);

// Cuts body by the hyperplane on which its last coordinate plus its Position
// on that axis is zero, and returns the section, one dimension lower, with
// Position zero and the View of a new body. On success body is left empty and
// the old body has been freed, so nobody can keep using it; the body's
// elements' Twin links are overwritten on the way.
// Throws TRefusedError, leaving body as it was, when its dimension is outside
// 1 .. MaxDim (a section cannot have a negative dimension).
std::unique_ptr<TObj> Section(std::unique_ptr<TObj>&& body);

// Copies body into target and cuts the copy while `dimension` is below its
// dimension; target then holds a new object (for a dimension at or above the
// body's, a plain copy). The body's elements' Twin links are overwritten.
// Throws TRefusedError for a negative dimension and for a body that cannot be
// cut (see Section); target then still holds a body.
void SectionInto(TObj& body, std::unique_ptr<TObj>& target, int dimension);
