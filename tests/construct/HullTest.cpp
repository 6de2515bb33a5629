#include "construct/Hull.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Budget.h"
#include "construct/ConstructMessages.h"
#include "construct/Generators.h"
#include "model/Errors.h"
#include "support/ConstructChecks.h"
#include "support/MessageChecks.h"
#include "support/PolytopeChecks.h"

namespace {

std::vector<TPoint> CubeCorners(int n, int s = 100) {
  TObj cube;
  CreateCube(cube, n, s);
  return VertexCoordinates(cube);
}

// count points spread evenly at random over the sphere of radius 100.
std::vector<TPoint> PointsOnSphere(int n, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> normal;
  std::vector<TPoint> points;
  for (int i = 0; i < count; ++i) {
    TPoint p(static_cast<std::size_t>(n));
    double length = 0;
    for (double& x : p) {
      x = normal(random);
      length += x * x;
    }
    for (double& x : p) x *= 100 / std::sqrt(length);
    points.push_back(p);
  }
  return points;
}

}  // namespace

TEST(Hull, OfACubesCornersIsThatCube) {
  for (const int n : {3, 4}) {
    TObj cube;
    CreateCube(cube, n, 100);
    TObj hull;
    CreateHull(hull, VertexCoordinates(cube));
    ASSERT_EQ(Counts(hull), Counts(cube)) << n << " dimensions";
    EXPECT_EQ(VertexCoordinates(hull), VertexCoordinates(cube));
    EXPECT_EQ(ElementShapes(hull), ElementShapes(cube));
    EXPECT_TRUE(IsConvexPolytope(hull));
  }
}

class RandomSphere : public ::testing::TestWithParam<int> {};

TEST_P(RandomSphere, EveryPointIsAVertexOfAConvexPolytope) {
  const int n = GetParam();
  const std::vector<TPoint> points = PointsOnSphere(n, 14 * (8 - n), 17u + static_cast<unsigned>(n));
  TObj hull;
  CreateHull(hull, points);
  EXPECT_EQ(VertexCoordinates(hull), points);
  EXPECT_TRUE(IsConvexPolytope(hull));
  // Points in general position give a simplicial polytope.
  for (const TElement* facet : hull.Lists[n - 1]) EXPECT_EQ(facet->Bounds.size(), static_cast<std::size_t>(n));
}

INSTANTIATE_TEST_SUITE_P(Hull, RandomSphere, ::testing::Values(2, 3, 4, 5, 6));

TEST(Hull, LeavesOutPointsInsideAndOnTheFaces) {
  const std::vector<TPoint> corners = CubeCorners(3);
  // Centres of faces, of edges, of the cube, and repeats of corners, before,
  // between and after the corners.
  std::vector<TPoint> points = {{0, 0, 50}, {50, 0, 0}, {10, -20, 30}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    points.push_back(corners[i]);
    if (i % 3 == 0) points.push_back({50, 50, 0});
    if (i == 4) points.push_back(corners[1]);
  }
  points.push_back({0, 0, 0});
  points.push_back({-50, 0, -50});
  points.push_back(corners[0]);
  TObj hull;
  CreateHull(hull, points);
  EXPECT_TRUE(CheckedWithCounts(hull, {8, 12, 6, 1}));
  EXPECT_EQ(VertexCoordinates(hull), corners);
  EXPECT_TRUE(IsConvexPolytope(hull));
}

// Qhull's facets around points 1e-12 apart need not fit together; such
// points are one vertex, the first of them, even where the later one lies
// outside.
TEST(Hull, TakesPointsAlmostAtAnEarlierOneAsRepeats) {
  const std::vector<TPoint> corners = CubeCorners(4);
  std::vector<TPoint> points = corners;
  TPoint outside = corners[0];
  outside[2] += 1e-10;
  TPoint inside = corners.back();
  inside[0] += 1e-10;
  inside[3] += 1e-10;
  points.insert(points.begin() + 3, outside);
  points.push_back(inside);
  TObj hull;
  CreateHull(hull, points);
  EXPECT_TRUE(CheckedWithCounts(hull, {16, 32, 24, 8, 1}));
  EXPECT_EQ(VertexCoordinates(hull), corners);
}

