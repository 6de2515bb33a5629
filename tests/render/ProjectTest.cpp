#include "render/Project.h"

#include <cmath>
#include <numbers>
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

}  // namespace
