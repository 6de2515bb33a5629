#include <memory>

#include <gtest/gtest.h>

#include "construct/Budget.h"
#include "construct/CombineMessages.h"
#include "construct/Extrude.h"
#include "construct/Product.h"
#include "construct/Section.h"
#include "support/ConstructChecks.h"
#include "support/GeneratedBody.h"
#include "support/MessageChecks.h"
#include "support/PolytopeChecks.h"
#include "support/SmallBodies.h"

namespace {

std::unique_ptr<TObj> RegularPolygon(int sides, int radius) { return GeneratedBody(TBodyKind::Sphere, 2, radius, sides); }

}  // namespace

TEST(Product, SquareTimesPentagonIsTheDuoprism) {
  const auto product = MakeProduct(*GeneratedCube(2, 100), *RegularPolygon(5, 50));
  EXPECT_TRUE(CheckedWithCounts(*product, {20, 40, 29, 9, 1}));
  EXPECT_TRUE(IsConvexPolytope(*product));
  // Coordinates side by side: the square's first, the pentagon's after them.
  EXPECT_TRUE(Near(product->Lists[0][0], {50, 50, 50, 0}));
}

// The product with the segment that a prism sweeps is the prism, to the
// order of the elements and their boundaries and to every coordinate.
TEST(Product, TimesASegmentIsThePrism) {
  for (auto make : {+[] { return MakeSquare(); },
                    +[] { return GeneratedBody(TBodyKind::Toroid, 3, 100, 6); }}) {
    auto prism = make();
    Extrude(*prism, 30);
    const auto product = MakeProduct(*make(), *ExtrudedSegment(30));
    EXPECT_EQ(Snapshot(*product), Snapshot(*prism));
  }
}

// The 3,5-duoprism cut by its last axis (the pentagon's second one): the
// triangle times the pentagon's cut, a segment, which is a triangular prism.
TEST(Product, SectionOfADuoprismIsAPrism) {
  const auto triangle = RegularPolygon(3, 100);
  const auto pentagon = RegularPolygon(5, 50);
  auto duoprism = MakeProduct(*triangle, *pentagon);
  const auto section = Section(std::move(duoprism));
  EXPECT_TRUE(CheckedWithCounts(*section, {6, 9, 5, 1}));
  EXPECT_TRUE(IsConvexPolytope(*section));
  auto cut = std::make_unique<TObj>();
  pentagon->CopyTo(*cut);
  const auto expected = MakeProduct(*triangle, *Section(std::move(cut)));
  const auto shapes = ElementShapes(*section);
  const auto expectedShapes = ElementShapes(*expected);
  ASSERT_EQ(shapes.size(), expectedShapes.size());
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    ASSERT_EQ(shapes[k].size(), expectedShapes[k].size());
    for (std::size_t e = 0; e < shapes[k].size(); ++e)
      for (std::size_t v = 0; v < shapes[k][e].size(); ++v)
        for (std::size_t i = 0; i < shapes[k][e][v].size(); ++i)
          EXPECT_NEAR(shapes[k][e][v][i], expectedShapes[k][e][v][i], 1e-9);
  }
}

TEST(Product, RefusesMoreThanTenDimensionsAndLeavesBothBodies) {
  const auto a = GeneratedCube(6, 10);
  const auto b = GeneratedCube(5, 10);
  const std::string before = Snapshot(*a) + Snapshot(*b);
  EXPECT_EQ(MessageOf<TRefusedError>([&] { MakeProduct(*a, *b); }),
            Msg::CombinedDimensionAbove(TMessageId::SubjectProduct, 6, 5, 11, MaxDim));
  EXPECT_EQ(Snapshot(*a) + Snapshot(*b), before);
  EXPECT_EQ(MakeProduct(*GeneratedCube(5, 10), *b)->GetDim(), 10);
}

TEST(Product, RefusesBeyondTheMemoryBudget) {
  const auto a = RegularPolygon(40, 100);
  const auto b = RegularPolygon(40, 100);
  // 41 x 41 x 4 - the elements of the 40,40-duoprism, one short.
  SetMemoryBudget(static_cast<std::uint64_t>((81.0 * 81.0 - 1) * BytesPerElement));
  const auto refused = MessageIdOf<TRefusedError>([&] { MakeProduct(*a, *b); });
  SetMemoryBudget(static_cast<std::uint64_t>(81.0 * 81.0 * BytesPerElement));
  const auto product = MakeProduct(*a, *b);
  SetMemoryBudget(0);
  EXPECT_EQ(refused, TMessageId::TooManyElements);
  EXPECT_TRUE(CheckedWithCounts(*product, {1600, 3200, 1600 + 80, 80, 1}));
}

TEST(Product, RefusesABodyThatFailsItsCheck) {
  auto broken = MakeSquare();
  broken->Lists[1][0]->Bounds.pop_back();
  EXPECT_EQ(MessageIdOf<TEnsureError>([&] { MakeProduct(*broken, *GeneratedCube(1, 10)); }), TMessageId::CheckLine);
}