TEST(Hull, MergesCoplanarPointsIntoOneFacet) {
  // A square of 25 points over a square of 4: a box with square faces.
  std::vector<TPoint> points = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}};
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) points.push_back({double(i), double(j), 3});
  TObj hull;
  CreateHull(hull, points);
  EXPECT_TRUE(CheckedWithCounts(hull, {8, 12, 6, 1}));
  EXPECT_TRUE(IsConvexPolytope(hull));
  // A polygon with points along its sides and inside.
  TObj polygon;
  CreateHull(polygon, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 3}, {1, 1}, {0, 3}, {0, 2}, {3, 1}});
  EXPECT_TRUE(CheckedWithCounts(polygon, {4, 4, 1}));
  EXPECT_EQ(VertexCoordinates(polygon), (std::vector<TPoint>{{0, 0}, {3, 0}, {3, 3}, {0, 3}}));
}

// Qhull's arithmetic would overflow for the large ones and lose the small
// ones; the hull does not depend on the scale or the place of the points.
TEST(Hull, DoesNotDependOnScaleOrPlace) {
  const std::vector<TPoint> points = PointsOnSphere(4, 30, 11);
  TObj reference;
  CreateHull(reference, points);
  for (const double scale : {1e-300, 1e-150, 1e150, 1e300})
    for (const double offset : {0.0, 1e6}) {
      std::vector<TPoint> moved = points;
      for (TPoint& p : moved)
        for (double& x : p) x = x * scale + offset * scale;
      TObj hull;
      CreateHull(hull, moved);
      EXPECT_EQ(VertexCoordinates(hull), moved) << scale << " " << offset;
      EXPECT_EQ(VertexIndexSets(hull), VertexIndexSets(reference)) << scale << " " << offset;
    }
}

TEST(Hull, OfOneCoordinateIsTheSegmentBetweenTheExtremes) {
  TObj segment;
  CreateHull(segment, {{3}, {7}, {-1}, {7}, {2}, {-1}});
  ASSERT_TRUE(CheckedWithCounts(segment, {2, 1}));
  EXPECT_EQ(VertexCoordinates(segment), (std::vector<TPoint>{{7}, {-1}}));
  EXPECT_EQ(segment.Lists[1][0]->Bounds[0], segment.Lists[0][0]);
  EXPECT_EQ(segment.Lists[1][0]->Bounds[1], segment.Lists[0][1]);
}

// The hull of a body is the hull of its vertices: of a sphere, the sphere's
// corners less the repeated poles.
TEST(Hull, OfABodysVertices) {
  TObj sphere;
  CreateSphere(sphere, 3, 100, 8);
  const std::vector<TPoint> points = VertexPoints(sphere);
  EXPECT_EQ(points, VertexCoordinates(sphere));
  TObj hull;
  CreateHull(hull, points);
  EXPECT_TRUE(CheckedWithCounts(hull, {26, 56, 32, 1}));
  EXPECT_TRUE(IsConvexPolytope(hull));

  // A vertex without coordinates is refused, not read.
  TObj broken;
  CreateCube(broken, 3, 100);
  broken.Lists[0][2]->Coords.reset();
  EXPECT_THROW(CreateHull(hull, VertexPoints(broken)), TRefusedError);
}

TEST(Hull, SamePointsGiveTheSameBody) {
  const std::vector<TPoint> points = PointsOnSphere(4, 40, 5);
  TObj first;
  TObj second;
  CreateHull(first, points);
  CreateHull(second, points);
  EXPECT_EQ(Snapshot(first), Snapshot(second));
}

TEST(Hull, ReplacesTheBodyWhole) {
  TObj body;
  CreateCube(body, 5, 100);
  CreateHull(body, CubeCorners(2));
  EXPECT_TRUE(CheckedWithCounts(body, {4, 4, 1}));
  for (int k = 3; k <= MaxDim; ++k) EXPECT_TRUE(body.Lists[k].empty());
}

