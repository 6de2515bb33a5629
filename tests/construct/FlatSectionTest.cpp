#include "construct/FlatSection.h"
#include "construct/LiveCut.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "construct/Section.h"
#include "geometry/Matrix.h"
#include "support/Fixtures.h"
#include "support/SimplifyReference.h"
#include "support/TurnBody.h"

namespace {

// Cuts body down to every lower dimension through the flat cuts, the first
// level by live (which may have cut the body before) and each further level
// from the one before, and holds each level, made into a body, to what
// SectionInto gives for that dimension.
::testing::AssertionResult FlatCutsMatch(TObj& body, TLiveCut& live) {
  TFlatBody levels[2];
  if (!live.Cut(body, levels[0])) return ::testing::AssertionFailure() << "the body was not indexed";
  TCutScratch scratch;
  for (int dimension = body.GetDim() - 1, level = 0; dimension >= 0; --dimension, level ^= 1) {
    std::unique_ptr<TObj> expected;
    SectionInto(body, expected, dimension);
    const std::string difference = CompareBodies(*MakeBody(levels[level]), *expected, TVectorCompare::CoordinatesOnly);
    if (!difference.empty()) return ::testing::AssertionFailure() << "dimension " << dimension << ": " << difference;
    if (dimension > 0) CutFlat(levels[level], levels[level ^ 1], scratch);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult FlatCutsMatch(TObj& body) {
  TLiveCut live;
  return FlatCutsMatch(body, live);
}

enum class TSectionPose {
  AsGenerated,   // Equators and faces on the cutting hyperplanes.
  Turned,        // General position, shifted along the last axis.
  QuarterTurns,  // Turned by quarter and eighth turns: rounding noise where vertices line up.
  OnAVertex,     // Turned, then shifted so that one vertex lies exactly on the hyperplane.
};

struct TFlatCase {
  TBodyKind Kind;
  int N;
  int Detail;
  TSectionPose Pose;
};

void PrintTo(const TFlatCase& c, std::ostream* out) {
  *out << FindBodyKind(c.Kind)->Name << " of " << c.N << " dimensions, detail " << c.Detail << ", pose "
       << static_cast<int>(c.Pose);
}

std::vector<TFlatCase> FlatCases() {
  std::vector<TFlatCase> cases;
  using enum TBodyKind;
  for (TSectionPose pose : {TSectionPose::AsGenerated, TSectionPose::Turned, TSectionPose::QuarterTurns, TSectionPose::OnAVertex}) {
    for (TBodyKind kind : {Cube, Sphere, Simplex})
      for (int n = 1; n <= 6; ++n) cases.push_back({kind, n, n <= 4 ? 8 : 4, pose});
    for (TBodyKind kind : {Cylinder, Cone, Toroid})
      for (int n = 3; n <= 5; ++n) cases.push_back({kind, n, n <= 4 ? 8 : 4, pose});
  }
  return cases;
}

class FlatSection : public ::testing::TestWithParam<TFlatCase> {};

// The flat cut, level after level, gives what SectionInto gives, element for
// element and bit for bit, in general position and wherever vertices, edges
// or faces lie on the hyperplane.
TEST_P(FlatSection, GivesWhatSectionIntoGives) {
  const TFlatCase& c = GetParam();
  TObj body;
  TBodyParams params;
  params.Kind = c.Kind;
  params.Dimensions = c.N;
  params.Detail = c.Detail;
  GenerateBody(body, params);
  const int n = c.N;
  switch (c.Pose) {
    case TSectionPose::AsGenerated: break;
    case TSectionPose::Turned:
      for (int i = 0; i + 1 < n; ++i) TurnBody(body, i, n - 1, 0.37 + 0.23 * i);
      body.Position[n - 1] = 3.3;
      break;
    case TSectionPose::QuarterTurns:
      for (int i = 0; i + 1 < n; ++i) TurnBody(body, i, n - 1, (i % 2 ? 0.25 : 0.5) * std::numbers::pi);
      break;
    case TSectionPose::OnAVertex:
      for (int i = 0; i + 1 < n; ++i) TurnBody(body, i, n - 1, 0.37 + 0.23 * i);
      if (!body.Lists[0].empty()) body.Position[n - 1] = -body.Lists[0][body.Lists[0].size() / 3]->Coords->X[n - 1];
      break;
  }
  EXPECT_TRUE(FlatCutsMatch(body));
}

INSTANTIATE_TEST_SUITE_P(Generated, FlatSection, ::testing::ValuesIn(FlatCases()));

// One live cut followed through random turns and shifts: small and large
// turns in any plane, quarter turns (which bring vertices back onto the
// hyperplane up to rounding), shifts along the last axis, and shifts that put
// a vertex exactly on the hyperplane. After every step each level is what
// SectionInto gives.
TEST(FlatSection, FollowsTurnsAndShiftsFromCutToCut) {
  std::mt19937 random(1215);
  using enum TBodyKind;
  for (const auto& [kind, n] : {std::pair{Sphere, 4}, std::pair{Cube, 4}, std::pair{Simplex, 5},
                                std::pair{Toroid, 4}, std::pair{Sphere, 2}}) {
    TObj body;
    GenerateBody(body, {kind, n, 100, 8});
    TLiveCut live;
    for (int step = 0; step < 40; ++step) {
      const int a = std::uniform_int_distribution<int>(0, n - 1)(random);
      const int b = (a + std::uniform_int_distribution<int>(1, n - 1)(random)) % n;
      switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0: TurnBody(body, a, b, std::uniform_real_distribution<double>(-0.05, 0.05)(random)); break;
        case 1: TurnBody(body, a, b, std::uniform_real_distribution<double>(-3, 3)(random)); break;
        case 2: TurnBody(body, a, b, std::numbers::pi / 2); break;
        case 3: body.Position[n - 1] += std::uniform_real_distribution<double>(-20, 20)(random); break;
        case 4: {
          const std::size_t v = std::uniform_int_distribution<std::size_t>(0, body.Lists[0].size() - 1)(random);
          body.Position[n - 1] = -body.Lists[0][v]->Coords->X[n - 1];
          break;
        }
      }
      ASSERT_TRUE(FlatCutsMatch(body, live)) << FindBodyKind(kind)->Name << " " << n << ", step " << step;
    }
  }
}

// Spheres as generated keep much of their equator on the hyperplane through
// turns in a plane of the last axis, and all of it through turns off that
// axis: from cut to cut most crossing cells keep the pieces they found in
// the hyperplane, while those near the vertices that left it or came back
// must find theirs again. Each step is held to SectionInto.
TEST(FlatSection, FollowsTheEquatorFromCutToCut) {
  std::mt19937 random(1216);
  for (const auto& [n, detail] : {std::pair{4, 8}, std::pair{5, 4}}) {
    TObj body;
    TBodyParams params;
    params.Kind = TBodyKind::Sphere;
    params.Dimensions = n;
    params.Detail = detail;
    GenerateBody(body, params);
    TLiveCut live;
    for (int step = 0; step < 24; ++step) {
      const int a = std::uniform_int_distribution<int>(0, n - 2)(random);
      switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0: TurnBody(body, a, (a + 1) % (n - 1), std::uniform_real_distribution<double>(-0.5, 0.5)(random)); break;
        case 1: TurnBody(body, a, n - 1, std::uniform_real_distribution<double>(-0.2, 0.2)(random)); break;
        case 2: TurnBody(body, a, n - 1, std::numbers::pi / 2); break;
        case 3: body.Position[n - 1] = step % 2 ? 0 : 1e-3; break;
      }
      ASSERT_TRUE(FlatCutsMatch(body, live)) << "sphere " << n << ", step " << step;
    }
  }
}

// Whether two sections in flat form are the same array for array, the
// coordinates to the bit.
::testing::AssertionResult SameFlat(const TFlatBody& a, const TFlatBody& b) {
  if (a.Dim != b.Dim) return ::testing::AssertionFailure() << "dimension " << a.Dim << " against " << b.Dim;
  if (a.Coords.size() != b.Coords.size() ||
      (!a.Coords.empty() && std::memcmp(a.Coords.data(), b.Coords.data(), a.Coords.size() * sizeof(double)) != 0))
    return ::testing::AssertionFailure() << "coordinates differ";
  if (a.Colors != b.Colors || a.Marks != b.Marks || a.Saved != b.Saved)
    return ::testing::AssertionFailure() << "colours, marks or Saved links differ";
  for (int k = 0; k <= MaxDim; ++k)
    if (a.Incidence.Offsets[k] != b.Incidence.Offsets[k] || a.Incidence.Bounds[k] != b.Incidence.Bounds[k])
      return ::testing::AssertionFailure() << "elements of dimension " << k << " differ";
  return ::testing::AssertionSuccess();
}

// The section that the document keeps from tick to tick is cut into again:
// turns off the cut axis and shifts along other axes keep every mark, and
// then only its vertices are written again. After every step it must be the
// very section a fresh cut gives, array for array, also when the section was
// cleared or cut into by something else in between, and the turns that do
// move marks (on the cut axis) come between.
TEST(FlatSection, KeepsItsSectionThroughTurnsOffTheCutAxis) {
  std::mt19937 random(1217);
  using enum TBodyKind;
  for (const auto& [kind, n] : {std::pair{Sphere, 4}, std::pair{Cube, 5}, std::pair{Toroid, 4}, std::pair{Sphere, 3}}) {
    TObj body;
    GenerateBody(body, {kind, n, 100, 8});
    TurnBody(body, 0, n - 1, 0.3);
    TLiveCut live;
    TFlatBody section;
    for (int step = 0; step < 30; ++step) {
      const int a = std::uniform_int_distribution<int>(0, n - 2)(random);
      const int b = (a + 1) % (n - 1);
      switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
        case 1: TurnBody(body, a, b, std::uniform_real_distribution<double>(-0.5, 0.5)(random)); break;
        case 2: body.Position[a] += std::uniform_real_distribution<double>(-20, 20)(random); break;
        case 3: TurnBody(body, a, n - 1, std::uniform_real_distribution<double>(-0.2, 0.2)(random)); break;
        case 4: section.Clear(); break;
        case 5: {
          TFlatBody other;
          TLiveCut otherCut;
          otherCut.Cut(body, other);
          if (!other.Coords.empty()) other.Coords[0] += 1;  // Same shape, other coordinates.
          section = other;
          break;
        }
      }
      ASSERT_TRUE(live.Cut(body, section));
      TFlatBody fresh;
      TLiveCut freshCut;
      ASSERT_TRUE(freshCut.Cut(body, fresh));
      ASSERT_TRUE(SameFlat(section, fresh)) << FindBodyKind(kind)->Name << " " << n << ", step " << step;
      ASSERT_TRUE(section.Screen.empty()) << "a recut section must be projected again";
    }
  }
}

