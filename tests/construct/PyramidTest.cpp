/*
 * Checks MakePyramid at height 100. Each table base is recorded before the call, then checked for
 * counts, apex coordinates, unchanged indices of base elements with a last coordinate of 0, and
 * the bounds of every cone. Further tests check the vertices of a triangle over a segment, and
 * that a refused body keeps its snapshot.
 */
#include <functional>

#include <gtest/gtest.h>

#include "construct/Pyramid.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "support/ConstructChecks.h"
#include "support/Fixtures.h"
#include "support/SmallBodies.h"

namespace {

// Counts lists the expected elements per dimension after the pyramid; Apex holds the coordinates
// expected of the last vertex.
struct TPyramidCase {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
  std::vector<std::size_t> Counts;
  std::vector<double> Apex;
};

// Centred at 0, so the apex lies straight above its midpoint.
std::unique_ptr<TObj> Segment() {
  auto body = std::make_unique<TObj>();
  body->SetDim(1);
  TElement* p = AddVertex(*body, {50});
  TElement* q = AddVertex(*body, {-50});
  AddCell(*body, 1, {p, q});
  return body;
}

std::unique_ptr<TObj> CentredSquare() {
  auto body = MakeSquare();
  body->Centre();
  return body;
}

void PrintTo(const TPyramidCase& c, std::ostream* out) { *out << c.Name; }

class PyramidCases : public ::testing::TestWithParam<TPyramidCase> {};

}  // namespace

// Every list holds the base's elements in their old order, then the cones of
// the elements one dimension lower in their order; a cone is bounded by its
// element and the cones of that element's boundary, in boundary order.
TEST_P(PyramidCases, ConesFollowTheBaseInOrder) {
  const TPyramidCase& c = GetParam();
  auto body = c.Make();
  const int d = body->GetDim();
  // There are d + 2 lists so that base[k + 1] exists when k = d; it is empty there, so the cones
  // of the top cell start at index 0.
  std::vector<std::vector<TElement*>> base(d + 2);
  for (int k = 0; k <= d; ++k) base[k].assign(body->Lists[k].begin(), body->Lists[k].end());

  MakePyramid(*body, 100);
  ASSERT_TRUE(CheckedWithCounts(*body, c.Counts));
  TElement* apex = body->Lists[0].back();
  EXPECT_TRUE(Near(apex, c.Apex));
  for (int k = 0; k <= d; ++k) {
    for (std::size_t i = 0; i < base[k].size(); ++i) {
      TElement* e = base[k][i];
      EXPECT_EQ(body->Lists[k][i], e);
      if (k == 0) {
        EXPECT_EQ(CoordsOf(e).back(), 0.0);
      }
      // The cone of base[k][i] comes after the base[k + 1].size() old elements of dimension k + 1;
      // for the square, the cone of vertex 2 is edge 4 + 2 = 6.
      TElement* cone = body->Lists[k + 1][base[k + 1].size() + i];
      TBounds expected{e};
      if (k == 0) expected.push_back(apex);
      for (TElement* b : e->Bounds) expected.push_back(b->Twin);
      EXPECT_EQ(cone->Bounds, expected) << "cone " << i << " of dimension " << k + 1;
    }
  }
}

// Square counts: 4 + 1 vertices, 4 edges plus 4 cones of vertices, 1 face plus 4 cones of edges,
// and 1 solid.
INSTANTIATE_TEST_SUITE_P(
    Pyramid, PyramidCases,
    ::testing::Values(TPyramidCase{"Point", MakePoint, {2, 1}, {100}},
                      TPyramidCase{"Segment", Segment, {3, 3, 1}, {0, 100}},
                      TPyramidCase{"Square", CentredSquare, {5, 8, 5, 1}, {0, 0, 100}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Pyramid, TriangleOverSegmentHasTheDesignedVertices) {
  auto body = Segment();
  MakePyramid(*body, 100);
  EXPECT_TRUE(Near(body->Lists[0][0], {50, 0}));
  EXPECT_TRUE(Near(body->Lists[0][1], {-50, 0}));
  EXPECT_TRUE(Near(body->Lists[0][2], {0, 100}));
}

TEST(Pyramid, RefusesWhatCannotBeRaisedAndLeavesTheBody) {
  TObj tenDimensions;
  AddVertex(tenDimensions, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  TObj noVertices;
  noVertices.SetDim(2);
  TObj emptyPoint;
  emptyPoint.SetDim(0);
  for (TObj* body : {&tenDimensions, &noVertices, &emptyPoint}) {
    const std::string before = Snapshot(*body);
    EXPECT_THROW(MakePyramid(*body, 100), TRefusedError);
    EXPECT_EQ(Snapshot(*body), before);
  }
}
