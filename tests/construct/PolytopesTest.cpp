#include "construct/Polytopes.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Budget.h"
#include "construct/Extrude.h"
#include "construct/Section.h"
#include "model/Errors.h"
#include "support/ConstructChecks.h"
#include "support/PolytopeChecks.h"

namespace {

struct TPolytopeCase {
  const char* Name;
  TPolytope Kind;
  int Dimensions;
  std::vector<std::size_t> Counts;  // The known figures.
  double EdgeOverRadius;            // The edge length over the circumradius.
};

void PrintTo(const TPolytopeCase& c, std::ostream* out) { *out << c.Name; }

class RegularPolytope : public ::testing::TestWithParam<TPolytopeCase> {};

const double Root2 = std::sqrt(2.0);
const double Phi = (1 + std::sqrt(5.0)) / 2;

}  // namespace

TEST_P(RegularPolytope, HasTheKnownCountsAndIsRegular) {
  const TPolytopeCase& c = GetParam();
  TObj body;
  CreatePolytope(body, c.Kind, c.Dimensions, 100);
  ASSERT_TRUE(CheckedWithCounts(body, c.Counts));
  // The full geometric check of the 59,049 elements of the largest one would
  // take most of a second.
  if (c.Dimensions < 10) {
    EXPECT_TRUE(IsConvexPolytope(body));
  }
  const TCounts estimate = PolytopeCounts(c.Kind, c.Dimensions);
  EXPECT_EQ(estimate.Dim, body.GetDim());
  for (int k = 0; k <= body.GetDim(); ++k) EXPECT_EQ(estimate.N[static_cast<std::size_t>(k)], c.Counts[static_cast<std::size_t>(k)]);
  if (body.GetDim() == 0) return;
  for (const TElement* v : body.Lists[0]) {
    double r = 0;
    for (int i = 0; i < v->Coords->Count; ++i) r += v->Coords->X[i] * v->Coords->X[i];
    ASSERT_NEAR(std::sqrt(r), 100, 1e-9);
  }
  if (body.GetDim() < 2) return;
  for (const TElement* e : body.Lists[1])
    ASSERT_NEAR(VertexDistance(*e->Bounds[0]->Coords, *e->Bounds[1]->Coords), 100 * c.EdgeOverRadius, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Polytopes, RegularPolytope,
    ::testing::Values(
        TPolytopeCase{"Point", TPolytope::CrossPolytope, 0, {1}, 0},
        TPolytopeCase{"Segment", TPolytope::CrossPolytope, 1, {2, 1}, 2},
        TPolytopeCase{"Square", TPolytope::CrossPolytope, 2, {4, 4, 1}, Root2},
        TPolytopeCase{"Octahedron", TPolytope::CrossPolytope, 3, {6, 12, 8, 1}, Root2},
        TPolytopeCase{"Cell16", TPolytope::CrossPolytope, 4, {8, 24, 32, 16, 1}, Root2},
        TPolytopeCase{"CrossPolytope7", TPolytope::CrossPolytope, 7, {14, 84, 280, 560, 672, 448, 128, 1}, Root2},
        TPolytopeCase{"CrossPolytope10",
                      TPolytope::CrossPolytope,
                      10,
                      {20, 180, 960, 3360, 8064, 13440, 15360, 11520, 5120, 1024, 1},
                      Root2},
        TPolytopeCase{"Cell24", TPolytope::Cell24, 4, {24, 96, 96, 24, 1}, 1},
        TPolytopeCase{"Cell120", TPolytope::Cell120, 4, {600, 1200, 720, 120, 1}, (3 - std::sqrt(5.0)) / std::sqrt(8.0)},
        TPolytopeCase{"Cell600", TPolytope::Cell600, 4, {120, 720, 1200, 600, 1}, 1 / Phi}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Polytopes, FacetsAreTheKnownCells) {
  // The 24-cell is bounded by octahedra, the 120-cell by dodecahedra, the
  // 600-cell by tetrahedra: counted as (faces, edges, vertices) of a cell.
  const struct {
    TPolytope Kind;
    std::size_t Faces, Edges, Vertices;
  } cases[] = {{TPolytope::Cell24, 8, 12, 6}, {TPolytope::Cell120, 12, 30, 20}, {TPolytope::Cell600, 4, 6, 4}};
  for (const auto& c : cases) {
    TObj body;
    CreatePolytope(body, c.Kind, 4, 100);
    const auto sets = VertexIndexSets(body);
    for (std::size_t i = 0; i < body.Lists[3].size(); ++i) {
      const TElement* cell = body.Lists[3][i];
      ASSERT_EQ(cell->Bounds.size(), c.Faces);
      std::set<const TElement*> edges;
      for (const TElement* face : cell->Bounds) edges.insert(face->Bounds.begin(), face->Bounds.end());
      ASSERT_EQ(edges.size(), c.Edges);
      ASSERT_EQ(sets[3][i].size(), c.Vertices);
    }
  }
}

// Cut halfway up, a cross-polytope gives the one a dimension lower and half
// the size; cut through the middle (through 2n - 2 of its vertices), the one
// of the same size.
TEST(Polytopes, CrossPolytopeCutIsOneDimensionLower) {
  for (const int n : {3, 4, 5})
    for (const double height : {50.0, 0.0}) {
      TObj body;
      CreatePolytope(body, TPolytope::CrossPolytope, n, 100);
      body.Position[n - 1] = -height;
      std::unique_ptr<TObj> section;
      SectionInto(body, section, n - 1);
      TObj lower;
      CreatePolytope(lower, TPolytope::CrossPolytope, n - 1, 100 - height);
      EXPECT_TRUE(CheckedWithCounts(*section, Counts(lower))) << n << " at " << height;
      EXPECT_EQ(ElementShapes(*section), ElementShapes(lower)) << n << " at " << height;
    }
}

// Through the middle, across an axis, the 24-cell cuts into a cuboctahedron
// (its 12 vertices there); the 600-cell into the icosidodecahedron of its 30
// vertices there, each pentagon cut into 5 triangles (the cells are
// tetrahedra) about the point where an edge crosses the middle, from
// (a, b, c, 1/2phi) to (a, b, c, -1/2phi).
TEST(Polytopes, EquatorialSections) {
  const struct {
    TPolytope Kind;
    std::vector<std::size_t> Counts;
  } cases[] = {{TPolytope::Cell24, {12, 24, 14, 1}}, {TPolytope::Cell600, {42, 120, 80, 1}}};
  for (const auto& c : cases) {
    TObj body;
    CreatePolytope(body, c.Kind, 4, 100);
    std::unique_ptr<TObj> section;
    SectionInto(body, section, 3);
    EXPECT_TRUE(CheckedWithCounts(*section, c.Counts));
    EXPECT_TRUE(IsConvexPolytope(*section));
  }
}

TEST(Polytopes, SectionsAndPrismsOfTheFourDimensionalOnes) {
  for (const TPolytope kind : {TPolytope::Cell24, TPolytope::Cell120, TPolytope::Cell600}) {
    TObj body;
    CreatePolytope(body, kind, 4, 100);
    body.Position[3] = 12.345;
    std::unique_ptr<TObj> section;
    SectionInto(body, section, 3);
    ASSERT_NO_THROW(section->Check());
    EXPECT_EQ(EulerSum(*section), 1);
    EXPECT_GT(section->Lists[2].size(), 4u);
    EXPECT_TRUE(IsConvexPolytope(*section));

    const TCounts expected = ExtrudedCounts(CountsOf(body));
    Extrude(body, 50);
    std::vector<std::size_t> counts;
    for (int k = 0; k <= expected.Dim; ++k) counts.push_back(static_cast<std::size_t>(expected.N[static_cast<std::size_t>(k)]));
    EXPECT_TRUE(CheckedWithCounts(body, counts));
    EXPECT_EQ(EulerSum(body), 1);
  }
}

TEST(Polytopes, RefuseWhatCannotBeBuilt) {
  TObj body;
  CreatePolytope(body, TPolytope::Cell24, 4, 100);
  const std::string before = Snapshot(body);
  EXPECT_THROW(CreatePolytope(body, TPolytope::CrossPolytope, -1, 100), TRefusedError);
  EXPECT_THROW(CreatePolytope(body, TPolytope::CrossPolytope, 11, 100), TRefusedError);
  EXPECT_THROW(CreatePolytope(body, TPolytope::Cell600, 4, 0), TRefusedError);
  SetMemoryBudget(static_cast<std::uint64_t>(1000 * BytesPerElement));
  EXPECT_THROW(CreatePolytope(body, TPolytope::Cell120, 4, 100), TRefusedError);
  SetMemoryBudget(0);
  EXPECT_EQ(Snapshot(body), before);
}
