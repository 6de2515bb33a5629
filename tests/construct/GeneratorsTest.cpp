/*
 * Tests the body generators by kind: the element counts in three and four dimensions, where the
 * vertices lie, the GeneratedCounts estimate against what is then built, the kinds whose dimension
 * is fixed, and the empty body left below a kind's minimum dimension. Further tests cover an
 * unknown kind, which leaves the body as it was, and refusals of oversized bodies and out-of-range
 * dimensions. Refusals of bodies that are too large come from the memory budget; one test lowers
 * that budget through TBudgetScope and restores it on leaving.
 */
#include "construct/Generators.h"

#include <chrono>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "construct/Budget.h"
#include "model/Errors.h"
#include "support/MessageChecks.h"
#include "support/ConstructChecks.h"

namespace {

// Every case gets the same diagram; kinds other than the uniform polytope ignore it.
TBodyParams Params(TBodyKind kind, int n, int s = 100, int detail = 16) {
  TBodyParams p;
  p.Kind = kind;
  p.Dimensions = n;
  p.Size = s;
  p.Detail = detail;
  p.Diagram = "x5o3x";  // Only the uniform polytope reads it.
  return p;
}

// Counts lists vertices first, up to the body itself as the last entry.
struct TGeneratorCase {
  TBodyKind Kind;
  std::vector<std::size_t> Counts;
};

const char* NameOf(TBodyKind kind) { return FindBodyKind(kind)->Name; }

void PrintTo(const TGeneratorCase& c, std::ostream* out) { *out << NameOf(c.Kind); }

class ThreeDimensional : public ::testing::TestWithParam<TGeneratorCase> {};

// Restores the machine's memory budget after a test that lowered it.
struct TBudgetScope {
  explicit TBudgetScope(std::uint64_t bytes) { SetMemoryBudget(bytes); }
  // Because the reset runs in the destructor, the budget is restored even when an ASSERT ends the
  // test early.
  ~TBudgetScope() { SetMemoryBudget(0); }
};

}  // namespace

TEST_P(ThreeDimensional, GivesTheKnownCounts) {
  TObj body;
  GenerateBody(body, Params(GetParam().Kind, 3));
  EXPECT_TRUE(CheckedWithCounts(body, GetParam().Counts)) << NameOf(GetParam().Kind);
}

// For example, the cone's last entry is 2, so it is built of two solids, while every other
// three-dimensional kind here has one.
INSTANTIATE_TEST_SUITE_P(Generators, ThreeDimensional,
                         ::testing::Values(TGeneratorCase{TBodyKind::Cube, {8, 12, 6, 1}},
                                           TGeneratorCase{TBodyKind::Sphere, {144, 272, 128, 1}},
                                           TGeneratorCase{TBodyKind::Cylinder, {32, 48, 18, 1}},
                                           TGeneratorCase{TBodyKind::Cone, {33, 64, 34, 2}},
                                           TGeneratorCase{TBodyKind::Simplex, {4, 6, 4, 1}},
                                           TGeneratorCase{TBodyKind::Point, {1}},
                                           TGeneratorCase{TBodyKind::Toroid, {256, 512, 256, 1}},
                                           TGeneratorCase{TBodyKind::Orthoplex, {6, 12, 8, 1}}),
                         [](const auto& info) { return std::string(NameOf(info.param.Kind)); });

TEST(Generators, FourSphereOfDetailSixteen) {
  TObj body;
  CreateSphere(body, 4, 100, 16);
  EXPECT_TRUE(CheckedWithCounts(body, {1296, 3600, 3328, 1024, 1}));
}

// The estimate that the memory budget is checked against is worked out
// without building; it must match what the generators then build.
TEST(Generators, EstimateMatchesTheBuiltCounts) {
  // Covers every kind at 0 to 5 dimensions, so the estimate is also checked where a kind builds an
  // empty or fixed-dimension body.
  for (const TBodyKindInfo& info : BodyKinds())
    for (int n = 0; n <= 5; ++n)
      for (int detail : {4, 8, 12}) {
        // Five dimensions are tried only at detail 4.
        if (n == 5 && detail > 4) continue;
        TObj body;
        const TBodyParams params = Params(info.Kind, n, 100, detail);
        GenerateBody(body, params);
        const TCounts built = CountsOf(body);
        const TCounts estimate = GeneratedCounts(params);
        // The dimension must match before the per-level counts are compared, since the loop runs
        // up to built.Dim.
        ASSERT_EQ(built.Dim, estimate.Dim) << info.Name << " n=" << n;
        for (int k = 0; k <= built.Dim; ++k)
          ASSERT_EQ(built.N[k], estimate.N[k]) << info.Name << " n=" << n << " D=" << detail << " k=" << k;
        // The built body must also pass its own consistency check.
        ASSERT_NO_THROW(body.Check()) << info.Name << " n=" << n;
      }
}

