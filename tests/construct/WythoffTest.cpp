#include "construct/Wythoff.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Budget.h"
#include "construct/ConstructMessages.h"
#include "construct/CoxeterGroup.h"
#include "construct/DiagramMessages.h"
#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "construct/Hull.h"
#include "construct/Polytopes.h"
#include "construct/Section.h"
#include "construct/WythoffFaces.h"
#include "model/Errors.h"
#include "support/ConstructChecks.h"
#include "support/MessageChecks.h"
#include "support/PolytopeChecks.h"

namespace {

double Length(const TCoordinates& a, const TCoordinates& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(s);
}

// What every uniform polytope must be: consistent, Euler's relation, every
// vertex at distance `size` from the origin, every edge of one length, and
// every 2-face a regular polygon in a plane, its edges listed around it.
::testing::AssertionResult IsUniform(const TObj& body, double size) {
  try {
    body.Check();
  } catch (const TError& e) {
    return ::testing::AssertionFailure() << "the check failed: " << e.what();
  }
  if (EulerSum(body) != 1) return ::testing::AssertionFailure() << "the alternating sum is " << EulerSum(body);
  const std::vector<TCoordinates> points = VertexCoordinates(body);
  const TCoordinates origin(static_cast<std::size_t>(body.GetDim()), 0.0);
  for (std::size_t v = 0; v < points.size(); ++v)
    if (std::fabs(Length(points[v], origin) - size) > 1e-9 * size)
      return ::testing::AssertionFailure() << "vertex " << v << " lies at " << Length(points[v], origin);
  if (body.GetDim() < 1) return ::testing::AssertionSuccess();
  const auto ends = [](const TElement* edge) { return std::pair{edge->Bounds[0], edge->Bounds[1]}; };
  const TElementList& edges = body.Lists[1];
  std::map<const TElement*, std::size_t> number;
  for (std::size_t v = 0; v < body.Lists[0].size(); ++v) number[body.Lists[0][v]] = v;
  const double edge = Length(points[number[edges[0]->Bounds[0]]], points[number[edges[0]->Bounds[1]]]);
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const auto [a, b] = ends(edges[e]);
    if (std::fabs(Length(points[number[a]], points[number[b]]) - edge) > 1e-9 * edge)
      return ::testing::AssertionFailure() << "edge " << e << " is " << Length(points[number[a]], points[number[b]])
                                           << " long, not " << edge;
  }
  if (body.GetDim() < 2) return ::testing::AssertionSuccess();
  for (std::size_t f = 0; f < body.Lists[2].size(); ++f) {
    const TBounds& sides = body.Lists[2][f]->Bounds;
    // Around the polygon: each edge shares a vertex with the next.
    std::vector<TCoordinates> corners;
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const auto [a, b] = ends(sides[i]);
      const auto [c, d] = ends(sides[(i + 1) % sides.size()]);
      const TElement* shared = (a == c || a == d) ? a : (b == c || b == d) ? b : nullptr;
      if (!shared) return ::testing::AssertionFailure() << "face " << f << " does not list its edges around it";
      corners.push_back(points[number[shared]]);
    }
    if (SpannedDimension(corners) != 2) return ::testing::AssertionFailure() << "face " << f << " is not flat";
    TCoordinates centre(corners[0].size(), 0.0);
    for (const TCoordinates& c : corners)
      for (std::size_t i = 0; i < c.size(); ++i) centre[i] += c[i] / static_cast<double>(corners.size());
    for (const TCoordinates& c : corners)
      if (std::fabs(Length(c, centre) - Length(corners[0], centre)) > 1e-9 * size)
        return ::testing::AssertionFailure() << "face " << f << " is not regular";
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::size_t> Predicted(const char* diagram) {
  const TCounts counts = DiagramCounts(diagram);
  std::vector<std::size_t> n;
  for (int k = 0; k <= counts.Dim; ++k) n.push_back(static_cast<std::size_t>(counts.N[k]));
  return n;
}

struct TCountCase {
  const char* Name;
  const char* Diagram;
  std::vector<std::size_t> Counts;  // From the group, worked out by hand.
  bool Build = true;                // False: only the prediction is checked.
};

void PrintTo(const TCountCase& c, std::ostream* out) { *out << c.Diagram; }

class UniformPolytope : public ::testing::TestWithParam<TCountCase> {};

}  // namespace

