#pragma once

#include <memory>

#include "construct/Budget.h"
#include "model/Body.h"

// The counts of the Cartesian product of bodies with counts a and b: f_k =
// sum over i + j = k of f_i(a) f_j(b), of dimension a.Dim + b.Dim. Requires
// a.Dim + b.Dim <= MaxDim.
TCounts ProductCounts(const TCounts& a, const TCounts& b);

// The Cartesian product a x b, a new body of a's dimension p plus b's q: one
// element x × y of dimension i + j for every element x of dimension i of a
// and y of dimension j of b, bounded first by x × (each boundary element of
// y), then by (each boundary element of x) × y. A vertex's coordinates are
// a's vertex's in axes 0 .. p - 1 and b's after them. Each list holds the
// blocks of pairs with the dimension of x falling, and inside a block the
// pairs with y's place in its list, then x's, rising: a x (the segment that
// the prism of a point is) is the prism of a, element for element and in the
// same order. Works on any consistent bodies, convex or not; neither changes
// but for the elements' Number (the Position of neither is used, the
// result's is zero).
//
// Throws TRefusedError, before allocating anything, when p + q exceeds
// MaxDim (CombinedDimensionAbove) or the product would not fit in the memory
// budget; the errors of IndexOperand (construct/OperandIndex.h) when a body is
// not consistent.
std::unique_ptr<TObj> MakeProduct(const TObj& a, const TObj& b);
