/*
 * Pins down how the matrix helpers behave: the sign convention ApplyMatrix uses for row vectors,
 * which coordinate SetTranslation moves, the order in which Multiply composes two matrices
 * (including a matrix multiplied by itself), how PerspectiveDrop removes axes, and which vector's
 * Count VertexDistance uses. The two helpers build a vector from a list of coordinates and an
 * identity matrix of a given dimension, so each test states its inputs directly.
 */
#include "geometry/Matrix.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// Sets Count to the list's length and fills only that many leading entries of X; entries past
// Count keep their default values.
TVector Point(std::initializer_list<double> xs) {
  TVector v;
  v.Count = static_cast<int>(xs.size());
  int i = 0;
  for (double x : xs) v.X[i++] = x;
  return v;
}

// Dim is set before SetIdentity is called; the test below then compares entries 0..2 of a
// dimension-2 matrix, so identity covers one row and column past Dim.
TMatrix Matrix(int dim) {
  TMatrix m;
  m.Dim = dim;
  SetIdentity(m);
  return m;
}

}  // namespace

// A quarter turn in plane (0,1) sends (1,0) to (0,-1) and (0,1) to (1,0). The tolerance absorbs
// cos(pi/2), which is not exactly zero in doubles.
TEST(ApplyMatrix, QuarterTurnFollowsTheRowVectorSignConvention) {
  TMatrix r = Matrix(2);
  SetRotation(r, 0, 1, std::numbers::pi / 2);
  TVector a = Point({1, 0});
  TVector b = Point({0, 1});
  ApplyMatrix(a, r);
  ApplyMatrix(b, r);
  EXPECT_NEAR(a.X[0], 0, 1e-15);
  EXPECT_NEAR(a.X[1], -1, 1e-15);
  EXPECT_NEAR(b.X[0], 1, 1e-15);
  EXPECT_NEAR(b.X[1], 0, 1e-15);
}

// Translating axis 2 by 5 turns (1,2,3) into (1,2,8). With Count 0 the 42 in X[0] survives, so
// ApplyMatrix works from the vector's Count, not from the matrix's Dim.
TEST(ApplyMatrix, TranslationMovesOneCoordinateAndCountZeroComputesNothing) {
  TMatrix t = Matrix(3);
  SetTranslation(t, 2, 5);
  TVector p = Point({1, 2, 3});
  ApplyMatrix(p, t);
  EXPECT_EQ(p.X[0], 1);
  EXPECT_EQ(p.X[1], 2);
  EXPECT_EQ(p.X[2], 8);

  TVector empty = Point({});
  empty.X[0] = 42;
  ApplyMatrix(empty, t);
  EXPECT_EQ(empty.Count, 0);
  EXPECT_EQ(empty.X[0], 42);
}

// Applying a and then b matches one application of the product left in a, so Multiply(a, b) stores
// a composed with b, with a acting first. Squaring a turn of 0.25 must equal a turn of 0.5, so
// Multiply(r, r) has to cope with both arguments being the same matrix.
TEST(Multiply, ProductActsLikeLeftFactorFirstAndMaySquareItself) {
  TMatrix a = Matrix(3);
  SetRotation(a, 0, 2, 0.3);
  TMatrix b = Matrix(3);
  SetTranslation(b, 1, -7);
  TVector one = Point({10, 20, 30});
  TVector two = one;
  ApplyMatrix(one, a);
  ApplyMatrix(one, b);
  Multiply(a, b);
  ApplyMatrix(two, a);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(one.X[i], two.X[i], 1e-12);

  TMatrix r = Matrix(2);
  SetRotation(r, 0, 1, 0.25);
  Multiply(r, r);
  TMatrix expected = Matrix(2);
  SetRotation(expected, 0, 1, 0.5);
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j) EXPECT_NEAR(r.M[i][j], expected.M[i][j], 1e-15);
}

// A 4-vector with 0 in place 2 projects to the same values as a 3-vector with the same last
// coordinate, so axes are removed from the last one down to the requested count. A 1-vector comes
// out with Count 2 and X[0] unchanged; X[1] is set beforehand so the extra coordinate has a known
// value.
TEST(PerspectiveDrop, DropsTheLastAxisFirst) {
  TVector p3 = Point({100, 50, 250});
  PerspectiveDrop(p3, 2);
  EXPECT_EQ(p3.Count, 2);
  EXPECT_DOUBLE_EQ(p3.X[0], 50);
  EXPECT_DOUBLE_EQ(p3.X[1], 25);

  TVector p4 = Point({100, 100, 0, 250});
  PerspectiveDrop(p4, 2);
  EXPECT_DOUBLE_EQ(p4.X[0], 50);
  EXPECT_DOUBLE_EQ(p4.X[1], 50);

  TVector short1 = Point({7});
  short1.X[1] = 0;
  PerspectiveDrop(short1, 2);
  EXPECT_EQ(short1.Count, 2);
  EXPECT_EQ(short1.X[0], 7);
}

// Gives 5 = sqrt(9 + 16) although v has a third coordinate of 99, so only u's two coordinates are
// compared.
TEST(VertexDistance, UsesTheFirstVectorsCount) {
  TVector u = Point({3, 4});
  TVector v = Point({0, 0, 99});
  EXPECT_DOUBLE_EQ(VertexDistance(u, u), 0);
  EXPECT_DOUBLE_EQ(VertexDistance(u, v), 5);
}