// The 24-, 120- and 600-cell have 4 dimensions whatever the parameters say,
// and their estimate agrees.
TEST(Generators, KindsOfOneDimensionBuildItWhateverAsked) {
  int fixed = 0;
  for (const TBodyKindInfo& info : BodyKinds()) {
    // A negative FixedDimensions means the kind follows the requested dimension; only the fixed
    // kinds are checked here.
    if (info.FixedDimensions < 0) continue;
    ++fixed;
    // A request of 0, 3 or 7 dimensions must all give the fixed dimension, and so must the
    // estimate.
    for (const int n : {0, 3, 7}) {
      TObj body;
      GenerateBody(body, Params(info.Kind, n));
      EXPECT_EQ(body.GetDim(), info.FixedDimensions) << info.Name;
      EXPECT_EQ(GeneratedCounts(Params(info.Kind, n)).Dim, info.FixedDimensions) << info.Name;
    }
  }
  EXPECT_EQ(fixed, 3);
}

TEST(Generators, CubeCornersAreEverySignCombination) {
  TObj body;
  CreateCube(body, 3, 100);
  // The set removes repeated corners, so 8 distinct corners each at ±50 means a cube of side 100
  // centred on the origin.
  std::set<std::vector<double>> corners;
  for (const TElement* v : body.Lists[0]) corners.insert(CoordsOf(v));
  EXPECT_EQ(corners.size(), 8u);
  for (const auto& corner : corners)
    for (double x : corner) EXPECT_EQ(std::fabs(x), 50.0);
}

// For spheres the size is the radius: every vertex lies at distance 100, not 50.
TEST(Generators, SphereVerticesLieAtRadiusSize) {
  for (int n : {2, 3, 4}) {
    TObj body;
    CreateSphere(body, n, 100, 8);
    for (const TElement* v : body.Lists[0]) {
      double r = 0;
      const std::vector<double> coords = CoordsOf(v);
      for (double x : coords) r += x * x;
      ASSERT_NEAR(std::sqrt(r), 100, 1e-9) << "n=" << n;
    }
  }
  TObj circle;
  CreateSphere(circle, 2, 100, 16);
  // At detail 16 the circle has 16 vertices and 16 edges.
  EXPECT_TRUE(CheckedWithCounts(circle, {16, 16, 1}));
  TObj ball;
  CreateSphere(ball, 3, 100, 16);
  int poles = 0;
  // Exactly 16 vertices of the ball lie at the point (100, 0, 0), each within Near's tolerance.
  for (const TElement* v : ball.Lists[0]) poles += Near(v, {100, 0, 0}) ? 1 : 0;
  EXPECT_EQ(poles, 16);
}

TEST(Generators, SpheresBelowTwoDimensionsAreASegmentAndAPoint) {
  TObj segment;
  CreateSphere(segment, 1, 100, 16);
  ASSERT_TRUE(CheckedWithCounts(segment, {2, 1}));
  // In one dimension the sphere is the segment from -100 to 100.
  std::set<double> ends{CoordsOf(segment.Lists[0][0])[0], CoordsOf(segment.Lists[0][1])[0]};
  EXPECT_EQ(ends, (std::set<double>{-100, 100}));
  TObj point;
  CreateSphere(point, 0, 100, 16);
  EXPECT_TRUE(CheckedWithCounts(point, {1}));
}

// The cylinder's vertices lie at radius 50 in the first two axes and at ±50 on the last axis; the
// cone's final vertex is at the origin and all the others are at ±100 on the last axis.
TEST(Generators, CylinderAndConeStandOnTheLastAxis) {
  TObj cylinder;
  CreateCylinder(cylinder, 3, 100, 16);
  for (const TElement* v : cylinder.Lists[0]) {
    EXPECT_NEAR(std::hypot(v->Coords->X[0], v->Coords->X[1]), 50, 1e-9);
    EXPECT_EQ(std::fabs(v->Coords->X[2]), 50.0);
  }
  TObj cone;
  CreateCone(cone, 3, 100, 16);
  EXPECT_TRUE(Near(cone.Lists[0].back(), {0, 0, 0}));
  for (std::size_t i = 0; i + 1 < cone.Lists[0].size(); ++i)
    EXPECT_EQ(std::fabs(cone.Lists[0][i]->Coords->X[2]), 100.0);
}

