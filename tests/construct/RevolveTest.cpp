/*
 * Tests Revolve, which turns a body about one of its axes into the next dimension in detail times
 * ratio steps, laying copies of the body as rings with swept elements between them. The
 * parametrised cases compare element counts with fixed numbers and with RevolvedCounts' estimate.
 * The single tests check vertex positions, how edges and caps are wired, marks, and degenerate
 * step counts. They also check that refused input leaves the body unchanged and that a failing
 * profile leaves it empty.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "construct/Budget.h"
#include "construct/Revolve.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "support/ConstructChecks.h"
#include "support/Fixtures.h"

namespace {

// A one-dimensional body whose only vertex lies 100 from the axis at the origin.
std::unique_ptr<TObj> PointAt100() {
  auto body = std::make_unique<TObj>();
  body->SetDim(1);
  AddVertex(*body, {100});
  return body;
}

// The square 50 <= x0 <= 150, -50 <= x1 <= 50, off the axis that it turns about.
std::unique_ptr<TObj> OffAxisSquare(bool withFace) {
  auto body = MakeSquare();
  for (TElement* v : body->Lists[0]) {
    v->Coords->X[0] += 50;
    v->Coords->X[1] -= 50;
  }
  if (!withFace) body->Lists[2].Clear(true);
  return body;
}

struct TRevolveCase {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
  double Detail;
  double Ratio;
  std::vector<std::size_t> Counts;
};

// Makes gtest print the case's name instead of its bytes.
void PrintTo(const TRevolveCase& c, std::ostream* out) { *out << c.Name; }

class RevolveCases : public ::testing::TestWithParam<TRevolveCase> {};

}  // namespace

// The steps are detail times ratio, with a half rounded to even: 5 x 0.5 = 2.5 gives 2 steps and 3
// vertices, while 7 x 0.5 = 3.5 gives 4 steps and 5. A full turn of the point closes into 16
// vertices, 16 edges and a cap; the open half turn gives 9 vertices and 8 edges.
TEST_P(RevolveCases, CountsFollowRingsAndLayers) {
  const TRevolveCase& c = GetParam();
  auto body = c.Make();
  // The estimate is taken from the profile's counts, so it must be computed before Revolve
  // replaces them.
  const TCounts estimate = RevolvedCounts(CountsOf(*body), c.Detail, c.Ratio);
  Revolve(*body, 0, c.Detail, c.Ratio);
  EXPECT_TRUE(CheckedWithCounts(*body, c.Counts));
  const TCounts actual = CountsOf(*body);
  EXPECT_EQ(actual.Dim, estimate.Dim);
  for (int k = 0; k <= actual.Dim; ++k) EXPECT_EQ(actual.N[k], estimate.N[k]) << "dimension " << k;
}

// With 8 closed steps the square gives 32 vertices, 32 ring edges plus 32 swept edges, 8 faces
// plus 32 swept faces, and 8 cells. The counts 28, 56, 35, 7 are seven rings joined back to the
// first.
INSTANTIATE_TEST_SUITE_P(
    Revolve, RevolveCases,
    ::testing::Values(
        TRevolveCase{"PointFullTurn", PointAt100, 16, 1, {16, 16, 1}},
        TRevolveCase{"PointHalfTurn", PointAt100, 16, 0.5, {9, 8, 0}},
        TRevolveCase{"HalfStepRoundsDownToEven", PointAt100, 5, 0.5, {3, 2, 0}},
        TRevolveCase{"HalfStepRoundsUpToEven", PointAt100, 7, 0.5, {5, 4, 0}},
        TRevolveCase{"SquareWithFace", [] { return OffAxisSquare(true); }, 8, 1, {32, 64, 40, 8}},
        TRevolveCase{"SquareWithoutFace", [] { return OffAxisSquare(false); }, 8, 1, {32, 64, 32, 1}},
        TRevolveCase{"SquareBeyondOneTurn", [] { return OffAxisSquare(true); }, 4, 1.5, {28, 56, 35, 7}},
        TRevolveCase{"SquareHalfTurn", [] { return OffAxisSquare(true); }, 4, 0.5, {12, 20, 11, 2}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Revolve, QuarterStepsOfAPointCloseWithACap) {
  auto body = PointAt100();
  Revolve(*body, 0, 4, 1);
  ASSERT_TRUE(CheckedWithCounts(*body, {4, 4, 1}));
  // The turn carries axis 0 towards negative axis 1, so quarter steps visit these corners in this
  // order.
  const std::vector<std::vector<double>> corners = {{100, 0}, {0, -100}, {-100, 0}, {0, 100}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(Near(body->Lists[0][i], corners[i], 1e-9));
    EXPECT_EQ(body->Lists[1][i]->Bounds, (TBounds{body->Lists[0][i], body->Lists[0][(i + 1) % 4]}));
  }
  const TBounds cap = body->Lists[2][0]->Bounds;
  EXPECT_EQ(cap, (TBounds{body->Lists[1][0], body->Lists[1][1], body->Lists[1][2], body->Lists[1][3]}));
}

TEST(Revolve, HalfTurnRunsFromOneSideOfTheAxisToTheOther) {
  auto body = PointAt100();
  Revolve(*body, 0, 16, 0.5);
  EXPECT_TRUE(Near(body->Lists[0].front(), {100, 0}));
  EXPECT_TRUE(Near(body->Lists[0].back(), {-100, 0}, 1e-9));
  for (const TElement* v : body->Lists[0]) EXPECT_NEAR(std::hypot(v->Coords->X[0], v->Coords->X[1]), 100, 1e-9);
}

TEST(Revolve, ProductBelowOneChangesNothing) {
  // 0.99 x 1 and 1.98 x 0.5 both come to 0.99, just short of one step; a negative detail gives a
  // negative product.
  for (auto [detail, ratio] : {std::pair{0.99, 1.0}, std::pair{1.98, 0.5}, std::pair{-16.0, 1.0}}) {
    auto body = OffAxisSquare(true);
    const std::string before = Snapshot(*body);
    Revolve(*body, 0, detail, ratio);
    EXPECT_EQ(Snapshot(*body), before) << detail << " x " << ratio;
  }
}

TEST(Revolve, SingleStepJoinsTheFirstRingToItself) {
  auto body = PointAt100();
  // 1.2 steps round to one, so the only edge runs from the vertex back to itself.
  Revolve(*body, 0, 1.2, 1);
  ASSERT_TRUE(CheckedWithCounts(*body, {1, 1, 1}));
  EXPECT_EQ(body->Lists[1][0]->Bounds, (TBounds{body->Lists[0][0], body->Lists[0][0]}));
}

TEST(Revolve, CapAbsorbsItsWholeClosure) {
  auto hollow = OffAxisSquare(false);
  Revolve(*hollow, 0, 8, 1);
  const TElement* cap = hollow->Lists[3][0];
  EXPECT_EQ(cap->Mark, 0);
  for (int k = 0; k <= 2; ++k)
    for (const TElement* e : hollow->Lists[k]) ASSERT_EQ(e->Mark, 4) << "dimension " << k;

  auto solid = OffAxisSquare(true);
  Revolve(*solid, 0, 8, 1);
  for (int k = 0; k <= 3; ++k)
    for (const TElement* e : solid->Lists[k]) EXPECT_NE(e->Mark, 4) << "dimension " << k;
  for (const TElement* cell : solid->Lists[3]) EXPECT_EQ(cell->Mark, 5);
}

TEST(Revolve, InconsistentProfileFailsAtTheFirstStepAndLeavesTheBodyEmpty) {
  TObj body;
  body.SetDim(1);
  TElement* p = AddVertex(body, {10});
  TElement* q = AddVertex(body, {20});
  // The second end is replaced by an edge, so the profile's edge is bounded by another edge.
  TElement* first = AddCell(body, 1, {p, nullptr});
  first->Bounds[1] = AddCell(body, 1, {p, q});
  EXPECT_THROW(Revolve(body, 0, 8, 1), TEnsureError);
  // Three empty lists: the failed body is left with no elements at all.
  EXPECT_TRUE(CheckedWithCounts(body, {0, 0, 0}));
}

TEST(Revolve, RefusesWhatCannotBeRevolvedAndLeavesTheBody) {
  TObj tenDimensions;
  AddVertex(tenDimensions, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const std::string tenBefore = Snapshot(tenDimensions);
  EXPECT_THROW(Revolve(tenDimensions, 0, 16, 1), TRefusedError);
  EXPECT_EQ(Snapshot(tenDimensions), tenBefore);

  // The square has axes 0 and 1, so -1 and 2 both fall outside it.
  for (int axis : {-1, 2}) {
    auto square = OffAxisSquare(true);
    const std::string before = Snapshot(*square);
    EXPECT_THROW(Revolve(*square, axis, 16, 1), TRefusedError) << "axis " << axis;
    EXPECT_EQ(Snapshot(*square), before);
  }
}

TEST(Revolve, RaisesANineDimensionalBodyToTheLastDimension) {
  TObj body;
  body.SetDim(9);
  AddVertex(body, {100, 1, 2, 3, 4, 5, 6, 7, 8});
  Revolve(body, 0, 4, 1);
  ASSERT_TRUE(CheckedWithCounts(body, {4, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The turned axis 0 goes into the new tenth axis, here at -100, while axes 1 to 8 keep their
  // values.
  EXPECT_TRUE(Near(body.Lists[0][1], {0, 1, 2, 3, 4, 5, 6, 7, 8, -100}, 1e-9));
}
