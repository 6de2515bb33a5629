#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/FreeSum.h"
#include "construct/Join.h"
#include "construct/Polytopes.h"
#include "construct/Product.h"
#include "support/ConstructChecks.h"
#include "support/GeneratedBody.h"
#include "support/MessageChecks.h"
#include "support/PolytopeChecks.h"

// Products, joins and free sums of a table of pairs, against the closed
// forms of their f-vectors worked out here from the two bodies' counts.

namespace {

using TMaker = std::function<std::unique_ptr<TObj>()>;

TMaker MakerOf(TBodyKind kind, int n, int size, int detail = 8) {
  return [=] { return GeneratedBody(kind, n, size, detail); };
}

struct TPairCase {
  const char* Name;
  TMaker A;
  TMaker B;
  bool Convex;  // Both are convex polytopes about their origins.
};

void PrintTo(const TPairCase& c, std::ostream* out) { *out << c.Name; }

using TFVector = std::vector<std::size_t>;

// f_{-1} = 1 in front: the empty face.
TFVector WithEmpty(const TFVector& f) {
  TFVector g{1};
  g.insert(g.end(), f.begin(), f.end());
  return g;
}

// sum over i + j = k + shift of f_i g_j, for k = 0 .. size - 1 - shift.
TFVector Convolution(const TFVector& f, const TFVector& g, std::size_t shift) {
  TFVector r(f.size() + g.size() - 1 - shift, 0);
  for (std::size_t i = 0; i < f.size(); ++i)
    for (std::size_t j = 0; j < g.size(); ++j)
      if (i + j >= shift) r[i + j - shift] += f[i] * g[j];
  return r;
}

// The counts of the boundary complex: the body's own element left out.
TFVector Boundary(TFVector f) {
  f.pop_back();
  return f;
}

class BodyPair : public ::testing::TestWithParam<TPairCase> {};

}  // namespace

TEST_P(BodyPair, ProductCountsArePairsOfElements) {
  const auto a = GetParam().A();
  const auto b = GetParam().B();
  const auto product = MakeProduct(*a, *b);
  const TFVector expected = Convolution(Counts(*a), Counts(*b), 0);
  EXPECT_TRUE(CheckedWithCounts(*product, expected));
  const TCounts predicted = ProductCounts(CountsOf(*a), CountsOf(*b));
  EXPECT_EQ(predicted.Dim, product->GetDim());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(predicted.N[k], static_cast<double>(expected[k]));
  if (GetParam().Convex) {
    EXPECT_TRUE(IsConvexPolytope(*product));
  }
}

TEST_P(BodyPair, JoinCountsArePairsOfElementsOrEmptyFaces) {
  const auto a = GetParam().A();
  const auto b = GetParam().B();
  const auto join = MakeJoin(*a, *b);
  // f_k = sum over i + j = k - 1 with the empty faces: the convolution of the
  // padded vectors, shifted by one, without the pair of empty faces.
  const TFVector expected = Convolution(WithEmpty(Counts(*a)), WithEmpty(Counts(*b)), 1);
  EXPECT_TRUE(CheckedWithCounts(*join, expected));
  const TCounts predicted = JoinCounts(CountsOf(*a), CountsOf(*b));
  EXPECT_EQ(predicted.Dim, join->GetDim());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(predicted.N[k], static_cast<double>(expected[k]));
  if (GetParam().Convex) {
    EXPECT_TRUE(IsConvexPolytope(*join));
  }
}

TEST_P(BodyPair, FreeSumCountsAreJoinsOfProperFacesOrRefused) {
  const auto a = GetParam().A();
  const auto b = GetParam().B();
  if (!GetParam().Convex) {
    // A free sum takes convex bodies only; the first body here is not one.
    EXPECT_EQ(MessageIdOf<TRefusedError>([&] { MakeFreeSum(*a, *b); }), TMessageId::FreeSumFirstBody);
    return;
  }
  const auto sum = MakeFreeSum(*a, *b);
  TFVector expected = Convolution(WithEmpty(Boundary(Counts(*a))), WithEmpty(Boundary(Counts(*b))), 1);
  expected.push_back(1);
  EXPECT_TRUE(CheckedWithCounts(*sum, expected));
  EXPECT_TRUE(IsConvexPolytope(*sum));
  const TCounts predicted = FreeSumCounts(CountsOf(*a), CountsOf(*b));
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(predicted.N[k], static_cast<double>(expected[k]));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, BodyPair,
    ::testing::Values(
        TPairCase{"SquareAndPentagon", MakerOf(TBodyKind::Cube, 2, 100), MakerOf(TBodyKind::Sphere, 2, 50, 5), true},
        TPairCase{"TriangleAndTetrahedron", MakerOf(TBodyKind::Simplex, 2, 100), MakerOf(TBodyKind::Simplex, 3, 100),
                  true},
        TPairCase{"CubeAndSquare", MakerOf(TBodyKind::Cube, 3, 100), MakerOf(TBodyKind::Cube, 2, 60), true},
        TPairCase{"OctahedronAndSquare", MakerOf(TBodyKind::Orthoplex, 3, 100), MakerOf(TBodyKind::Cube, 2, 60),
                  true},
        TPairCase{"Cell24AndSegment", MakerOf(TBodyKind::Cell24, 4, 100), MakerOf(TBodyKind::Cube, 1, 100), true},
        TPairCase{"PointAndSquare", MakerOf(TBodyKind::Point, 0, 1), MakerOf(TBodyKind::Cube, 2, 100), true},
        TPairCase{"SimplicesOfFiveDimensions", MakerOf(TBodyKind::Simplex, 5, 100),
                  MakerOf(TBodyKind::Simplex, 4, 100), true},
        // The generated spheres are cell complexes but not polytopes (their
        // poles are rings of coincident vertices): no free sum.
        TPairCase{"SpheresOfDetail8", MakerOf(TBodyKind::Sphere, 3, 100), MakerOf(TBodyKind::Sphere, 2, 100),
                  false},
        TPairCase{"FourSphereAndCircle", MakerOf(TBodyKind::Sphere, 4, 100), MakerOf(TBodyKind::Sphere, 2, 50),
                  false},
        TPairCase{"ToroidAndSegment", MakerOf(TBodyKind::Toroid, 3, 100), MakerOf(TBodyKind::Cube, 1, 100),
                  false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A document may be combined with itself: one body as both operands.
TEST(Combine, ABodyWithItself) {
  const auto square = MakerOf(TBodyKind::Cube, 2, 100)();
  EXPECT_TRUE(CheckedWithCounts(*MakeProduct(*square, *square), {16, 32, 24, 8, 1}));
  EXPECT_TRUE(CheckedWithCounts(*MakeJoin(*square, *square), {8, 24, 34, 24, 8, 1}));
  EXPECT_TRUE(CheckedWithCounts(*MakeFreeSum(*square, *square), {8, 24, 32, 16, 1}));
}
