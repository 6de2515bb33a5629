/*
 * Checks how TObj copies one body into another, compares two elements, and changes coordinates in
 * place. Most cases start from the fixture square, whose vertices are (0, 0), (100, 0), (100, 100)
 * and (0, 100) in that order. Results are judged by the SaveToText form, by single coordinates, or
 * by Counts, the sizes of lists 0 up to the dimension. A TObj made with no arguments has dimension
 * 10, and several cases rely on that.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "model/Errors.h"
#include "support/Fixtures.h"

namespace {

// ---- CopyTo ---------------------------------------------------------------

TEST(CopyTo, CopiesEveryElementInOrderAndLinksTwins) {
  // A non-default position and an edge colour show that CopyTo carries more than the structure.
  // The colour is checked on its own, beside the text comparison.
  auto source = MakeSquare();
  source->Position[1] = 3.0;
  source->Lists[1][2]->Color = {10, 20, 30, 0};
  TObj dest;
  source->CopyTo(dest);

  EXPECT_EQ(dest.GetDim(), 2);
  EXPECT_EQ(dest.Position[1], 3.0);
  EXPECT_EQ(dest.SaveToText(), source->SaveToText());
  EXPECT_EQ(dest.Lists[1][2]->Color, source->Lists[1][2]->Color);
  for (int k = 0; k <= 2; ++k) {
    ASSERT_EQ(dest.Lists[k].size(), source->Lists[k].size());
    for (std::size_t i = 0; i < source->Lists[k].size(); ++i) {
      const TElement* original = source->Lists[k][i];
      const TElement* copy = dest.Lists[k][i];
      // CopyTo leaves each original's Twin pointing at its copy. The bounds loop below relies on
      // this to find where every reference should point.
      EXPECT_EQ(original->Twin, copy);
      EXPECT_NE(original, copy);
      // Every reference of a copy points into the copy, at the twin of the original's.
      ASSERT_EQ(copy->Bounds.size(), original->Bounds.size());
      for (std::size_t j = 0; j < copy->Bounds.size(); ++j) {
        EXPECT_EQ(copy->Bounds[j], original->Bounds[j]->Twin);
      }
    }
  }
  // The copy owns its own coordinates.
  source->Lists[0][0]->Coords->X[0] = 55.0;
  // Vertex 0 of the square is (0, 0), so the copy still reads 0 after the source's x becomes 55.
  EXPECT_EQ(dest.Lists[0][0]->Coords->X[0], 0.0);
}

// The destination starts as a dimension-10 body holding a ten-coordinate vertex. Copying an empty
// four-dimensional body must drop that vertex, so Counts gives five zeros for lists 0 to 4.
TEST(CopyTo, EmptyBodyCopiesDimensionViewAndPosition) {
  TObj source;
  source.SetDim(4);
  source.Position[9] = -1.0;
  TObj dest;
  AddVertex(dest, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  source.CopyTo(dest);
  EXPECT_EQ(dest.GetDim(), 4);
  EXPECT_EQ(dest.Position[9], -1.0);
  EXPECT_EQ(Counts(dest), (std::vector<std::size_t>{0, 0, 0, 0, 0}));
}

// Only lists 0 to 2 are replaced. The empty 2-cell is gone and the square's face stands in its
// place, while the 3-cell is the very same object as before.
TEST(CopyTo, LeavesTheDestinationsListsAboveTheDimensionAlone) {
  TObj dest;  // Dimension 10.
  TElement* high = AddCell(dest, 3, {});
  AddCell(dest, 2, {});
  MakeSquare()->CopyTo(dest);
  EXPECT_EQ(dest.GetDim(), 2);
  ASSERT_EQ(dest.Lists[3].size(), 1u);
  EXPECT_EQ(dest.Lists[3][0], high);
  EXPECT_EQ(Counts(dest), (std::vector<std::size_t>{4, 4, 1}));
}

// ---- ElementsEqual ---------------------------------------------------------

TEST(ElementsEqual, VerticesWithinTheToleranceAndBoundsByPosition) {
  // Vertices 0.5 apart count as equal and 0.75 apart do not, so the tolerance lies between the
  // two. Bounds are compared position by position, up to the shorter list.
  TObj body;
  body.SetDim(2);
  TElement* p = AddVertex(body, {0, 0});
  TElement* q = AddVertex(body, {0.5, -0.5});
  TElement* r = AddVertex(body, {0.75, 0});
  TElement* s = AddVertex(body, {0, 0, 0});
  TElement* n = AddVertex(body, {NAN, 0});
  TElement* pq = AddCell(body, 1, {p, q});
  TElement* qp = AddCell(body, 1, {q, p});
  TElement* pqr = AddCell(body, 1, {p, q, r});
  TElement* empty1 = AddCell(body, 1, {});
  TElement* empty2 = AddCell(body, 1, {});
  TElement* face = AddCell(body, 2, {});

  struct {
    const TElement* A;
    const TElement* B;
    bool Equal;
    const char* What;
  } const cases[] = {
      {p, p, true, "the same vertex"},
      {p, q, true, "0.5 apart in every coordinate"},
      {p, r, false, "0.75 apart"},
      {p, s, false, "different coordinate counts"},
      {n, n, true, "the same element, even with NaN"},
      {p, n, false, "NaN is never within the tolerance"},
      {pq, qp, false, "order of the boundary matters"},
      {pq, pqr, true, "a beginning of the other"},
      {pqr, pq, true, "a beginning of the other, reversed"},
      {empty1, empty2, true, "two empty lists"},
      {empty1, face, false, "different dimensions"},
      {p, pq, false, "vertex and edge"},
  };
  for (const auto& c : cases) EXPECT_EQ(ElementsEqual(*c.A, *c.B), c.Equal) << c.What;
}

// ---- Coordinates --------------------------------------------------------

TEST(AddCoordinate, RaisesTheSquareIntoAHyperplaneOf3Space) {
  // AddCoordinate appends the value to every vertex and raises the dimension to 3, so Counts gains
  // an empty list 3. The third vertex keeps its first coordinate, 100.
  auto body = MakeSquare();
  body->AddCoordinate(7.5);
  EXPECT_EQ(body->GetDim(), 3);
  EXPECT_EQ(Counts(*body), (std::vector<std::size_t>{4, 4, 1, 0}));
  for (const TElement* v : body->Lists[0]) {
    EXPECT_EQ(v->Coords->Count, 3);
    EXPECT_EQ(v->Coords->X[2], 7.5);
  }
  EXPECT_EQ(body->Lists[0][2]->Coords->X[0], 100.0);
}

// A default TObj already has dimension 10, so one more coordinate is refused with TRefusedError.
// Neither the dimension nor the vertex changes.
TEST(AddCoordinate, RefusesABodyOfDimension10AndLeavesItUnchanged) {
  TObj body;
  TElement* v = AddVertex(body, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_THROW(body.AddCoordinate(0.0), TRefusedError);
  EXPECT_EQ(body.GetDim(), 10);
  EXPECT_EQ(v->Coords->Count, 10);
  EXPECT_EQ(v->Coords->X[9], 10.0);
}

// The mean of the four corners is (50, 50), and it comes back as a dimension-0 element.
TEST(Centroid, IsTheMeanOfTheVertices) {
  const auto c = MakeSquare()->Centroid();
  EXPECT_EQ(c->Dim, 0);
  EXPECT_EQ(c->Coords->Count, 2);
  EXPECT_EQ(c->Coords->X[0], 50.0);
  EXPECT_EQ(c->Coords->X[1], 50.0);
}

// With dimension 0 the centroid has no coordinates, whether the body has no vertex or three.
TEST(Centroid, OfADimension0BodyHasNoCoordinates) {
  for (int vertices : {0, 3}) {
    TObj body;
    body.SetDim(0);
    for (int i = 0; i < vertices; ++i) AddVertex(body, {});
    EXPECT_EQ(body.Centroid()->Coords->Count, 0);
  }
}

// Centroid refuses a body with an edge but no vertex. Centre on the same body neither throws nor
// changes any list.
TEST(Centroid, IsRefusedWithoutVerticesAndCentreThenDoesNothing) {
  TObj body;
  body.SetDim(2);
  AddCell(body, 1, {});
  EXPECT_THROW(body.Centroid(), TRefusedError);
  EXPECT_NO_THROW(body.Centre());
  EXPECT_EQ(Counts(body), (std::vector<std::size_t>{0, 1, 0}));
}

TEST(Centre, MovesTheCentroidToTheOriginAndLeavesPositionAlone) {
  auto body = MakeSquare();
  body->Position[0] = 12.0;
  // Centre subtracts (50, 50), so vertex 0 goes to (-50, -50) and vertex 2 to (50, 50). The body's
  // Position is not touched.
  body->Centre();
  EXPECT_EQ(body->Lists[0][0]->Coords->X[0], -50.0);
  EXPECT_EQ(body->Lists[0][2]->Coords->X[1], 50.0);
  EXPECT_EQ(body->Position[0], 12.0);
  const auto c = body->Centroid();
  EXPECT_EQ(c->Coords->X[0], 0.0);
  EXPECT_EQ(c->Coords->X[1], 0.0);
}

TEST(Scale, MultipliesEveryCoordinate) {
  const std::string square = MakeSquare()->SaveToText();
  auto body = MakeSquare();
  body->Scale(1.0);
  EXPECT_EQ(body->SaveToText(), square);
  // Scaling by -0.5 sends 100 to -50 and 0 to -0.0, and EXPECT_EQ treats -0.0 and 0.0 alike.
  // Scale(0) then puts each vertex at the two-coordinate origin.
  body->Scale(-0.5);
  EXPECT_EQ(body->Lists[0][2]->Coords->X[0], -50.0);
  EXPECT_EQ(body->Lists[0][1]->Coords->X[1], -0.0);
  body->Scale(0.0);
  for (const TElement* v : body->Lists[0]) EXPECT_EQ(VertexDistance(*v->Coords, TVector{2, {}}), 0.0);
}

TEST(Transform, AppliesTheMatrixToEveryVertex) {
  const std::string square = MakeSquare()->SaveToText();
  auto body = MakeSquare();
  TMatrix m;
  m.Dim = 2;
  // The identity must leave the text byte for byte as it was, before the rotation is tried.
  SetIdentity(m);
  body->Transform(m);
  EXPECT_EQ(body->SaveToText(), square);

  SetRotation(m, 0, 1, std::numbers::pi / 2);
  body->Transform(m);
  // (100, 0) turns to (0, -100) and (0, 100) to (100, 0).
  EXPECT_NEAR(body->Lists[0][1]->Coords->X[0], 0.0, 1e-12);
  EXPECT_NEAR(body->Lists[0][1]->Coords->X[1], -100.0, 1e-12);
  EXPECT_NEAR(body->Lists[0][3]->Coords->X[0], 100.0, 1e-12);
  EXPECT_NEAR(body->Lists[0][3]->Coords->X[1], 0.0, 1e-12);
}

// All of lists 0 to 10 are emptied, the 7-cell above the dimension too, while the dimension stays
// 2.
TEST(ClearLists, EmptiesAllElevenListsAndKeepsTheDimension) {
  auto body = MakeSquare();
  AddCell(*body, 7, {});
  body->ClearLists();
  EXPECT_EQ(body->GetDim(), 2);
  for (const auto& list : body->Lists) EXPECT_TRUE(list.empty());
}

}  // namespace
