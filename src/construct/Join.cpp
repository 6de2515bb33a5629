/*
 * Builds the join of two whole bodies. MakeJoin refuses what it cannot build, in order: the
 * dimension, then the height, then each operand's consistency through IndexOperand, then the
 * memory budget. Only after those checks does it choose the height and hand both indexes to
 * JoinCells with every element of each body taken.
 */
#include "construct/Join.h"

#include <algorithm>
#include <cmath>

#include "construct/CombineMessages.h"
#include "construct/Diameter.h"
#include "construct/JoinCells.h"
#include "construct/OperandIndex.h"
#include "model/Errors.h"

namespace {

// Takes each body up to its own top dimension, so every element of a and of b is joined.
TJoinLayout WholeBodies(int p, int q, std::optional<double> height) {
  TJoinLayout layout;
  layout.ATop = p;
  layout.BTop = q;
  layout.Height = height;
  return layout;
}

}  // namespace

TCounts JoinCounts(const TCounts& a, const TCounts& b) {
  // The height 0.0 is there only so that the layout has a Height, which adds the join's own axis
  // to Dim. For two segments that gives 1 + 1 + 1 = 3. The counts do not depend on the height's
  // value.
  return JoinedCounts(a, b, WholeBodies(a.Dim, b.Dim, 0.0));
}

double DefaultJoinHeight(const TObj& a, const TObj& b) {
  // Two points have no extent to go by; the prism's and the pyramid's own
  // default stands in.
  constexpr double PointsHeight = 100;
  const double height = std::max(BodyDiameter(a), BodyDiameter(b));
  return height > 0 ? height : PointsHeight;
}

std::unique_ptr<TObj> MakeJoin(const TObj& a, const TObj& b, const TJoinParams& params) {
  const int p = a.GetDim();
  const int q = b.GetDim();
  if (p + q + 1 > MaxDim)
    throw TRefusedError(Msg::CombinedDimensionAbove(TMessageId::SubjectJoin, p, q, p + q + 1, MaxDim));
  if (params.Height && !std::isfinite(*params.Height)) throw TRefusedError(TMessageId::JoinHeightNotFinite);
  const TBodyIndex ia = IndexOperand(a);
  const TBodyIndex ib = IndexOperand(b);
  // The counts come from the bodies as they are, so the budget is checked before the height is
  // chosen or anything is allocated.
  EnsureFits(JoinCounts(CountsOf(a), CountsOf(b)), TMessageId::SubjectJoin);
  const double height = params.Height ? *params.Height : DefaultJoinHeight(a, b);
  return JoinCells(ia, ib, WholeBodies(p, q, height));
}