TEST(Generators, SimplexIsRegular) {
  TObj triangle;
  CreateSimplex(triangle, 2, 100);
  ASSERT_TRUE(CheckedWithCounts(triangle, {3, 3, 1}));
  EXPECT_TRUE(Near(triangle.Lists[0][0], {50, -28.868}, 5e-4));
  EXPECT_TRUE(Near(triangle.Lists[0][1], {-50, -28.868}, 5e-4));
  EXPECT_TRUE(Near(triangle.Lists[0][2], {0, 57.735}, 5e-4));
  for (int n : {3, 6, 10}) {
    TObj body;
    CreateSimplex(body, n, 100);
    // n + 1 vertices give n(n + 1)/2 edges, for example 6 for n = 3, and every edge must have
    // length 100.
    EXPECT_EQ(body.Lists[1].size(), static_cast<std::size_t>(n * (n + 1) / 2));
    for (const TElement* e : body.Lists[1])
      EXPECT_NEAR(VertexDistance(*e->Bounds[0]->Coords, *e->Bounds[1]->Coords), 100, 1e-9) << "n=" << n;
  }
}

TEST(Generators, ToroidTubeCirclesTheFixedAxis) {
  TObj body;
  CreateToroid(body, 3, 100, 16);
  for (const TElement* v : body.Lists[0]) {
    // Distances from the axis spanned by coordinate 1 must lie between 50 and 150, and coordinate
    // 1 must stay within ±50.
    const double fromAxis = std::hypot(v->Coords->X[0], v->Coords->X[2]);
    EXPECT_GE(fromAxis, 50 - 1e-9);
    EXPECT_LE(fromAxis, 150 + 1e-9);
    EXPECT_LE(std::fabs(v->Coords->X[1]), 50 + 1e-9);
  }
}

TEST(Generators, BelowTheirMinimumLeaveAnEmptyBodyOfTheSameDimension) {
  const std::vector<TBodyParams> cases = {Params(TBodyKind::Cylinder, 2), Params(TBodyKind::Cone, 2),
                                          Params(TBodyKind::Toroid, 2), Params(TBodyKind::Simplex, 1),
                                          Params(TBodyKind::Simplex, 0)};
  for (const TBodyParams& params : cases) {
    TObj fresh;
    GenerateBody(fresh, params);
    // Each generator falls below its minimum dimension here and must leave every level up to
    // MaxDim empty.
    EXPECT_TRUE(CheckedWithCounts(fresh, std::vector<std::size_t>(MaxDim + 1, 0))) << NameOf(params.Kind);
  }
}

TEST(Generators, UnknownKindLeavesTheBody) {
  TObj body;
  CreateCube(body, 2, 100);
  const std::string before = Snapshot(body);
  // A kind value one past the last listed kind is unknown; the earlier square must survive
  // untouched, as the Snapshot comparison shows.
  GenerateBody(body, Params(static_cast<TBodyKind>(BodyKinds().size()), 3));
  EXPECT_EQ(Snapshot(body), before);
}

TEST(Generators, TooLargeBodiesAreRefusedAtOnceAndLeaveTheBodyEmpty) {
  TObj body;
  CreateCube(body, 3, 100);
  const auto start = std::chrono::steady_clock::now();
  // A 10-dimensional sphere of detail 256 must be refused with TooManyElements within a second,
  // and the cube that was in the body must be emptied to zero counts at all four levels.
  try {
    CreateSphere(body, 10, 100, 256);
    FAIL() << "the sphere was built";
  } catch (const TRefusedError& e) {
    EXPECT_EQ(e.Message().Id, TMessageId::TooManyElements) << e.what();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(CheckedWithCounts(body, {0, 0, 0, 0}));

  // A budget of 1000 elements refuses these four-dimensional bodies and leaves their targets
  // empty, yet the 3-sphere at detail 16, with 144 + 272 + 128 + 1 = 545 elements, still fits.
  const TBudgetScope small(static_cast<std::uint64_t>(1000 * BytesPerElement));
  for (TBodyKind kind : {TBodyKind::Sphere, TBodyKind::Cylinder, TBodyKind::Cone, TBodyKind::Toroid}) {
    TObj target;
    EXPECT_THROW(GenerateBody(target, Params(kind, 4)), TRefusedError) << NameOf(kind);
    EXPECT_TRUE(CheckedWithCounts(target, std::vector<std::size_t>(MaxDim + 1, 0)));
  }
  TObj fits;
  CreateSphere(fits, 3, 100, 16);
  EXPECT_EQ(Counts(fits).size(), 4u);
}

TEST(Generators, RefuseDimensionsOutsideTheRange) {
  // -1 and 11 lie just outside the accepted dimensions; both the cube and the sphere generators
  // must refuse them.
  for (int n : {-1, 11}) {
    TObj body;
    EXPECT_THROW(CreateCube(body, n, 100), TRefusedError);
    EXPECT_THROW(CreateSphere(body, n, 100, 16), TRefusedError);
  }
}