// A body whose lists change size or whose vertices are replaced is indexed
// anew, without a word from outside; after Forget, one changed in place too.
TEST(FlatSection, IndexesAChangedBodyAfresh) {
  TObj body;
  TBodyParams params;
  params.Kind = TBodyKind::Cube;
  params.Dimensions = 3;
  GenerateBody(body, params);
  TurnBody(body, 0, 2, 0.3);
  TLiveCut live;
  ASSERT_TRUE(FlatCutsMatch(body, live));
  Extrude(body, 30);
  TurnBody(body, 1, 3, 0.4);
  EXPECT_TRUE(FlatCutsMatch(body, live));
  // The same counts and vertices, one edge turned round and one face's
  // boundary reversed.
  std::swap(body.Lists[1][0]->Bounds[0], body.Lists[1][0]->Bounds[1]);
  std::reverse(body.Lists[2][1]->Bounds.begin(), body.Lists[2][1]->Bounds.end());
  live.Forget();
  EXPECT_TRUE(FlatCutsMatch(body, live));
}

// A U-shaped prism cut across both legs: its non-convex faces cross the
// hyperplane twice, so the first section has edges of four ends, which the
// second cut reads by their first two, as Section does.
TEST(FlatSection, FollowsSectionThroughEdgesOfMoreThanTwoEnds) {
  TObj body;
  body.SetDim(2);
  const double u[][2] = {{0, 0}, {90, 0}, {90, 90}, {60, 90}, {60, 30}, {30, 30}, {30, 90}, {0, 90}};
  TElement* corners[8];
  for (int i = 0; i < 8; ++i) corners[i] = AddVertex(body, {u[i][0], u[i][1]});
  TElement* sides[8];
  for (int i = 0; i < 8; ++i) sides[i] = AddCell(body, 1, {corners[i], corners[(i + 1) % 8]});
  TElement* face = AddCell(body, 2, {});
  face->Bounds.assign(sides, sides + 8);
  Extrude(body, 40);
  TurnBody(body, 1, 2, std::numbers::pi / 2);
  body.Position[2] = 60.5;
  TurnBody(body, 0, 1, 0.3);
  TLiveCut live;
  TFlatBody first;
  ASSERT_TRUE(live.Cut(body, first));
  bool wide = false;
  for (std::size_t e = 0; e < first.Incidence.Count(1); ++e)
    wide = wide || first.Incidence.Offsets[1][e + 1] - first.Incidence.Offsets[1][e] > 2;
  EXPECT_TRUE(wide);
  EXPECT_TRUE(FlatCutsMatch(body));
}

