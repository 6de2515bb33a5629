#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "construct/CombineMessages.h"
#include "construct/Diameter.h"
#include "construct/Extrude.h"
#include "construct/Join.h"
#include "construct/Pyramid.h"
#include "support/ConstructChecks.h"
#include "support/GeneratedBody.h"
#include "support/MessageChecks.h"
#include "support/PolytopeChecks.h"
#include "support/SmallBodies.h"

namespace {

std::unique_ptr<TObj> Sphere(int n, int radius, int detail) {
  return GeneratedBody(TBodyKind::Sphere, n, radius, detail);
}

// The snapshot of the body's elements alone, every coordinate set to zero.
std::string Structure(TObj& body) {
  for (TElement* v : body.Lists[0])
    for (int i = 0; i < v->Coords->Count; ++i) v->Coords->X[i] = 0;
  return Snapshot(body);
}

}  // namespace

TEST(Join, OfTwoSegmentsIsATetrahedron) {
  TJoinParams params;
  params.Height = 70;
  const auto join = MakeJoin(*ExtrudedSegment(100), *ExtrudedSegment(60), params);
  EXPECT_TRUE(CheckedWithCounts(*join, {4, 6, 4, 1}));
  EXPECT_TRUE(IsConvexPolytope(*join));
  // The first segment on axis 0 at -35 on the last axis, the second on axis 1 at +35.
  EXPECT_TRUE(Near(join->Lists[0][0], {50, 0, -35}));
  EXPECT_TRUE(Near(join->Lists[0][3], {0, -30, 35}));
}

// A body joined to one point is its pyramid, element for element and in
// the same order.
TEST(Join, WithAPointIsThePyramid) {
  for (auto make : {+[] { return MakeSquare(); }, +[] { return Sphere(3, 100, 6); }}) {
    auto pyramid = make();
    MakePyramid(*pyramid, 100);
    auto join = MakeJoin(*make(), *MakePoint());
    EXPECT_EQ(Structure(*join), Structure(*pyramid));
  }
}

TEST(Join, OfASphereAndAPointPassesTheCheck) {
  const auto sphere = Sphere(4, 100, 8);
  const auto join = MakeJoin(*sphere, *MakePoint());
  std::vector<std::size_t> expected = Counts(*sphere);
  for (std::size_t k = expected.size() - 1; k > 0; --k) expected[k] += expected[k - 1];
  expected[0] += 1;
  expected.push_back(sphere->Lists[4].size());
  EXPECT_TRUE(CheckedWithCounts(*join, expected));
  // The apex lies at the larger diameter, the sphere's, above it.
  EXPECT_TRUE(Near(join->Lists[0].back(), {0, 0, 0, 0, 100}, 1e-9));
}

TEST(Join, DefaultHeightIsTheLargerDiameter) {
  EXPECT_DOUBLE_EQ(DefaultJoinHeight(*ExtrudedSegment(30), *Sphere(3, 100, 8)), 200);
  EXPECT_DOUBLE_EQ(DefaultJoinHeight(*MakeSquare(), *MakePoint()), 100 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(DefaultJoinHeight(*MakePoint(), *MakePoint()), 100);
}

TEST(Join, RefusesMoreThanTenDimensionsAndAnInfiniteHeight) {
  const auto a = GeneratedBody(TBodyKind::Cube, 5, 10);
  const auto b = GeneratedBody(TBodyKind::Cube, 5, 10);
  const std::string before = Snapshot(*a) + Snapshot(*b);
  EXPECT_EQ(MessageOf<TRefusedError>([&] { MakeJoin(*a, *b); }),
            Msg::CombinedDimensionAbove(TMessageId::SubjectJoin, 5, 5, 11, MaxDim));
  TJoinParams params;
  params.Height = std::numeric_limits<double>::infinity();
  EXPECT_EQ(MessageIdOf<TRefusedError>([&] { MakeJoin(*ExtrudedSegment(1), *b, params); }), TMessageId::JoinHeightNotFinite);
  EXPECT_EQ(Snapshot(*a) + Snapshot(*b), before);
}

// The search for the farthest pair skips pairs by their distances to a
// centre; a body far from symmetric must still give its true diameter.
TEST(BodyDiameter, FindsTheFarthestPairOfAnUnevenBody) {
  auto body = Sphere(3, 100, 12);
  MakePyramid(*body, 250);  // 4 dimensions, the apex 250 above the sphere's centre.
  double farthest = 0;
  for (const TElement* u : body->Lists[0])
    for (const TElement* v : body->Lists[0]) farthest = std::max(farthest, VertexDistance(*u->Coords, *v->Coords));
  EXPECT_NEAR(BodyDiameter(*body), farthest, 1e-9);
  EXPECT_NEAR(farthest, std::sqrt(250.0 * 250 + 100 * 100), 1e-9);
}
