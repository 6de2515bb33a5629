#pragma once

#include <memory>

#include "construct/Budget.h"
#include "model/Body.h"

// The counts of the dual of a convex body with counts c (one element of its
// own dimension n): the lattice upside down, N[k] = c.N[n - 1 - k] below n
// and one element of dimension n.
TCounts DualCounts(const TCounts& c);

// The dual of a convex body with the origin strictly inside (construct/
// ConvexBody.h), a new body of the same dimension n whose face lattice is the
// body's upside down: a vertex for each facet F, at the pole of F's
// hyperplane n . x = d with respect to the unit sphere about the origin (n /
// d), all vertices then scaled about the origin so that their largest
// distance from it equals the body's; for each element G of dimension k <= n
// - 2 an element of dimension n - 1 - k bounded by those of the elements of
// dimension k + 1 that G bounds; one element of dimension n bounded by all
// those of the vertices. The vertices follow the facets' order and each list
// the order of the list it comes from; a polygon's edges come in the order
// of its cycle. The dual of the dual is the body again, up to rounding and
// order; the dual of a single point is a point.
//
// Throws TRefusedError, the body unchanged but for its elements' Number, when
// the body is not a convex polytope with the origin strictly inside (the
// messages of AnalyseConvexBody say which condition failed: centre the body
// first when only the origin is at fault), when the ridges around a face do
// not close into one ring (DualLinkNotCycle), or when the dual would not fit
// in the memory budget; the errors of IndexOperand (construct/OperandIndex.h)
// for a body that is not consistent.
std::unique_ptr<TObj> MakeDual(const TObj& body);