namespace {

struct THullRefusal {
  const char* Name;
  std::vector<TPoint> Points;
  TMessage Message;            // Under a budget, only its identifier is compared (the count depends on when the hull stops).
  double BudgetElements = 0;   // A memory budget of this many elements; 0 for the machine's.
};

void PrintTo(const THullRefusal& c, std::ostream* out) { *out << c.Name; }

class HullRefusal : public ::testing::TestWithParam<THullRefusal> {};

const double Infinity = std::numeric_limits<double>::infinity();
const double NotANumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST_P(HullRefusal, LeavesTheBodyAndSaysWhy) {
  const THullRefusal& c = GetParam();
  TObj body;
  CreateCube(body, 3, 100);
  const std::string before = Snapshot(body);
  SetMemoryBudget(static_cast<std::uint64_t>(c.BudgetElements * BytesPerElement));
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  try {
    CreateHull(body, c.Points);
    ADD_FAILURE() << "the hull was built";
  } catch (const TRefusedError& e) {
    if (c.BudgetElements > 0) {
      EXPECT_EQ(e.Message().Id, c.Message.Id) << e.what();
    } else {
      EXPECT_EQ(e.Message(), c.Message) << e.what();
    }
  }
  const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  SetMemoryBudget(0);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(Snapshot(body), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HullRefusal,
    ::testing::Values(
        THullRefusal{"NoPoints", {}, TMessageId::HullNoPoints},
        THullRefusal{"NoCoordinates", {{}, {}}, Msg::HullCoordinateCount(10, 0)},
        THullRefusal{"ElevenCoordinates", {TPoint(11, 0.0), TPoint(11, 1.0)}, Msg::HullCoordinateCount(10, 11)},
        THullRefusal{"MixedCoordinateCounts", {{0, 0}, {1, 0}, {0, 1, 2}}, Msg::HullMixedCoordinates(3, 3, 2)},
        THullRefusal{"NotANumber", {{0, 0}, {1, NotANumber}, {0, 1}}, Msg::HullNotFinite(2, 2)},
        THullRefusal{"Infinite", {{0, 0}, {1, 0}, {-Infinity, 1}}, Msg::HullNotFinite(1, 3)},
        THullRefusal{"TooFewPoints", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, Msg::HullTooFewPoints(3, 4, 3)},
        THullRefusal{"OnePointInOneDimension", {{5}}, Msg::HullTooFewPoints(1, 2, 1)},
        THullRefusal{"OnePointRepeated", {{5, 5}, {5, 5}, {5, 5}}, Msg::HullFlat(0, 2)},
        THullRefusal{"CollinearInThreeDimensions", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {-3, -3, -3}}, Msg::HullFlat(1, 3)},
        THullRefusal{"PlanarInThreeDimensions", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {1, 1, 5}, {0.5, 0.3, 5}},
                     Msg::HullFlat(2, 3)},
        THullRefusal{"FlatWithinRoundoff", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.5, 0.5, 1e-14}},
                     Msg::HullFlat(2, 3)},
        // Flat to Qhull's eyes (its initial simplex), though not to the rank
        // check: the error is Qhull's, its text goes nowhere.
        THullRefusal{"FlatForQhull",
                     {{1, 0, -2, -2, 3, 3, -2, 2},
                      {-1, 1, -3, 1, -1, -2, 0, 2},
                      {-1, 0, -3, -2, -3, -2, 2, 3},
                      {3, 0, 0, 2, 0, 0, 3, -3},
                      {3, 1, -3, 2, 2, 2, -2, -1},
                      {-3, -1, -2, -3, 3, 2, -3, -3},
                      {-3, -3, -3, -3, -2, 0, 2, -2},
                      {2, 1, -2, -3, 1, 0, 0, 3},
                      {-2.40625, 1.703125, -3.7031250000007034, 3.1093749999999996, -3.8125, -5.515625, 1.40625, 2},
                      {2, 1, 3, -2, 0, -2, 3, 0}},
                     Msg::HullImprecise("QH6154")},
        THullRefusal{"BeyondTheBudget", PointsOnSphere(4, 30, 3), TMessageId::HullTooManyElements, 100}),
    [](const auto& info) { return std::string(info.param.Name); });
