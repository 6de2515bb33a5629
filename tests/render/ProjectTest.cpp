#include "render/Project.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "support/Fixtures.h"

namespace {

struct TProjectCase {
  std::string Name;
  int Dim;
  std::vector<double> Coords;
  std::vector<double> Position;
  double ScreenX, ScreenY;
};

void PrintTo(const TProjectCase& c, std::ostream* os) { *os << c.Name; }

class Projection : public testing::TestWithParam<TProjectCase> {};

TEST_P(Projection, GivesTheScreenPosition) {
  const TProjectCase& c = GetParam();
  TObj body;
  body.SetDim(c.Dim);
  TElement* v = NewVertex(c.Dim);
  for (int i = 0; i < MaxDim; ++i) v->Coords->X[i] = 99;  // Slots beyond Count must not leak in.
  for (std::size_t i = 0; i < c.Coords.size(); ++i) v->Coords->X[i] = c.Coords[i];
  body.Lists[0].Append(v);
  for (std::size_t i = 0; i < c.Position.size(); ++i) body.Position[i] = c.Position[i];
  Project(body, 2);
  ASSERT_TRUE(v->Screen);
  EXPECT_EQ(v->Screen->Count, 2);
  EXPECT_NEAR(v->Screen->X[0], c.ScreenX, 1e-9);
  EXPECT_NEAR(v->Screen->X[1], c.ScreenY, 1e-9);
  EXPECT_TRUE(HasScreenPosition(*v));
  EXPECT_EQ(v->Coords->Count, c.Dim);  // Coords are only read.
}

INSTANTIATE_TEST_SUITE_P(
    Project, Projection,
    testing::Values(TProjectCase{"Plane", 2, {3, -4}, {10, 20}, 13, 16},
                    TProjectCase{"SpaceHalvedAtEyeDistance", 3, {100, 50, 250}, {}, 50, 25},
                    TProjectCase{"SpaceWithPosition", 3, {100, 50, 200}, {0, 0, 50}, 50, 25},
                    // Axis 3 first halves (100, 100, 250) to (50, 50, 125); axis 2 then
                    // scales by 250 / 375.
                    TProjectCase{"FourDropsLastAxisFirst", 4, {100, 100, 250, 250}, {}, 100.0 / 3, 100.0 / 3},
                    TProjectCase{"FourWithZeroThirdAxis", 4, {100, 100, 0, 250}, {}, 50, 50},
                    TProjectCase{"BehindTheEyeIsMirrored", 3, {10, 20, -500}, {}, -10, -20},
                    TProjectCase{"LineBodyOnTheHorizontal", 1, {30}, {5}, 35, 0},
                    TProjectCase{"PointBodyAtTheCentre", 0, {}, {7, 8}, 0, 0}),
    [](const auto& info) { return info.param.Name; });

TEST(Project, AppliesTheViewMatrix) {
  auto square = MakeSquare();
  SetRotation(square->View, 0, 1, std::numbers::pi / 2);
  Project(*square, 2);
  // (100, 0) turns to (0, -100) under the row-vector convention.
  const TVector& s = *square->Lists[0][1]->Screen;
  EXPECT_NEAR(s.X[0], 0, 1e-9);
  EXPECT_NEAR(s.X[1], -100, 1e-9);
}

TEST(Project, RepeatsIdenticallyWithOneScreenPerVertex) {
  auto square = MakeSquare();
  square->Position[1] = 7;
  Project(*square, 2);
  std::vector<TVector> first;
  for (const TElement* v : square->Lists[0]) first.push_back(*v->Screen);
  Project(*square, 2);
  for (std::size_t i = 0; i < first.size(); ++i) {
    const TVector& s = *square->Lists[0][i]->Screen;
    EXPECT_EQ(s.Count, 2);
    EXPECT_EQ(s.X[0], first[i].X[0]);
    EXPECT_EQ(s.X[1], first[i].X[1]);
  }
  TObj empty;
  Project(empty, 2);  // Nothing to do.
}

// A dropped coordinate at the eye divides by zero: the vertex gets no usable
// position (and the rasteriser skips its edges), the others are unaffected.
TEST(Project, VertexAtTheEyeHasNoPosition) {
  TObj body;
  body.SetDim(4);
  TElement* atEyeLast = AddVertex(body, {10, 10, 0, -250});
  TElement* atEyeAfterFirstDrop = AddVertex(body, {10, 10, -500, 250});  // Axis 2 becomes -250.
  TElement* atEyeByPosition = AddVertex(body, {0, 0, 0, -200});
  TElement* fine = AddVertex(body, {10, 10, 0, 0});
  body.Position[3] = 0;
  Project(body, 2);
  EXPECT_FALSE(HasScreenPosition(*atEyeLast));
  EXPECT_FALSE(HasScreenPosition(*atEyeAfterFirstDrop));
  EXPECT_TRUE(HasScreenPosition(*atEyeByPosition));
  EXPECT_TRUE(HasScreenPosition(*fine));

  body.Position[3] = -50;  // Now the third vertex sits at the eye, and the first moves away.
  Project(body, 2);
  EXPECT_FALSE(HasScreenPosition(*atEyeByPosition));
  EXPECT_TRUE(HasScreenPosition(*atEyeLast));
  EXPECT_NEAR(atEyeLast->Screen->X[0], 10 * 250.0 / -50, 1e-9);
}

// Many vertices are projected side by side in blocks: each must come out bit
// for bit as the drop of its own turned coordinates, whatever its place in a
// block, and a vertex that cannot share a block (a coordinate that is not
// finite, another count of coordinates, one at the eye) as well.
class ProjectInBlocks : public testing::TestWithParam<int> {};

TEST_P(ProjectInBlocks, GivesEachVertexItsOwnDrop) {
  const int dim = GetParam();
  TObj body;
  body.SetDim(dim);
  std::mt19937_64 random(static_cast<uint64_t>(dim));
  std::uniform_real_distribution<double> coordinate(-150, 150);
  for (int i = 0; i < 203; ++i) {
    TElement* v = NewVertex(dim);
    for (int a = 0; a < dim; ++a) v->Coords->X[a] = coordinate(random);
    if (i == 17) v->Coords->X[dim - 1] = std::numeric_limits<double>::quiet_NaN();
    if (i == 40) v->Coords->X[0] = std::numeric_limits<double>::infinity();
    if (i == 90) v->Coords->Count = dim - 1;
    if (i == 130) v->Coords->X[dim - 1] = -250;  // At the eye once turned? Only without a turn.
    body.Lists[0].Append(v);
  }
  for (int a = 0; a < dim; ++a) body.Position[a] = coordinate(random) / 10;
  for (const bool turned : {false, true}) {
    if (turned) {
      SetRotation(body.View, 0, dim - 1, 0.3);
      TMatrix other;
      other.Dim = dim;
      SetIdentity(other);
      SetRotation(other, 1, dim - 2, -0.7);
      Multiply(body.View, other);
    }
    Project(body, 2);
    for (std::size_t i = 0; i < body.Lists[0].size(); ++i) {
      const TElement* v = body.Lists[0][i];
      TVector expected = *v->Coords;
      for (int a = 0; a < expected.Count; ++a) expected.X[a] += body.Position[a];
      ApplyMatrix(expected, body.View);
      PerspectiveDrop(expected, 2);
      if (!std::isfinite(expected.X[0]) || !std::isfinite(expected.X[1]))
        expected.X[0] = expected.X[1] = std::numeric_limits<double>::quiet_NaN();
      const TVector& s = *v->Screen;
      ASSERT_EQ(s.Count, 2) << i;
      for (int a = 0; a < 2; ++a) {
        if (std::isnan(expected.X[a])) {
          EXPECT_TRUE(std::isnan(s.X[a])) << "vertex " << i << " turned " << turned;
        } else {
          EXPECT_EQ(std::memcmp(&s.X[a], &expected.X[a], sizeof(double)), 0)
              << "vertex " << i << " turned " << turned << ": " << s.X[a] << " against " << expected.X[a];
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Project, ProjectInBlocks, testing::Range(3, MaxDim + 1));

}  // namespace