// Bodies that the file format can hold and the check refuses, as long as
// every boundary entry is an element of the list below: an edge of one end
// and one of three, a face without a boundary, a face whose edges are apart
// (one below the hyperplane and one above), a vertex at NaN, a vertex whose
// Count is not the body's dimension.
TEST(FlatSection, FollowsSectionOnInconsistentBodies) {
  TObj body;
  body.SetDim(3);
  TElement* a = AddVertex(body, {0, 0, -10});
  TElement* b = AddVertex(body, {10, 0, 10});
  TElement* c = AddVertex(body, {0, 10, 0});
  TElement* d = AddVertex(body, {5, 5, -3});
  TElement* e = AddVertex(body, {7, 1, 4});
  TElement* f = AddVertex(body, {std::numeric_limits<double>::quiet_NaN(), 1, 2});
  TElement* g = AddVertex(body, {3, 3});
  g->Coords->X[2] = -1;
  TElement* ab = AddCell(body, 1, {a, b});
  TElement* bc = AddCell(body, 1, {b, c, d});
  TElement* ca = AddCell(body, 1, {c, a});
  TElement* single = AddCell(body, 1, {d});
  TElement* de = AddCell(body, 1, {d, e});
  TElement* fa = AddCell(body, 1, {f, a});
  TElement* ge = AddCell(body, 1, {g, e});
  TElement* aa = AddCell(body, 1, {a, a});
  TElement* cc = AddCell(body, 1, {c, c});
  TElement* triangle = AddCell(body, 2, {ab, bc, ca});
  TElement* empty = AddCell(body, 2, {});
  TElement* apart = AddCell(body, 2, {aa, de, single});
  TElement* odd = AddCell(body, 2, {fa, ge, de, cc, bc});
  AddCell(body, 3, {triangle, empty, apart, odd, triangle});
  AddCell(body, 3, {});
  EXPECT_TRUE(FlatCutsMatch(body));
  for (double position : {0.0, 3.0, -4.0, 10.0})
    for (int axis = 0; axis < 2; ++axis) {
      TurnBody(body, axis, 2, 0.5);
      body.Position[2] = position;
      EXPECT_TRUE(FlatCutsMatch(body)) << position << " " << axis;
    }
}

