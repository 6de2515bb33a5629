#pragma once

#include <memory>

#include "construct/Budget.h"
#include "model/Body.h"

// The counts of the free sum of convex bodies with counts a and b (one
// element of its own dimension each): below the top, f_k = sum over i + j =
// k - 1 of f_i f_j over the proper faces (f_-1 = 1 for the empty one, the
// bodies' own elements left out); one element of dimension a.Dim + b.Dim.
// Requires that dimension to be at most MaxDim.
TCounts FreeSumCounts(const TCounts& a, const TCounts& b);

// The free sum (tegum) of two convex bodies, each with its own origin
// strictly inside: the convex hull of a in axes 0 .. p - 1 and b in axes p ..
// p + q - 1, a new body of p + q dimensions, built from the face lattices and
// not through a hull. Its elements are the joins x * y of a proper face x of
// a (an element below a's own, or the empty one) and a proper face y of b,
// not both empty, in the order of JoinCells (construct/JoinCells.h), then one
// element of dimension p + q bounded by every facet. A body of 0 dimensions
// adds nothing: the free sum with a point is the other body, with its top
// element rebuilt; of two points, a point.
//
// Throws TRefusedError, nothing built and the bodies unchanged but for their
// elements' Number: when p + q exceeds MaxDim (CombinedDimensionAbove); when
// a body is not convex or does not hold its origin strictly inside
// (FreeSumFirstBody or FreeSumSecondBody around the message of
// AnalyseConvexBody, construct/ConvexBody.h, which says which condition
// failed); when the result would not fit in the memory budget. A body that
// is not consistent throws the errors of IndexOperand (construct/
// OperandIndex.h).
std::unique_ptr<TObj> MakeFreeSum(const TObj& a, const TObj& b);
