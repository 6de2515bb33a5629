#pragma once

#include <memory>

#include "model/Body.h"

// The cut as it was before vertices on the cutting hyperplane were shared:
// a vertex counted as on the hyperplane only at exactly zero, and then only
// through an edge lying wholly in it, which got two vertex copies of its own.
// Away from the hyperplane the two cuts must agree element for element, so the
// tests hold the real cut to this one there.

// One cut of body (dimension 1 .. MaxDim) by the hyperplane on which its last
// coordinate plus its Position on that axis is zero. Overwrites the Twin links
// of the body's elements; the body is otherwise left as it was.
std::unique_ptr<TObj> SectionReference(TObj& body);

// Cuts source again and again down to `dimension` (0 or more), as SectionInto
// does; at or above the source's dimension a plain copy. generalPosition is
// set to whether every cut had all vertices farther from its hyperplane than
// the tolerance of the real cut (InGeneralPosition).
std::unique_ptr<TObj> SectionIntoReference(TObj& source, int dimension, bool& generalPosition);

// Whether no vertex of the body lies within 1e-9 * s of its cutting
// hyperplane, s being the largest of 1 and the absolute values of the finite
// vertex coordinates and Position entries of the body's axes: where that
// holds, the real cut must give exactly what SectionReference gives.
bool InGeneralPosition(const TObj& body);
