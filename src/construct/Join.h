#pragma once

#include <memory>
#include <optional>

#include "construct/Budget.h"
#include "model/Body.h"

// What `tessarim-cli join` and the join command produce.
struct TJoinParams {
  // The distance between the two bodies' spaces on the join's last axis; none
  // for DefaultJoinHeight.
  std::optional<double> Height;
};

// The counts of the join of bodies with counts a and b: f_k = sum over i + j
// = k - 1 of f_i(a) f_j(b), with f_-1 = 1 for the empty element, of
// dimension a.Dim + b.Dim + 1. Requires that dimension to be at most MaxDim.
TCounts JoinCounts(const TCounts& a, const TCounts& b);

// The height a join takes when none is given: the larger of the two bodies'
// diameters (construct/Diameter.h), or 100 when both are single points.
double DefaultJoinHeight(const TObj& a, const TObj& b);

// The join a * b, a new body of p + q + 1 dimensions (p, q the bodies'): a in
// axes 0 .. p - 1 at -h/2 on the last axis, b in axes p .. p + q - 1 at +h/2,
// and for every element x of a or the empty element and every y of b or the
// empty element, not both empty, the element x * y of dimension dim x + dim y
// + 1 (a vertex of a, x * (empty), is the vertex itself; a and b are faces of
// the result). The order of elements and boundaries is JoinCells' (construct/
// JoinCells.h): a joined to a single point is its pyramid, element for element.
// Works on any consistent bodies, convex or not; neither changes but for the
// elements' Number (the Position of neither is used, the result's is zero).
//
// Throws TRefusedError, before allocating anything, when p + q + 1 exceeds
// MaxDim (CombinedDimensionAbove), the height is not finite, or the join would
// not fit in the memory budget; the errors of IndexOperand (construct/
// OperandIndex.h) when a body is not consistent.
std::unique_ptr<TObj> MakeJoin(const TObj& a, const TObj& b, const TJoinParams& params = {});