TEST_P(UniformPolytope, HasTheCountsOfItsGroupAndIsUniform) {
  const TCountCase& c = GetParam();
  EXPECT_EQ(Predicted(c.Diagram), c.Counts);
  if (!c.Build) return;
  TObj body;
  CreateWythoff(body, c.Diagram, 100);
  ASSERT_TRUE(CheckedWithCounts(body, c.Counts));
  EXPECT_TRUE(IsUniform(body, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, UniformPolytope,
    ::testing::Values(
        TCountCase{"Segment", "x", {2, 1}},
        TCountCase{"Hexagon", "x3x", {6, 6, 1}},
        TCountCase{"Heptagon", "o7x", {7, 7, 1}},
        TCountCase{"Square", "x x", {4, 4, 1}},
        TCountCase{"Cube", "x4o3o", {8, 12, 6, 1}},
        TCountCase{"CubeAsProduct", "x x x", {8, 12, 6, 1}},
        TCountCase{"Octahedron", "o4o3x", {6, 12, 8, 1}},
        TCountCase{"Dodecahedron", "x5o3o", {20, 30, 12, 1}},
        TCountCase{"Icosahedron", "o5o3x", {12, 30, 20, 1}},
        TCountCase{"TruncatedIcosahedron", "o5x3x", {60, 90, 32, 1}},
        TCountCase{"TruncatedIcosidodecahedron", "x5x3x", {120, 180, 62, 1}},
        TCountCase{"PentagonalPrism", "x5o x", {10, 15, 7, 1}},
        TCountCase{"TetrahedralPrism", "x3o3o x", {8, 16, 14, 6, 1}},
        TCountCase{"Cell5", "x3o3o3o", {5, 10, 10, 5, 1}},
        TCountCase{"TruncatedCell5", "x3x3o3o", {20, 40, 30, 10, 1}},
        TCountCase{"RectifiedCell5", "o3x3o3o", {10, 30, 30, 10, 1}},
        TCountCase{"CantellatedCell5", "x3o3x3o", {30, 90, 80, 20, 1}},
        TCountCase{"RuncinatedCell5", "x3o3o3x", {20, 60, 70, 30, 1}},
        TCountCase{"OmnitruncatedCell5", "x3x3x3x", {120, 240, 150, 30, 1}},
        TCountCase{"Tesseract", "x4o3o3o", {16, 32, 24, 8, 1}},
        TCountCase{"Cell16", "o4o3o3x", {8, 24, 32, 16, 1}},
        TCountCase{"TruncatedTesseract", "x4x3o3o", {64, 128, 88, 24, 1}},
        TCountCase{"RectifiedTesseract", "o4x3o3o", {32, 96, 88, 24, 1}},
        TCountCase{"CantellatedTesseract", "x4o3x3o", {96, 288, 248, 56, 1}},
        TCountCase{"OmnitruncatedTesseract", "x4x3x3x", {384, 768, 464, 80, 1}},
        TCountCase{"Cell24", "x3o4o3o", {24, 96, 96, 24, 1}},
        TCountCase{"TruncatedCell24", "x3x4o3o", {192, 384, 240, 48, 1}},
        TCountCase{"RectifiedCell24", "o3x4o3o", {96, 288, 240, 48, 1}},
        TCountCase{"CantellatedCell24", "x3o4x3o", {288, 864, 720, 144, 1}},
        TCountCase{"OmnitruncatedCell24", "x3x4x3x", {1152, 2304, 1392, 240, 1}},
        TCountCase{"Cell120", "x5o3o3o", {600, 1200, 720, 120, 1}},
        TCountCase{"Cell600", "o5o3o3x", {120, 720, 1200, 600, 1}},
        TCountCase{"TruncatedCell120", "x5x3o3o", {2400, 4800, 3120, 720, 1}},
        TCountCase{"RectifiedCell120", "o5x3o3o", {1200, 3600, 3120, 720, 1}},
        TCountCase{"CantellatedCell120", "x5o3x3o", {3600, 10800, 9120, 1920, 1}},
        TCountCase{"RuncinatedCell120", "x5o3o3x", {2400, 7200, 7440, 2640, 1}},
        TCountCase{"OmnitruncatedCell120", "x5x3x3x", {14400, 28800, 17040, 2640, 1}},
        TCountCase{"Duoprism33", "x3o x3o", {9, 18, 15, 6, 1}},
        TCountCase{"Duoprism35", "x3o x5o", {15, 30, 23, 8, 1}},
        TCountCase{"Duoprism58", "x5o x8o", {40, 80, 53, 13, 1}},
        TCountCase{"Demitesseract", "x3o3o *b3o", {8, 24, 32, 16, 1}},
        TCountCase{"Demipenteract", "x3o3o3o *b3o", {16, 80, 160, 120, 26, 1}},
        TCountCase{"Gosset221", "x3o3o3o3o *c3o", {27, 216, 720, 1080, 648, 99, 1}},
        TCountCase{"OmnitruncatedF4", "x3x4x3x", {1152, 2304, 1392, 240, 1}},
        TCountCase{"OmnitruncatedB6", "x4x3x3x3x3x", {46080, 138240, 151680, 72960, 14168, 728, 1}},
        TCountCase{"OmnitruncatedE6", "x3x3x3x3x *c3x", {51840, 155520, 172800, 86400, 18558, 1278, 1}, false},
        TCountCase{"Gosset421", "x3o3o3o3o3o3o *e3o",
                   {240, 6720, 60480, 241920, 483840, 483840, 207360, 19440, 1}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The p,q-duoprism has pq vertices, 2pq edges, pq + p + q faces and p + q cells.
TEST(Wythoff, DuoprismsHaveTheirCounts) {
  for (const int p : {3, 4, 7})
    for (const int q : {3, 6, 12}) {
      const std::string diagram = "x" + std::to_string(p) + "o x" + std::to_string(q) + "o";
      const std::size_t pq = static_cast<std::size_t>(p * q);
      TObj body;
      CreateWythoff(body, diagram, 50);
      ASSERT_TRUE(CheckedWithCounts(body, {pq, 2 * pq, pq + p + q, static_cast<std::size_t>(p + q), 1})) << diagram;
      ASSERT_TRUE(IsUniform(body, 50)) << diagram;
    }
}

namespace {

// The element shapes with coordinates rounded to 1e-6 of the unit, so that
// bodies built in different ways compare.
std::vector<std::vector<std::vector<TCoordinates>>> RoundedShapes(const TObj& body) {
  auto shapes = ElementShapes(body);
  for (auto& level : shapes) {
    for (auto& element : level) {
      for (TCoordinates& corner : element)
        for (double& x : corner) x = std::round(x * 1e6) / 1e6 + 0.0;
      std::sort(element.begin(), element.end());
    }
    std::sort(level.begin(), level.end());
  }
  return shapes;
}

std::string Chain(const char* first, int n, const char* last) {
  std::string diagram = first;
  for (int i = 2; i < n; ++i) diagram += "3o";
  return diagram.substr(0, diagram.size() - 1) + last;
}

// The distances from the first vertex to all, rounded and sorted: equal for
// congruent vertex-transitive polytopes, whatever their orientation.
std::vector<double> DistanceProfile(const TObj& body) {
  const std::vector<TCoordinates> points = VertexCoordinates(body);
  std::vector<double> d;
  for (const TCoordinates& p : points) d.push_back(std::round(Length(points[0], p) * 1e6) / 1e6);
  std::sort(d.begin(), d.end());
  return d;
}

}  // namespace

// The cube and the cross-polytope of 3 to 8 dimensions are the generators'
// bodies element for element (the cube axis-aligned, the cross-polytope with
// its vertices on the axes); the simplex is theirs up to the order of its
// vertices: every set of k + 1 of them bounds one k-face.
TEST(Wythoff, RegularPolytopesAreTheGeneratorsBodies) {
  for (int n = 3; n <= 8; ++n) {
    TObj ours;
    TObj theirs;
    CreateWythoff(ours, Chain("x4o", n, "o"), 50 * std::sqrt(n));
    CreateCube(theirs, n, 100);
    EXPECT_EQ(RoundedShapes(ours), RoundedShapes(theirs)) << "cube " << n;

    CreateWythoff(ours, Chain("o4o", n, "x"), 100);
    CreatePolytope(theirs, TPolytope::CrossPolytope, n, 100);
    EXPECT_EQ(RoundedShapes(ours), RoundedShapes(theirs)) << "cross-polytope " << n;

    CreateWythoff(ours, Chain("x3o", n, "o"), 100);
    CreateSimplex(theirs, n, 100);
    ASSERT_EQ(Counts(ours), Counts(theirs)) << "simplex " << n;
    const auto sets = VertexIndexSets(ours);
    for (int k = 0; k <= n; ++k) {
      const auto& level = sets[static_cast<std::size_t>(k)];
      EXPECT_EQ(std::set(level.begin(), level.end()).size(), level.size()) << "simplex " << n;
      for (const auto& s : level) ASSERT_EQ(s.size(), static_cast<std::size_t>(k + 1)) << "simplex " << n;
    }
  }
}

// The 24-, 120- and 600-cell are congruent to the generators' ones, and each
// is, element for element, the hull of its own vertices; so are a few others.
TEST(Wythoff, BodiesAreTheHullsOfTheirVertices) {
  const std::map<std::string, TPolytope> cells{
      {"x3o4o3o", TPolytope::Cell24}, {"x5o3o3o", TPolytope::Cell120}, {"o5o3o3x", TPolytope::Cell600}};
  for (const auto& [diagram, kind] : cells) {
    TObj ours;
    TObj theirs;
    CreateWythoff(ours, diagram, 100);
    CreatePolytope(theirs, kind, 4, 100);
    EXPECT_EQ(Counts(ours), Counts(theirs)) << diagram;
    EXPECT_EQ(DistanceProfile(ours), DistanceProfile(theirs)) << diagram;
  }
  for (const char* diagram : {"x3o4o3o", "x5o3o3o", "o5o3o3x", "x5o3x", "x3x3o3o", "x4x3x3x", "x3o x5o",
                              "x3o3o3o *b3o", "x3o3o3o3o *c3o", "o3o3x3o3o *c3o"}) {
    TObj ours;
    TObj hull;
    CreateWythoff(ours, diagram, 100);
    CreateHull(hull, VertexPoints(ours));
    EXPECT_EQ(ElementShapes(ours), ElementShapes(hull)) << diagram;
  }
}

// Each type of element has the number of elements that its stabiliser
// predicts, for single groups and products alike.
TEST(Wythoff, EveryTypeHasItsPredictedCount) {
  for (const char* text : {"x5x3o3o", "o3x4o3x", "x3o3o *b3x", "x5o x3x3o", "x x3o x4o"}) {
    const TCoxeterDiagram diagram = ParseDiagram(text);
    const TWythoffLattice lattice = BuildWythoff(diagram, 1);
    std::map<TNodeSet, std::size_t> built;
    for (int k = 0; k <= lattice.Dim; ++k)
      for (const TNodeSet type : lattice.Types[k]) ++built[type];
    std::map<TNodeSet, std::size_t> predicted;
    for (const TFaceType& type : WythoffFaceTypes(diagram, diagram.All()))
      predicted[type.Nodes] = static_cast<std::size_t>(type.Count);
    EXPECT_EQ(built, predicted) << text;
  }
}

// 4_21: 19,440 facets, 17,280 simplices (8 vertices) of one type and 2,160
// cross-polytopes (14 vertices) of another.
TEST(Wythoff, FacetsOf421AreSimplicesAndCrossPolytopes) {
  const TWythoffLattice lattice = BuildWythoff(ParseDiagram("x3o3o3o3o3o3o *e3o"), 1);
  ASSERT_EQ(lattice.Count(7), 19440u);
  // The vertices under each facet, by a walk down its boundary.
  std::array<std::vector<uint32_t>, MaxDim + 1> stamps;
  for (int k = 0; k < 7; ++k) stamps[k].assign(lattice.Count(k), UINT32_MAX);
  std::map<TNodeSet, std::map<std::size_t, std::size_t>> vertexCounts;  // Type -> vertices -> facets.
  for (uint32_t facet = 0; facet < lattice.Count(7); ++facet) {
    std::vector<std::pair<int, uint32_t>> todo{{7, facet}};
    std::size_t vertices = 0;
    while (!todo.empty()) {
      const auto [k, e] = todo.back();
      todo.pop_back();
      if (k == 0) {
        ++vertices;
        continue;
      }
      for (uint64_t j = lattice.Offsets[k][e]; j < lattice.Offsets[k][e + 1]; ++j) {
        const uint32_t b = lattice.Bounds[k][j];
        if (stamps[k - 1][b] == facet) continue;
        stamps[k - 1][b] = facet;
        todo.emplace_back(k - 1, b);
      }
    }
    ++vertexCounts[lattice.Types[7][facet]][vertices];
  }
  std::multiset<std::pair<std::size_t, std::size_t>> found;  // (vertices, facets) per type
  for (const auto& [type, counts] : vertexCounts) {
    ASSERT_EQ(counts.size(), 1u) << "facets of one type differ";
    found.insert(*counts.begin());
  }
  EXPECT_EQ(found, (std::multiset<std::pair<std::size_t, std::size_t>>{{8, 17280}, {14, 2160}}));
}

// The tesseract stands along the axes; the cross-polytope has its vertices
// on them; the last axis of the 5-cell is the normal of a facet, so that the
// section by "last coordinate = 0" is parallel to a facet.
TEST(Wythoff, OrientationFollowsTheAxes) {
  TObj body;
  CreateWythoff(body, "x4o3o3o", 100);
  for (const TElement* v : body.Lists[0])
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::fabs(v->Coords->X[i]), 50, 1e-9);
  CreateWythoff(body, "o4o3o3o3x", 100);
  for (const TElement* v : body.Lists[0]) {
    int onAxis = 0;
    for (int i = 0; i < 5; ++i) onAxis += std::fabs(std::fabs(v->Coords->X[i]) - 100) < 1e-9;
    EXPECT_EQ(onAxis, 1);
  }
  CreateWythoff(body, "x3o3o3o", 100);
  const auto sets = VertexIndexSets(body);
  const std::vector<TCoordinates> points = VertexCoordinates(body);
  int level = 0;
  for (const auto& facet : sets[3]) {
    bool flat = true;
    for (const std::size_t v : facet) flat = flat && std::fabs(points[v][3] - points[facet[0]][3]) < 1e-9;
    level += flat;
  }
  EXPECT_EQ(level, 1);
}

TEST(Wythoff, SameDiagramSameBody) {
  for (const char* diagram : {"x3x4o3o", "x5o x3o3o"}) {
    TObj a;
    TObj b;
    CreateWythoff(a, diagram, 100);
    CreateWythoff(b, std::string("  ") + diagram + " ", 100);
    EXPECT_EQ(a.SaveToText(), b.SaveToText()) << diagram;
  }
}

// Sections and prisms treat them as any other body: a central section of a
// convex polytope is one, a prism has the prism's counts.
TEST(Wythoff, SectionsAndPrismsWork) {
  for (const char* diagram : {"x4o3o3o", "x3o4o3o", "x5x3o3o", "x3o3o3o3o *c3o"}) {
    auto body = std::make_unique<TObj>();
    CreateWythoff(*body, diagram, 100);
    const auto section = Section(std::move(body));
    EXPECT_TRUE(IsConvexPolytope(*section)) << diagram;
  }
  auto cube = std::make_unique<TObj>();
  CreateWythoff(*cube, "x4o3o3o", 100);
  EXPECT_TRUE(CheckedWithCounts(*Section(std::move(cube)), {8, 12, 6, 1}));
  TObj body;
  CreateWythoff(body, "x5o3x", 100);
  const TCounts before = CountsOf(body);
  Extrude(body, 50);
  const TCounts after = ExtrudedCounts(before);
  std::vector<std::size_t> expected;
  for (int k = 0; k <= after.Dim; ++k) expected.push_back(static_cast<std::size_t>(after.N[k]));
  EXPECT_TRUE(CheckedWithCounts(body, expected));
}

// Refusals leave the body as it was: a size that is no positive number, a
// diagram refused, a polytope beyond the memory budget, named with its count.
TEST(Wythoff, RefusalsLeaveTheBody) {
  TObj body;
  CreateCube(body, 3, 100);
  const std::string before = Snapshot(body);
  const auto refusal = [&](const char* diagram, double size) {
    return MessageOf<TRefusedError>([&] { CreateWythoff(body, diagram, size); });
  };
  EXPECT_EQ(refusal("x4o3o", 0), Msg::PolytopeSizeNotPositive(TMessageId::NounWythoff));
  EXPECT_EQ(refusal("x4o3o", NAN), Msg::PolytopeSizeNotPositive(TMessageId::NounWythoff));
  EXPECT_EQ(refusal("x4o3o3s", 100), Msg::DiagramSnubNode(7));
  SetMemoryBudget(1000 * static_cast<std::uint64_t>(BytesPerElement));
  EXPECT_EQ(refusal(" x5x3x3x ", 100), Msg::TooManyElements(Msg::SubjectWythoff("x5x3x3x"), 62881, 1000));
  SetMemoryBudget(0);
  EXPECT_EQ(Snapshot(body), before);
}

// The omnitruncate of E8 is refused at once, naming its 13,606,376,641
// elements (696,729,600 of them vertices).
TEST(Wythoff, E8OmnitruncateIsRefusedAtOnce) {
  const char* diagram = "x3x3x3x3x3x3x *e3x";
  EXPECT_EQ(DiagramCounts(diagram).N[0], 696729600.0);
  TObj body;
  const std::optional<TMessage> message = MessageOf<TRefusedError>([&] { CreateWythoff(body, diagram, 100); });
  ASSERT_TRUE(message.has_value());
  ASSERT_EQ(message->Id, TMessageId::TooManyElements);
  EXPECT_EQ(std::get<TCount>(message->Args[1]).Value, 13606376641.0);
}

TEST(Wythoff, IsAKindOfTheGenerators) {
  TBodyParams params;
  params.Kind = TBodyKind::Wythoff;
  params.Diagram = "x3o3o *b3o";
  params.Size = 40;
  TObj body;
  GenerateBody(body, params);
  EXPECT_TRUE(CheckedWithCounts(body, {8, 24, 32, 16, 1}));
  EXPECT_TRUE(IsUniform(body, 40));
  EXPECT_EQ(GeneratedCounts(params).N[3], 16.0);
  params.Diagram = "x3o3o3o3o *c3o3o3o3o";
  EXPECT_EQ(GeneratedCounts(params, 7).Dim, 7);
}

// The forecast refuses with the message that the generator would throw, and
// counts what it would build, without building.
TEST(Wythoff, ForecastAgreesWithTheGenerator) {
  for (const char* text : {"x4o3o3o", " o5o3x3x ", "x3o3o3o3o *c3o3o3o3o", "x4o3o3s", "", "x3x3x3x3x3x3x *e3x"}) {
    const TDiagramForecast forecast = ForecastDiagram(text);
    TObj body;
    const std::optional<TMessage> refusal = MessageOf<TRefusedError>([&] { CreateWythoff(body, text, 100); });
    EXPECT_EQ(forecast.Accepted, !refusal.has_value()) << text;
    if (refusal) {
      EXPECT_EQ(forecast.Refusal, *refusal) << text;
      continue;
    }
    const TCounts built = CountsOf(body);
    EXPECT_EQ(forecast.Counts.Dim, built.Dim) << text;
    for (int k = 0; k <= built.Dim; ++k) EXPECT_EQ(forecast.Counts.N[k], built.N[k]) << text;
  }
}
