#include <memory>

#include <gtest/gtest.h>

#include "construct/CombineMessages.h"
#include "construct/FreeSum.h"
#include "construct/Polytopes.h"
#include "support/ConstructChecks.h"
#include "support/GeneratedBody.h"
#include "support/MessageChecks.h"
#include "support/PolytopeChecks.h"
#include "support/SmallBodies.h"

TEST(FreeSum, OfTwoSquaresIsTheDuopyramid) {
  const auto sum = MakeFreeSum(*GeneratedCube(2, 100), *GeneratedCube(2, 100));
  EXPECT_TRUE(CheckedWithCounts(*sum, {8, 24, 32, 16, 1}));
  EXPECT_TRUE(IsConvexPolytope(*sum));
  // The hull of the two squares in their own planes: the squares' corners.
  EXPECT_TRUE(Near(sum->Lists[0][0], {50, 50, 0, 0}));
  EXPECT_TRUE(Near(sum->Lists[0][4], {0, 0, 50, 50}));
}

// The free sum of segments about their origins is the cross-polytope.
TEST(FreeSum, OfSegmentsIsTheCrossPolytope) {
  std::unique_ptr<TObj> sum = GeneratedCube(1, 200);
  for (int n = 2; n <= 6; ++n) {
    sum = MakeFreeSum(*sum, *GeneratedCube(1, 200));
    TObj cross;
    CreatePolytope(cross, TPolytope::CrossPolytope, n, 100);
    EXPECT_EQ(ElementShapes(*sum), ElementShapes(cross)) << n << " dimensions";
  }
}

TEST(FreeSum, WithAPointIsTheOtherBody) {
  const auto square = GeneratedCube(2, 100);
  const auto sum = MakeFreeSum(*MakePoint(), *square);
  // The same elements; the square's own element is rebuilt, bounded by its edges in list order.
  EXPECT_EQ(ElementShapes(*sum), ElementShapes(*square));
  EXPECT_EQ(Counts(*MakeFreeSum(*MakePoint(), *MakePoint())), (std::vector<std::size_t>{1}));
}

// Each refusal names the body at fault and the condition, and changes nothing.
TEST(FreeSum, RefusesABodyThatDoesNotHoldItsOriginAndSaysWhich) {
  const auto centred = GeneratedCube(2, 100);
  const auto corner = MakeSquare();  // From (0, 0) to (100, 100): the origin is a corner.
  const std::string before = Snapshot(*centred) + Snapshot(*corner);
  EXPECT_EQ(MessageOf<TRefusedError>([&] { MakeFreeSum(*corner, *centred); }),
            Msg::FreeSumFirstBody(Msg::ConvexOriginOutside(1)));
  EXPECT_EQ(MessageOf<TRefusedError>([&] { MakeFreeSum(*centred, *corner); }),
            Msg::FreeSumSecondBody(Msg::ConvexOriginOutside(1)));
  EXPECT_EQ(Snapshot(*centred) + Snapshot(*corner), before);
}

TEST(FreeSum, RefusesMoreThanTenDimensions) {
  EXPECT_EQ(MessageOf<TRefusedError>([&] { MakeFreeSum(*GeneratedCube(6, 10), *GeneratedCube(5, 10)); }),
            Msg::CombinedDimensionAbove(TMessageId::SubjectFreeSum, 6, 5, 11, MaxDim));
}