// Random bodies of small cells over a handful of vertices on a grid, so that
// many lie on the hyperplane: edges, faces and solids made of random boundary
// entries, repeated entries included.
TEST(FlatSection, FollowsSectionOnRandomComplexes) {
  std::mt19937 random(13);
  for (int trial = 0; trial < 200; ++trial) {
    TObj body;
    const int n = std::uniform_int_distribution<int>(1, 4)(random);
    body.SetDim(n);
    auto pick = [&random](std::size_t count) {
      return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    for (int v = 0; v < 8; ++v) {
      TElement* vertex = NewVertex(n);
      for (int i = 0; i < n; ++i) vertex->Coords->X[i] = std::uniform_int_distribution<int>(-2, 2)(random);
      body.Lists[0].Append(vertex);
    }
    for (int k = 1; k <= n; ++k)
      for (int e = 0; e < 10; ++e) {
        TElement* cell = NewCell(k);
        const int entries = std::uniform_int_distribution<int>(0, k == 1 ? 3 : 5)(random);
        for (int j = 0; j < entries; ++j) cell->Bounds.push_back(body.Lists[k - 1][pick(body.Lists[k - 1].size())]);
        body.Lists[k].Append(cell);
      }
    ASSERT_TRUE(FlatCutsMatch(body)) << "trial " << trial;
  }
}

struct TRefusedIndex {
  const char* Name;
  std::function<void(TObj&)> Break;
};

class IndexRefusal : public ::testing::TestWithParam<TRefusedIndex> {};

// The index form holds only bodies whose boundary entries are elements of the
// list below (the cut through elements copes with the others).
TEST_P(IndexRefusal, RefusesABodyItCannotHold) {
  auto body = MakeSquare();
  TBodyIndex index;
  ASSERT_TRUE(IndexBody(*body, index));
  GetParam().Break(*body);
  EXPECT_FALSE(IndexBody(*body, index));
}

INSTANTIATE_TEST_SUITE_P(
    FlatSection, IndexRefusal,
    ::testing::Values(
        TRefusedIndex{"NilEntry", [](TObj& b) { b.Lists[2][0]->Bounds[1] = nullptr; }},
        TRefusedIndex{"EntryTwoListsDown", [](TObj& b) { b.Lists[2][0]->Bounds[1] = b.Lists[0][0]; }},
        TRefusedIndex{"EntryOfAnotherBody",
                      [](TObj& b) {
                        static auto other = MakeSquare();
                        b.Lists[2][0]->Bounds[0] = other->Lists[1][0];
                      }},
        TRefusedIndex{"VertexWithoutCoordinates", [](TObj& b) { b.Lists[0][2]->Coords.reset(); }},
        TRefusedIndex{"ElementOfAnotherDimension", [](TObj& b) { b.Lists[1][3]->Dim = 2; }},
        TRefusedIndex{"NilElement", [](TObj& b) { b.Lists[1].Append(nullptr); }},
        TRefusedIndex{"PointBody", [](TObj& b) { b.SetDim(0); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
