/*
 * Tests Extrude, which raises a body by one dimension by sweeping it into a prism. Every existing
 * vertex gains the coordinate +depth/2 and keeps its slot. Its copy, reached through Twin and
 * placed at -depth/2, follows all the originals. The side elements, reached through Side, come
 * after the copies. The tests also cover the marks left on the new elements, a failed sweep that
 * leaves the body half-changed, and a refused body that is left unchanged.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "support/MessageChecks.h"
#include "support/ConstructChecks.h"
#include "support/Fixtures.h"
#include "support/SmallBodies.h"

TEST(Extrude, RepeatedPrismsOfAPointAreCubes) {
  // Each row gives the counts after one more extrusion, ending with the single top cell; four
  // sweeps of a point give the 4-cube.
  const std::vector<std::vector<std::size_t>> expected = {
      {2, 1}, {4, 4, 1}, {8, 12, 6, 1}, {16, 32, 24, 8, 1}};
  auto body = MakePoint();
  for (const auto& counts : expected) {
    Extrude(*body, 100);
    EXPECT_TRUE(CheckedWithCounts(*body, counts));
    for (const TElement* v : body->Lists[0])
      for (double x : CoordsOf(v)) EXPECT_EQ(std::fabs(x), 50.0);
  }
}

TEST(Extrude, PointBecomesSegmentFromCopyToVertex) {
  auto body = MakePoint();
  TElement* vertex = body->Lists[0][0];
  Extrude(*body, 100);
  ASSERT_TRUE(CheckedWithCounts(*body, {2, 1}));
  TElement* copy = body->Lists[0][1];
  EXPECT_EQ(body->Lists[0][0], vertex);
  EXPECT_TRUE(Near(vertex, {50}));
  EXPECT_TRUE(Near(copy, {-50}));
  // The new edge runs from the copy at -50 to the original at +50.
  EXPECT_EQ(body->Lists[1][0]->Bounds, (TBounds{copy, vertex}));
}

TEST(Extrude, SquareBecomesCubeWithOwnElementsThenCopiesThenSides) {
  auto body = MakeSquare();
  const std::vector<TElement*> vertices(body->Lists[0].begin(), body->Lists[0].end());
  const std::vector<TElement*> edges(body->Lists[1].begin(), body->Lists[1].end());
  TElement* face = body->Lists[2][0];
  Extrude(*body, 100);
  ASSERT_TRUE(CheckedWithCounts(*body, {8, 12, 6, 1}));

  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(body->Lists[0][i], vertices[i]);
    EXPECT_EQ(body->Lists[0][4 + i], vertices[i]->Twin);
    EXPECT_EQ(CoordsOf(vertices[i])[2], 50.0);
    EXPECT_EQ(CoordsOf(body->Lists[0][4 + i])[2], -50.0);
    EXPECT_EQ(body->Lists[1][i], edges[i]);
    EXPECT_EQ(body->Lists[1][4 + i], edges[i]->Twin);
    // The side edge of each bottom vertex, in the order of the copies.
    EXPECT_EQ(body->Lists[1][8 + i]->Bounds, (TBounds{vertices[i]->Twin, vertices[i]}));
  }
  EXPECT_EQ(body->Lists[2][0], face);
  EXPECT_EQ(body->Lists[2][1], face->Twin);
  const TBounds cell = body->Lists[3][0]->Bounds;
  // The cell lists the copied face first, then the original, then the four sides in edge order.
  EXPECT_EQ(cell, (TBounds{face->Twin, face, body->Lists[2][2], body->Lists[2][3], body->Lists[2][4],
                           body->Lists[2][5]}));
  // The side of a bottom edge: the edge, its partner on top, the sides of its ends.
  TElement* bottom = edges[0]->Twin;
  EXPECT_EQ(body->Lists[2][2]->Bounds,
            (TBounds{bottom, edges[0], bottom->Bounds[0]->Side, bottom->Bounds[1]->Side}));
}

TEST(Extrude, SideCellsKeepMarkFiveOnlyWhereTheyBoundNothing) {
  auto vertex = MakePoint();
  Extrude(*vertex, 10);
  // A point's only vertex bounds nothing, so the edge swept from it keeps mark 5.
  EXPECT_EQ(vertex->Lists[1][0]->Mark, 5);

  auto segment = std::make_unique<TObj>();
  segment->SetDim(1);
  TElement* p = AddVertex(*segment, {50});
  TElement* q = AddVertex(*segment, {-50});
  AddCell(*segment, 1, {p, q});
  Extrude(*segment, 10);
  ASSERT_TRUE(CheckedWithCounts(*segment, {4, 4, 1}));
  // The segment's end vertices bound its edge, so their side edges carry 3, while the face swept
  // from the edge, which bounds nothing, keeps 5.
  EXPECT_EQ(segment->Lists[1][2]->Mark, 3);  // The side edges of the two ends.
  EXPECT_EQ(segment->Lists[1][3]->Mark, 3);
  EXPECT_EQ(segment->Lists[2][0]->Mark, 5);
  for (const TElement* v : segment->Lists[0]) EXPECT_EQ(v->Mark, 2);
  EXPECT_EQ(segment->Lists[1][1]->Mark, 2);  // The copy of the edge.
}

TEST(Extrude, EmptyBodyOnlyGainsADimension) {
  TObj body;
  body.SetDim(3);
  // With no elements to sweep, only the dimension rises: from 3 to 4, with five empty lists.
  Extrude(body, 100);
  EXPECT_TRUE(CheckedWithCounts(body, {0, 0, 0, 0, 0}));
}

TEST(Extrude, UnsweptBoundaryFailsAndKeepsOnlyTheNewCoordinate) {
  // The first edge is bounded by the second edge, which is swept after it.
  TObj body;
  body.SetDim(1);
  TElement* p = AddVertex(body, {0});
  TElement* q = AddVertex(body, {10});
  // The second bound starts as null because the edge it must point to does not exist yet; it is
  // filled in two lines below.
  TElement* first = AddCell(body, 1, {p, nullptr});
  TElement* second = AddCell(body, 1, {p, q});
  first->Bounds[1] = second;
  try {
    Extrude(body, 100);
    FAIL() << "the prism was built";
  } catch (const TEnsureError& e) {
    EXPECT_EQ(e.Message().Id, TMessageId::UnboundHyperedge);
  }
  // The failure comes after the dimension has been raised and the +50 coordinate has been added,
  // yet no copies or sides remain, so the counts stay at 2, 2, 0.
  EXPECT_EQ(body.GetDim(), 2);
  EXPECT_EQ(Counts(body), (std::vector<std::size_t>{2, 2, 0}));
  EXPECT_TRUE(Near(p, {0, 50}));
  EXPECT_TRUE(Near(q, {10, 50}));
}

TEST(Extrude, RefusesABodyOfTenDimensions) {
  TObj body;
  // A lone vertex with ten coordinates is enough for Extrude to refuse, and the snapshot shows
  // that nothing was changed.
  AddVertex(body, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const std::string before = Snapshot(body);
  EXPECT_THROW(Extrude(body, 100), TRefusedError);
  EXPECT_EQ(Snapshot(body), before);
}
