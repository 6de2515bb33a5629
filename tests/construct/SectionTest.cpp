#include "construct/Section.h"

#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "model/Errors.h"
#include "support/Fixtures.h"
#include "support/SmallBodies.h"
#include "support/SimplifyReference.h"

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
  // In-plane edges own their two vertex copies; crossing vertices are shared.
  std::unordered_set<const TElement*> ends;
  for (const TElement* e : section->Lists[1]) ends.insert(e->Bounds.begin(), e->Bounds.end());
  EXPECT_EQ(ends.size(), section->Lists[1].size() * (cut.InPlane ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(Positions, CubeSection,
                         ::testing::Values(TCubeCut{0, {4, 4, 1}, false}, TCubeCut{49.5, {4, 4, 1}, false},
                                           TCubeCut{50, {8, 4, 1}, true}, TCubeCut{-50, {8, 4, 1}, true},
                                           TCubeCut{50.5, {0, 0, 0}, false}));

TEST(Section, SquareOnACornerGivesNothing) {
  auto diamond = std::make_unique<TObj>();
  diamond->SetDim(2);
  TElement* a = AddVertex(*diamond, {0, -50});
  TElement* b = AddVertex(*diamond, {50, 0});
  TElement* c = AddVertex(*diamond, {0, 50});
  TElement* d = AddVertex(*diamond, {-50, 0});
  AddCell(*diamond, 2,
          {AddCell(*diamond, 1, {a, b}), AddCell(*diamond, 1, {b, c}), AddCell(*diamond, 1, {c, d}),
           AddCell(*diamond, 1, {d, a})});
  auto section = Section(std::move(diamond));
  EXPECT_EQ(section->GetDim(), 1);
  EXPECT_EQ(Counts(*section), (std::vector<std::size_t>{0, 0}));
}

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
  EXPECT_EQ(Counts(*section), (std::vector<std::size_t>{8, 4}));
  for (int k = 2; k <= MaxDim; ++k) EXPECT_TRUE(section->Lists[k].empty()) << k;

  section->Simplify();
  Extrude(*section, 10);
  EXPECT_NO_THROW(section->Check());
  EXPECT_EQ(Counts(*section), (std::vector<std::size_t>{4, 6, 2}));
}

}  // namespace
