#include "construct/Section.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "model/Errors.h"
#include "support/ConstructChecks.h"
#include "support/Fixtures.h"
#include "support/SectionReference.h"
#include "support/SimplifyReference.h"
#include "support/SmallBodies.h"

namespace {

// The n-cube [-h, h]^n, built as repeated prisms from a point: each element e
// of the body so far gives a copy on the low side, a copy on the high side,
// and a side element bounded by the two copies and then by the sides of e's
// boundary.
std::unique_ptr<TObj> MakeCube(int n, double h) {
  auto body = MakePoint();
  for (int axis = 0; axis < n; ++axis) {
    auto next = std::make_unique<TObj>();
    next->SetDim(axis + 1);
    std::unordered_map<const TElement*, TElement*> low, high, side;
    for (int k = 0; k <= axis; ++k) {
      for (TElement* e : body->Lists[k]) {
        TElement* copies[2];
        for (int c = 0; c < 2; ++c) {
          TElement* copy;
          if (k == 0) {
            copy = NewVertex(axis + 1);
            for (int i = 0; i < axis; ++i) copy->Coords->X[i] = e->Coords->X[i];
            copy->Coords->X[axis] = c == 0 ? -h : h;
          } else {
            copy = NewCell(k);
            for (TElement* b : e->Bounds) copy->Bounds.push_back(c == 0 ? low[b] : high[b]);
          }
          next->Lists[k].Append(copy);
          copies[c] = copy;
        }
        low[e] = copies[0];
        high[e] = copies[1];
        TElement* s = NewCell(k + 1);
        s->Bounds = {copies[0], copies[1]};
        for (TElement* b : e->Bounds) s->Bounds.push_back(side[b]);
        next->Lists[k + 1].Append(s);
        side[e] = s;
      }
    }
    body = std::move(next);
  }
  return body;
}

std::unique_ptr<TObj> Cut(std::unique_ptr<TObj> body, int dimension) {
  std::unique_ptr<TObj> target;
  SectionInto(*body, target, dimension);
  return target;
}

void ExpectNewBodyFrame(const TObj& body) {
  for (double p : body.Position) EXPECT_EQ(p, 0.0);
  TMatrix identity;
  SetIdentity(identity);
  for (int i = 0; i <= MaxDim; ++i)
    for (int j = 0; j <= MaxDim; ++j) EXPECT_EQ(body.View.M[i][j], identity.M[i][j]);
}

struct TCubeCut {
  double Position2;
  std::vector<std::size_t> Counts;
  bool InPlane;  // The section is a face of the cube lying in the hyperplane.
};

void PrintTo(const TCubeCut& cut, std::ostream* out) { *out << "Position[2] = " << cut.Position2; }

class CubeSection : public ::testing::TestWithParam<TCubeCut> {};

TEST_P(CubeSection, GivesTheSquareTheFaceInThePlaneOrNothing) {
  const TCubeCut& cut = GetParam();
  auto cube = MakeCube(3, 50);
  // Only the last axis of Position takes part; the others must not move the cut points.
  cube->Position[0] = 7;
  cube->Position[1] = -3;
  cube->Position[2] = cut.Position2;
  auto section = Section(std::move(cube));
  EXPECT_EQ(cube, nullptr);
  ASSERT_EQ(section->GetDim(), 2);
  EXPECT_EQ(Counts(*section), cut.Counts);
  EXPECT_NO_THROW(section->Check());
  ExpectNewBodyFrame(*section);
  for (const TElement* v : section->Lists[0]) {
    EXPECT_EQ(std::fabs(v->Coords->X[0]), 50);
    EXPECT_EQ(std::fabs(v->Coords->X[1]), 50);
    EXPECT_EQ(v->Mark, cut.InPlane ? 7 : 0);
  }
  // Every vertex of the square is shared by its two edges, whether it copies
  // a corner of the cube or is cut from a vertical edge.
  std::unordered_set<const TElement*> ends;
  for (const TElement* e : section->Lists[1]) ends.insert(e->Bounds.begin(), e->Bounds.end());
  EXPECT_EQ(ends.size(), section->Lists[0].size());
}

INSTANTIATE_TEST_SUITE_P(Positions, CubeSection,
                         ::testing::Values(TCubeCut{0, {4, 4, 1}, false}, TCubeCut{49.5, {4, 4, 1}, false},
                                           TCubeCut{50, {4, 4, 1}, true}, TCubeCut{-50, {4, 4, 1}, true},
                                           TCubeCut{50.5, {0, 0, 0}, false}));

// A square standing on a corner, its left and right corners on the cutting
// line (b is moved off it by Offset): every edge has one end on the line or
// near it.
std::unique_ptr<TObj> Diamond(double offset) {
  auto diamond = std::make_unique<TObj>();
  diamond->SetDim(2);
  TElement* a = AddVertex(*diamond, {0, -50});
  TElement* b = AddVertex(*diamond, {50, offset});
  TElement* c = AddVertex(*diamond, {0, 50});
  TElement* d = AddVertex(*diamond, {-50, 0});
  AddCell(*diamond, 2,
          {AddCell(*diamond, 1, {a, b}), AddCell(*diamond, 1, {b, c}), AddCell(*diamond, 1, {c, d}),
           AddCell(*diamond, 1, {d, a})});
  return diamond;
}

TEST(Section, SquareOnACornerCutsIntoItsDiagonal) {
  auto section = Section(Diamond(0));
  ASSERT_EQ(section->GetDim(), 1);
  ASSERT_TRUE(CheckedWithCounts(*section, {2, 1}));
  EXPECT_EQ(section->Lists[0][0]->Coords->X[0], 50);
  EXPECT_EQ(section->Lists[0][1]->Coords->X[0], -50);
  EXPECT_EQ(section->Lists[1][0]->Bounds[0], section->Lists[0][0]);
  EXPECT_EQ(section->Lists[1][0]->Bounds[1], section->Lists[0][1]);
}

struct TNearCut {
  double Offset;     // Of the corner b from the cutting line.
  double Position0;  // A Position on another axis widens the tolerance as well.
  std::size_t Copies;
};

void PrintTo(const TNearCut& cut, std::ostream* out) {
  *out << "offset " << cut.Offset << ", Position[0] " << cut.Position0;
}

class NearTheHyperplane : public ::testing::TestWithParam<TNearCut> {};

// The diamond's largest coordinate is 50, so the tolerance is 5e-8 unless a
// larger Position widens it. A corner within it is copied; one beyond it is
// off the line, and its edge to the corner below crosses close to it. Either
// way the section is a diagonal.
TEST_P(NearTheHyperplane, AVertexWithinTheToleranceIsOnIt) {
  auto diamond = Diamond(GetParam().Offset);
  diamond->Position[0] = GetParam().Position0;
  auto section = Section(std::move(diamond));
  ASSERT_TRUE(CheckedWithCounts(*section, {2, 1}));
  std::size_t copies = 0;
  for (const TElement* v : section->Lists[0]) copies += v->Mark == 7;
  EXPECT_EQ(copies, GetParam().Copies);
  for (const TElement* v : section->Lists[0]) EXPECT_NEAR(std::fabs(v->Coords->X[0]), 50, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Offsets, NearTheHyperplane,
                         ::testing::Values(TNearCut{6e-17, 0, 2}, TNearCut{-7e-15, 0, 2}, TNearCut{4.9e-8, 0, 2},
                                           TNearCut{-4.9e-8, 0, 2}, TNearCut{5.1e-8, 0, 1},
                                           TNearCut{-5.1e-8, 0, 1}, TNearCut{1e-3, 0, 1},
                                           TNearCut{5.1e-8, -1000, 2}, TNearCut{1.1e-6, 1000, 1}));

TEST(Section, CrossingVertexInterpolatesFromTheEndBelowAndTakesTheFirstEndsColour) {
  auto body = std::make_unique<TObj>();
  body->SetDim(2);
  TElement* above = AddVertex(*body, {20, 30});
  TElement* below = AddVertex(*body, {0, -10});
  const std::array<uint8_t, 4> colour = {10, 20, 30, 0};
  above->Color = colour;
  below->Color = {99, 99, 99, 0};
  AddCell(*body, 1, {above, below});
  body->Position[1] = 5;  // The hyperplane is y = -5: t = 5 / 40 from the end below.
  auto section = Section(std::move(body));
  ASSERT_EQ(Counts(*section), (std::vector<std::size_t>{1, 0}));
  const TElement* v = section->Lists[0][0];
  EXPECT_EQ(v->Coords->Count, 1);
  EXPECT_DOUBLE_EQ(v->Coords->X[0], 2.5);
  EXPECT_EQ(v->Color, colour);
  EXPECT_EQ(v->Mark, 0);
}

TEST(SectionInto, FourCubeDownToThreeAndTwoDimensions) {
  struct TCase {
    int Dimension;
    std::vector<std::size_t> Counts;
  };
  for (const TCase& c : {TCase{3, {8, 12, 6, 1}}, TCase{2, {4, 4, 1}}}) {
    auto section = Cut(MakeCube(4, 50), c.Dimension);
    ASSERT_EQ(section->GetDim(), c.Dimension);
    EXPECT_EQ(Counts(*section), c.Counts);
    EXPECT_NO_THROW(section->Check());
    ExpectNewBodyFrame(*section);
  }
}

TEST(SectionInto, SegmentCutsToAPointBody) {
  auto segment = std::make_unique<TObj>();
  segment->SetDim(1);
  TElement* a = AddVertex(*segment, {-10});
  AddCell(*segment, 1, {a, AddVertex(*segment, {30})});
  const std::array<uint8_t, 4> colour = {1, 2, 3, 0};
  a->Color = colour;
  auto point = Cut(std::move(segment), 0);
  ASSERT_EQ(point->GetDim(), 0);
  ASSERT_EQ(Counts(*point), (std::vector<std::size_t>{1}));
  EXPECT_EQ(point->Lists[0][0]->Coords->Count, 0);
  EXPECT_EQ(point->Lists[0][0]->Color, colour);
  EXPECT_NO_THROW(point->Check());
}

// A source with everything that a cut must carry over: turned so that edges
// cross at odd places, shifted on its last axis, coloured, with Saved links
// and stale marks.
std::unique_ptr<TObj> TurnedFourCube(double lastPosition) {
  auto cube = MakeCube(4, 50);
  TMatrix turn;
  turn.Dim = 4;
  SetRotation(turn, 1, 3, 0.3);
  cube->Transform(turn);
  cube->Position[0] = 11;
  cube->Position[3] = lastPosition;
  uint8_t shade = 0;
  for (auto& list : cube->Lists)
    for (TElement* e : list) {
      e->Color = {shade, static_cast<uint8_t>(shade * 3), 7, 0};
      e->Mark = shade % 8;
      e->Saved = e;
      ++shade;
    }
  return cube;
}

TEST(SectionInto, GivesExactlyWhatCuttingACopyGives) {
  // Position 0 cuts the turned cube obliquely; 50 on an unturned cube puts a
  // whole 3-face in the hyperplane, so in-plane copies are carried down too.
  for (double position : {0.0, 50.0}) {
    for (int dimension : {3, 2, 1, 0}) {
      auto source = position == 0 ? TurnedFourCube(position) : MakeCube(4, 50);
      source->Position[3] = position;
      auto copy = std::make_unique<TObj>();
      source->CopyTo(*copy);
      while (dimension < copy->GetDim()) copy = Section(std::move(copy));

      std::unique_ptr<TObj> target = std::make_unique<TObj>();
      SectionInto(*source, target, dimension);
      EXPECT_EQ(CompareBodies(*target, *copy), "") << "position " << position << ", dimension " << dimension;
    }
  }
}

TEST(SectionInto, AtOrAboveTheSourcesDimensionIsAnExactCopy) {
  auto source = TurnedFourCube(12.5);
  auto expected = std::make_unique<TObj>();
  source->CopyTo(*expected);
  for (int dimension : {4, 7, 10, 1000}) {
    // The target held a body with elements in a list above the source's
    // dimension: none of it may survive.
    auto target = MakeCube(5, 1);
    SectionInto(*source, target, dimension);
    EXPECT_EQ(CompareBodies(*target, *expected), "") << dimension;
    EXPECT_EQ(target->Position[3], 12.5);
  }
}

TEST(SectionInto, RefusesANegativeDimensionAndLeavesTheTarget) {
  auto source = MakeCube(2, 50);
  auto target = MakeSquare();
  const TObj* held = target.get();
  EXPECT_THROW(SectionInto(*source, target, -1), TRefusedError);
  EXPECT_EQ(target.get(), held);
  EXPECT_EQ(Counts(*target), (std::vector<std::size_t>{4, 4, 1}));
}

TEST(Section, RefusesABodyWithoutALastAxisAndGivesItBack) {
  auto point = MakePoint();
  EXPECT_THROW(Section(std::move(point)), TRefusedError);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(Counts(*point), (std::vector<std::size_t>{1}));

  auto tooHigh = MakeCube(2, 50);
  tooHigh->SetDim(MaxDim + 1);
  std::unique_ptr<TObj> target;
  EXPECT_THROW(SectionInto(*tooHigh, target, 1), TRefusedError);
  EXPECT_EQ(target, nullptr);
}

TEST(SectionInto, SectionCanReplaceItsOwnSource) {
  auto body = MakeCube(3, 50);
  TObj* source = body.get();
  SectionInto(*source, body, 2);
  EXPECT_EQ(Counts(*body), (std::vector<std::size_t>{4, 4, 1}));
}

// Bodies that break the contract are cut without a crash; what cannot be cut
// is passed over.
TEST(Section, SkipsWhatCannotBeCut) {
  auto body = MakeCube(3, 50);
  TElement* v = body->Lists[0][0];
  TElement* w = body->Lists[0][7];
  TElement* edge = body->Lists[1][0];
  AddCell(*body, 1, {v});                  // One end only.
  AddCell(*body, 1, {nullptr, w});         // A nil end.
  AddCell(*body, 1, {edge, edge});         // Ends that are not vertices.
  AddCell(*body, 1, {});                   // No ends.
  AddCell(*body, 2, {nullptr, nullptr});   // Only nil entries.
  TElement* face = body->Lists[2][2];
  AddCell(*body, 3, {face, nullptr, v});   // A vertex where a face belongs.
  // A Twin that points at a freed copy, on a vertex listed by a face.
  {
    TObj scratch;
    body->CopyTo(scratch);
  }
  AddCell(*body, 2, {v, v, v, v});
  // Faces that list the face before them again and again: each one's section
  // is a dimension higher, until there is no list to hold it.
  TElement* previous = body->Lists[2][2];
  for (int i = 0; i < 12; ++i) {
    TElement* f = AddCell(*body, 2, {});
    f->Bounds.assign(12, previous);
    previous = f;
  }

  auto section = Section(std::move(body));
  EXPECT_EQ(section->GetDim(), 2);
  EXPECT_EQ(section->Lists[0].size(), 4u);
  EXPECT_EQ(section->Lists[1].size(), 4u);
  EXPECT_EQ(section->Lists[2].size(), 2u);  // The cube's square and the first of the chain.
  for (int k = 0; k <= MaxDim; ++k)
    for (const TElement* e : section->Lists[k]) EXPECT_EQ(e->Dim, k);
  // The chain's higher sections have no place in a body of dimension 2.
  for (int k = 3; k <= MaxDim; ++k) EXPECT_TRUE(section->Lists[k].empty()) << k;
}

// A face lying wholly in the hyperplane keeps its dimension, which a section
// of a flat square (all of it on the cutting line) cannot hold. The face was
// once put in the list above the section's dimension, where Simplify did not
// reach it: after Simplify had freed the merged edges it still listed them,
// and a prism of the section then built on freed memory.
TEST(Section, AFlatBodyInTheHyperplaneLeavesNothingAboveTheSectionsDimension) {
  auto flat = std::make_unique<TObj>();
  flat->SetDim(2);
  TElement* a = AddVertex(*flat, {0, 0});
  TElement* b = AddVertex(*flat, {10, 0});
  TElement* c = AddVertex(*flat, {10, 0});
  TElement* d = AddVertex(*flat, {0, 0});
  AddCell(*flat, 2,
          {AddCell(*flat, 1, {a, b}), AddCell(*flat, 1, {b, c}), AddCell(*flat, 1, {c, d}),
           AddCell(*flat, 1, {d, a})});
  std::unique_ptr<TObj> section;
  SectionInto(*flat, section, 1);
  ASSERT_EQ(section->GetDim(), 1);
  EXPECT_EQ(Counts(*section), (std::vector<std::size_t>{4, 4}));  // Each corner once, each edge.
  for (int k = 2; k <= MaxDim; ++k) EXPECT_TRUE(section->Lists[k].empty()) << k;

  section->Simplify();
  Extrude(*section, 10);
  EXPECT_NO_THROW(section->Check());
  EXPECT_EQ(Counts(*section), (std::vector<std::size_t>{4, 6, 2}));
}

// The n-dimensional cross-polytope with its vertices at -r and +r on every
// axis: its elements of dimension d < n are the simplices on d + 1 vertices of
// distinct axes, and one n-cell is bounded by all of those of dimension n - 1.
std::unique_ptr<TObj> MakeCrossPolytope(int n, double r) {
  auto body = std::make_unique<TObj>();
  body->SetDim(n);
  // An element is keyed by its vertices: bit 2i for +r on axis i, 2i + 1 for -r.
  std::map<unsigned, TElement*> made;
  for (int d = 0; d < n; ++d) {
    for (unsigned key = 1; key < (1u << (2 * n)); ++key) {
      if (std::popcount(key) != d + 1 || (key & (key >> 1) & 0x55555555u) != 0) continue;
      TElement* e;
      if (d == 0) {
        const int bit = std::countr_zero(key);
        e = NewVertex(n);
        e->Coords->X[bit / 2] = bit % 2 == 0 ? r : -r;
      } else {
        e = NewCell(d);
        for (unsigned rest = key; rest != 0; rest &= rest - 1) e->Bounds.push_back(made.at(key & ~(rest & -rest)));
      }
      body->Lists[d].Append(e);
      made[key] = e;
    }
  }
  TElement* top = NewCell(n);
  for (TElement* facet : body->Lists[n - 1]) top->Bounds.push_back(facet);
  body->Lists[n].Append(top);
  return body;
}

std::unique_ptr<TObj> SectionSource(TBodyKind kind, int n, int detail = 16) {
  auto body = std::make_unique<TObj>();
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Detail = detail;
  GenerateBody(*body, params);
  return body;
}

struct TTurn {
  int A;
  int B;
  double Angle;
};

void Turn(TObj& body, const std::vector<TTurn>& turns) {
  for (const TTurn& t : turns) {
    TMatrix m;
    m.Dim = body.GetDim();
    SetRotation(m, t.A, t.B, t.Angle);
    body.Transform(m);
  }
}

using TPoint = std::vector<double>;

// The section's vertices in the frame of the body before it was turned: each
// vertex completed by the value -position on the cut axis, turned back.
std::vector<TPoint> InBodyFrame(const TObj& section, const std::vector<TTurn>& turns, double position) {
  const int n = section.GetDim() + 1;
  std::vector<TPoint> points;
  for (const TElement* v : section.Lists[0]) {
    TVector p;
    p.Count = n;
    for (int i = 0; i < n - 1; ++i) p.X[i] = v->Coords->X[i];
    p.X[n - 1] = -position;
    for (auto t = turns.rbegin(); t != turns.rend(); ++t) {
      TMatrix m;
      m.Dim = n;
      SetRotation(m, t->A, t->B, -t->Angle);
      ApplyMatrix(p, m);
    }
    points.emplace_back(p.X, p.X + n);
  }
  return points;
}

std::string Text(const TPoint& p) {
  std::ostringstream out;
  out << "(";
  for (std::size_t i = 0; i < p.size(); ++i) out << (i ? ", " : "") << p[i];
  return out.str() + ")";
}

// The same points in any order, each within 1e-6.
::testing::AssertionResult SamePoints(const std::vector<TPoint>& actual, std::vector<TPoint> expected) {
  for (const TPoint& p : actual) {
    auto match = std::find_if(expected.begin(), expected.end(), [&p](const TPoint& q) {
      if (q.size() != p.size()) return false;
      for (std::size_t i = 0; i < p.size(); ++i)
        if (std::fabs(p[i] - q[i]) > 1e-6) return false;
      return true;
    });
    if (match == expected.end()) return ::testing::AssertionFailure() << "unexpected vertex " << Text(p);
    expected.erase(match);
  }
  if (!expected.empty()) return ::testing::AssertionFailure() << "no vertex at " << Text(expected.front());
  return ::testing::AssertionSuccess();
}

// What the section of a ball must be: every edge joins two distinct vertices;
// in every cell of dimension d >= 2 each (d - 2)-element of its boundary
// elements' boundaries is met exactly twice (so no boundary has a gap or a
// doubled piece); and the counts' alternating sum is 1.
::testing::AssertionResult ClosedBall(const TObj& body) {
  for (const TElement* e : body.Lists[1])
    if (e->Bounds.size() != 2 || e->Bounds[0] == e->Bounds[1])
      return ::testing::AssertionFailure() << "an edge does not join two vertices";
  for (int d = 2; d <= body.GetDim(); ++d)
    for (std::size_t i = 0; i < body.Lists[d].size(); ++i) {
      std::unordered_map<const TElement*, int> met;
      for (const TElement* b : body.Lists[d][i]->Bounds)
        for (const TElement* g : b->Bounds) ++met[g];
      for (const auto& [g, times] : met)
        if (times != 2)
          return ::testing::AssertionFailure() << "cell " << i << " of dimension " << d << " meets an element "
                                               << times << " times";
    }
  long long euler = 0;
  for (int d = 0; d <= body.GetDim(); ++d)
    euler += (d % 2 == 0 ? 1 : -1) * static_cast<long long>(body.Lists[d].size());
  if (euler != 1) return ::testing::AssertionFailure() << "the alternating sum of the counts is " << euler;
  return ::testing::AssertionSuccess();
}

constexpr double Pi = std::numbers::pi;
const double R2 = 50 * std::sqrt(2.0);
const double R3 = 50 * std::sqrt(3.0);
// Turns that put the corner (-50, -50, 50) of the cube [-50, 50]^3 on top, at
// height R3, and its opposite corner at the bottom.
const std::vector<TTurn> CornerUp = {{0, 2, Pi / 4}, {1, 2, std::atan(1 / std::sqrt(2.0))}};
// The regular tetrahedron of edge 100 that the simplex generator builds.
const double SimplexA = 50 / std::sqrt(3.0);
const double SimplexB = 25 * std::sqrt(2.0 / 3.0);
const TPoint SimplexBase1 = {50, -SimplexA, -SimplexB};
const TPoint SimplexBase2 = {-50, -SimplexA, -SimplexB};
const TPoint SimplexBase3 = {0, 2 * SimplexA, -SimplexB};
const TPoint SimplexApex = {0, 0, 3 * SimplexB};
// The regular 4-simplex of edge 100 has that tetrahedron as its base, at a
// fifth of its height, 100 sqrt(5/8), below its centre.
const double FourSimplexBase = 20 * std::sqrt(5.0 / 8.0);
TPoint Raised(TPoint p) {
  p.push_back(-FourSimplexBase);
  return p;
}

// The corners of [-50, 50]^(n-1), each followed by last.
std::vector<TPoint> ExtrudedCubeCorners(int n, double last) {
  std::vector<TPoint> corners;
  for (int mask = 0; mask < 1 << (n - 1); ++mask) {
    TPoint p;
    for (int i = 0; i < n - 1; ++i) p.push_back(mask >> i & 1 ? 50 : -50);
    p.push_back(last);
    corners.push_back(p);
  }
  return corners;
}

struct TConvexCut {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
  std::vector<TTurn> Turns;
  double Position;  // On the last axis.
  std::vector<std::size_t> Counts;
  std::vector<TPoint> Vertices;  // In the body's frame before its turns.
};

void PrintTo(const TConvexCut& cut, std::ostream* out) { *out << cut.Name; }

class ConvexSection : public ::testing::TestWithParam<TConvexCut> {};

// A convex body cut through vertices, edges or facets gives its exact
// intersection with the hyperplane: the polytope of the figures and vertices
// below, closed, passing the check.
TEST_P(ConvexSection, IsTheExactIntersection) {
  const TConvexCut& cut = GetParam();
  auto body = cut.Make();
  const int n = body->GetDim();
  Turn(*body, cut.Turns);
  body->Position[n - 1] = cut.Position;
  auto section = Section(std::move(body));
  ASSERT_TRUE(CheckedWithCounts(*section, cut.Counts));
  EXPECT_TRUE(ClosedBall(*section));
  EXPECT_TRUE(SamePoints(InBodyFrame(*section, cut.Turns, cut.Position), cut.Vertices));
}

auto Cube(int n) {
  return [n] { return SectionSource(TBodyKind::Cube, n); };
}
auto Simplex(int n) {
  return [n] { return SectionSource(TBodyKind::Simplex, n); };
}
auto CrossPolytope(int n) {
  return [n] { return MakeCrossPolytope(n, 50); };
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, ConvexSection,
    ::testing::Values(
        TConvexCut{"CubeFacet", Cube(3), {}, 50, {4, 4, 1}, ExtrudedCubeCorners(3, -50)},
        TConvexCut{"CubeTwoOppositeEdges", Cube(3), {{0, 2, Pi / 4}}, 0, {4, 4, 1},
                   {{50, 50, 50}, {50, -50, 50}, {-50, 50, -50}, {-50, -50, -50}}},
        TConvexCut{"CubeEdge", Cube(3), {{0, 2, Pi / 4}}, -R2, {2, 1, 0}, {{-50, 50, 50}, {-50, -50, 50}}},
        TConvexCut{"CubeCorner", Cube(3), CornerUp, -R3, {1, 0, 0}, {{-50, -50, 50}}},
        TConvexCut{"CubeThreeCorners", Cube(3), CornerUp, -R3 / 3, {3, 3, 1},
                   {{50, -50, 50}, {-50, 50, 50}, {-50, -50, -50}}},
        TConvexCut{"CubeHexagon", Cube(3), CornerUp, 0, {6, 6, 1},
                   {{50, -50, 0}, {-50, 50, 0}, {50, 0, 50}, {-50, 0, -50}, {0, 50, 50}, {0, -50, -50}}},
        TConvexCut{"FourCubeFacet", Cube(4), {}, 50, {8, 12, 6, 1}, ExtrudedCubeCorners(4, -50)},
        TConvexCut{"FourCubeTwoOppositeSquares", Cube(4), {{0, 3, Pi / 4}}, 0, {8, 12, 6, 1},
                   {{50, 50, 50, 50}, {50, 50, -50, 50}, {50, -50, 50, 50}, {50, -50, -50, 50},
                    {-50, 50, 50, -50}, {-50, 50, -50, -50}, {-50, -50, 50, -50}, {-50, -50, -50, -50}}},
        TConvexCut{"TriangleCornerAndMidpoint", Simplex(2), {{0, 1, Pi / 2}}, 0, {2, 1},
                   {{0, SimplexA * 2}, {0, -SimplexA}}},
        TConvexCut{"SimplexFacet", Simplex(3), {}, SimplexB, {3, 3, 1}, {SimplexBase1, SimplexBase2, SimplexBase3}},
        TConvexCut{"SimplexApex", Simplex(3), {}, -3 * SimplexB, {1, 0, 0}, {SimplexApex}},
        TConvexCut{"SimplexEdgeAndMidpoint", Simplex(3), {{0, 2, Pi / 2}}, 0, {3, 3, 1},
                   {SimplexBase3, SimplexApex, {0, -SimplexA, -SimplexB}}},
        TConvexCut{"FourSimplexFacet", Simplex(4), {}, FourSimplexBase, {4, 6, 4, 1},
                   {Raised(SimplexBase1), Raised(SimplexBase2), Raised(SimplexBase3), Raised(SimplexApex)}},
        TConvexCut{"OctahedronFourCorners", CrossPolytope(3), {}, 0, {4, 4, 1},
                   {{50, 0, 0}, {-50, 0, 0}, {0, 50, 0}, {0, -50, 0}}},
        TConvexCut{"OctahedronCorner", CrossPolytope(3), {}, -50, {1, 0, 0}, {{0, 0, 50}}},
        TConvexCut{"OctahedronEdge", CrossPolytope(3), {{0, 2, Pi / 4}}, -R2 / 2, {2, 1, 0},
                   {{-50, 0, 0}, {0, 0, 50}}},
        TConvexCut{"OctahedronTwoCornersTwoMidpoints", CrossPolytope(3), {{0, 2, Pi / 4}}, 0, {4, 4, 1},
                   {{0, 50, 0}, {0, -50, 0}, {25, 0, 25}, {-25, 0, -25}}},
        TConvexCut{"OctahedronFacet", CrossPolytope(3), CornerUp, -50 / std::sqrt(3.0), {3, 3, 1},
                   {{-50, 0, 0}, {0, -50, 0}, {0, 0, 50}}},
        TConvexCut{"SixteenCellSixCorners", CrossPolytope(4), {}, 0, {6, 12, 8, 1},
                   {{50, 0, 0, 0}, {-50, 0, 0, 0}, {0, 50, 0, 0}, {0, -50, 0, 0}, {0, 0, 50, 0}, {0, 0, -50, 0}}},
        TConvexCut{"SixteenCellCorner", CrossPolytope(4), {}, 50, {1, 0, 0, 0}, {{0, 0, 0, -50}}}),
    [](const auto& info) { return std::string(info.param.Name); });


struct TSphereCut {
  int N;
  int Detail;
};

void PrintTo(const TSphereCut& cut, std::ostream* out) { *out << cut.N << "-sphere of detail " << cut.Detail; }

class SphereSection : public ::testing::TestWithParam<TSphereCut> {};

std::unique_ptr<TObj> SimplifiedSphere(int n, int detail) {
  auto sphere = SectionSource(TBodyKind::Sphere, n, detail);
  sphere->Simplify();
  return sphere;
}

// As generated, a sphere's equator lies on the cutting hyperplane (its values
// there are 0 or rounding noise such as 1e-14), and so do its poles with all
// their coincident copies, which the section keeps: simplifying it leaves the
// lower sphere.
TEST_P(SphereSection, AsGeneratedCutsIntoTheLowerSphereWithItsPoleCopies) {
  const auto [n, detail] = GetParam();
  auto section = Section(SectionSource(TBodyKind::Sphere, n, detail));
  EXPECT_NO_THROW(section->Check());
  section->Simplify();
  EXPECT_TRUE(CheckedWithCounts(*section, Counts(*SimplifiedSphere(n - 1, detail))));
}

TEST_P(SphereSection, SimplifiedCutsOnceAndTwiceIntoTheSimplifiedLowerSpheres) {
  const auto [n, detail] = GetParam();
  auto sphere = SimplifiedSphere(n, detail);
  for (int cuts = 1; cuts <= 2; ++cuts) {
    std::unique_ptr<TObj> section;
    SectionInto(*sphere, section, n - cuts);
    EXPECT_TRUE(CheckedWithCounts(*section, Counts(*SimplifiedSphere(n - cuts, detail)))) << cuts << " cuts";
    EXPECT_TRUE(ClosedBall(*section)) << cuts << " cuts";
  }
}

INSTANTIATE_TEST_SUITE_P(Spheres, SphereSection,
                         ::testing::Values(TSphereCut{2, 16}, TSphereCut{3, 16}, TSphereCut{4, 16}, TSphereCut{5, 8},
                                           TSphereCut{6, 8}));

TEST(SectionInto, SimplifiedFourSphereCutsIntoThePolygonalThreeAndTwoSpheres) {
  auto sphere = SimplifiedSphere(4, 16);
  std::unique_ptr<TObj> section;
  SectionInto(*sphere, section, 3);
  EXPECT_TRUE(CheckedWithCounts(*section, {114, 240, 128, 1}));
  SectionInto(*sphere, section, 2);
  EXPECT_TRUE(CheckedWithCounts(*section, {16, 16, 1}));
}

struct TGeneralCut {
  TBodyKind Kind;
  int N;
  int Detail;
};

void PrintTo(const TGeneralCut& cut, std::ostream* out) {
  *out << FindBodyKind(cut.Kind)->Name << " of " << cut.N << " dimensions, detail " << cut.Detail;
}

std::vector<TGeneralCut> GeneralCuts() {
  std::vector<TGeneralCut> cuts;
  using enum TBodyKind;
  for (TBodyKind kind : {Cube, Sphere, Cylinder, Cone, Simplex, Toroid})
    for (int n = 2; n <= 7; ++n)
      if (n >= 3 || kind == Cube || kind == Sphere || kind == Simplex)
        cuts.push_back({kind, n, n <= 4 ? 16 : n == 5 ? 8 : 4});
  return cuts;
}

class SectionInGeneralPosition : public ::testing::TestWithParam<TGeneralCut> {};

// Where no vertex comes near the hyperplane, the cut gives element for
// element, and byte for byte when saved, what it gave before vertices on the
// hyperplane were shared: at every depth of cutting a turned, shifted body.
TEST_P(SectionInGeneralPosition, GivesWhatTheCutGaveBeforeByteForByte) {
  const TGeneralCut& cut = GetParam();
  auto body = SectionSource(cut.Kind, cut.N, cut.Detail);
  std::vector<TTurn> turns;
  for (int i = 0; i + 1 < cut.N; ++i) {
    turns.push_back({i, cut.N - 1, 0.37 + 0.23 * i});
    turns.push_back({i, i + 1, 0.19 + 0.07 * i});
  }
  Turn(*body, turns);
  body->Position[cut.N - 1] = 3.3;
  for (int dimension = cut.N - 1; dimension >= 0; --dimension) {
    bool general = false;
    auto expected = SectionIntoReference(*body, dimension, general);
    ASSERT_TRUE(general) << "a vertex lies on a hyperplane cutting down to " << dimension;
    std::unique_ptr<TObj> actual;
    SectionInto(*body, actual, dimension);
    EXPECT_EQ(CompareBodies(*actual, *expected), "") << dimension;
    EXPECT_EQ(actual->SaveToText(), expected->SaveToText()) << dimension;
  }
}

INSTANTIATE_TEST_SUITE_P(Turned, SectionInGeneralPosition, ::testing::ValuesIn(GeneralCuts()));

// Convex bodies turned at random, often by multiples of a quarter or an
// eighth of a turn (which leave rounding noise where edges and facets line
// up), each cut through every one of its vertices: every section is a closed
// ball that passes the check.
TEST(Section, ConvexBodiesCutThroughAnyVertexGiveClosedBalls) {
  std::mt19937 random(20261215);
  const std::function<std::unique_ptr<TObj>(int)> makers[] = {
      [](int n) { return SectionSource(TBodyKind::Cube, n); }, [](int n) { return SectionSource(TBodyKind::Simplex, n); },
      [](int n) { return MakeCrossPolytope(n, 50); }};
  for (const auto& make : makers)
    for (int n = 2; n <= 5; ++n)
      for (int trial = 0; trial < 30; ++trial) {
        std::vector<TTurn> turns;
        for (int t = 0; t < 3; ++t) {
          const int a = std::uniform_int_distribution<int>(0, n - 2)(random);
          const int b = std::uniform_int_distribution<int>(a + 1, n - 1)(random);
          const int eighths = std::uniform_int_distribution<int>(-1, 8)(random);
          turns.push_back({a, b, eighths < 0 ? std::uniform_real_distribution<double>(0, 7)(random) : eighths * Pi / 4});
        }
        auto body = make(n);
        Turn(*body, turns);
        for (const TElement* v : body->Lists[0]) {
          auto copy = std::make_unique<TObj>();
          body->CopyTo(*copy);
          copy->Position[n - 1] = -v->Coords->X[n - 1];
          auto section = Section(std::move(copy));
          ASSERT_NO_THROW(section->Check());
          ASSERT_TRUE(ClosedBall(*section)) << n << " dimensions, trial " << trial;
        }
      }
}

}  // namespace
