// The classes of a body's faces: orbits where the construction knows them
// (faces of one orbit are congruent), else the number of edges.

#include "render/FaceClasses.h"

#include <numbers>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "construct/Wythoff.h"
#include "model/Body.h"

namespace {

// (edges, ordinal, count) of each class, in the classes' order.
std::vector<std::tuple<std::size_t, int, std::size_t>> Summary(const TFaceClasses& classes) {
  std::vector<std::tuple<std::size_t, int, std::size_t>> summary;
  for (const TFaceClass& c : classes.List) summary.emplace_back(c.Edges, c.Ordinal, c.Count);
  return summary;
}

}  // namespace

// The small rhombicuboctahedron has squares of two orbits: the six that face
// the axes and the twelve between them; its eight triangles are a third.
TEST(FaceClasses, TellTheOrbitsOfAUniformPolytopeApart) {
  TObj body;
  CreateWythoff(body, "x4o3x", 100);
  const TFaceClasses classes = FaceClassesOf(body);
  EXPECT_TRUE(classes.ByOrbit);
  std::multiset<std::tuple<std::size_t, int, std::size_t>> found;
  for (const auto& entry : Summary(classes)) found.insert(entry);
  const std::multiset<std::tuple<std::size_t, int, std::size_t>> expected{{3, 0, 8}, {4, 1, 6}, {4, 2, 12}};
  EXPECT_EQ(found, expected);
  // The colours of the classes differ.
  std::set<std::tuple<int, int, int>> colours;
  for (const TFaceClass& c : classes.List) colours.emplace(c.Red, c.Green, c.Blue);
  EXPECT_EQ(colours.size(), classes.List.size());

  // The truncated tesseract: 64 triangles and 24 octagons.
  TObj tesseract;
  CreateWythoff(tesseract, "x4x3o3o", 100);
  std::multiset<std::tuple<std::size_t, int, std::size_t>> truncated;
  for (const auto& entry : Summary(FaceClassesOf(tesseract))) truncated.insert(entry);
  EXPECT_EQ(truncated, (std::multiset<std::tuple<std::size_t, int, std::size_t>>{{3, 0, 64}, {8, 0, 24}}));
}

// Turning and copying keep the orbits; a prism, which makes new faces, leaves
// the body classed by edges.
TEST(FaceClasses, KeepTheOrbitsUntilTheStructureChanges) {
  TObj body;
  CreateWythoff(body, "x4o3x", 100);
  TMatrix turn;
  turn.Dim = 3;
  SetRotation(turn, 0, 2, std::numbers::pi / 5);
  body.Transform(turn);
  TObj copy;
  body.CopyTo(copy);
  EXPECT_EQ(Summary(FaceClassesOf(copy)), Summary(FaceClassesOf(body)));
  EXPECT_TRUE(FaceClassesOf(copy).ByOrbit);

  Extrude(body, 50);
  const TFaceClasses raised = FaceClassesOf(body);
  EXPECT_FALSE(raised.ByOrbit);
  // Two copies of each face, and a square on each of the 48 edges.
  EXPECT_EQ(Summary(raised), (std::vector<std::tuple<std::size_t, int, std::size_t>>{{3, 0, 16}, {4, 0, 36 + 48}}));
}

TEST(FaceClasses, CountTheEdgesOfAnyOtherBody) {
  TObj cube;
  GenerateBody(cube, {TBodyKind::Cube, 4, 100, 16});
  const TFaceClasses classes = FaceClassesOf(cube);
  EXPECT_FALSE(classes.ByOrbit);
  EXPECT_EQ(Summary(classes), (std::vector<std::tuple<std::size_t, int, std::size_t>>{{4, 0, 24}}));
  EXPECT_EQ(classes.IndexOf(4), 0);
  EXPECT_EQ(classes.IndexOf(3), -1);

  TObj segment;
  GenerateBody(segment, {TBodyKind::Cube, 1, 100, 16});
  EXPECT_TRUE(FaceClassesOf(segment).List.empty());
}
