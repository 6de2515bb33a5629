#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/CombineMessages.h"
#include "construct/ConvexBody.h"
#include "construct/Dual.h"
#include "construct/Extrude.h"
#include "support/ConstructChecks.h"
#include "support/GeneratedBody.h"
#include "support/MessageChecks.h"
#include "support/SmallBodies.h"

// The test of a convex body with the origin inside, through the dual that
// relies on it: each body below fails one condition, and the refusal names
// that condition and leaves the body as it was.

namespace {

using TPoint2 = std::pair<double, double>;

// A polygon with these corners, its edges joining each to the next in turn
// (or in the order given by `visit`), the face bounded by every edge.
std::unique_ptr<TObj> PolygonOf(const std::vector<TPoint2>& corners, std::vector<std::size_t> visit = {}) {
  if (visit.empty())
    for (std::size_t i = 0; i < corners.size(); ++i) visit.push_back(i);
  auto body = std::make_unique<TObj>();
  body->SetDim(2);
  for (const auto& [x, y] : corners) AddVertex(*body, {x, y});
  TElement* face = NewCell(2);
  for (std::size_t i = 0; i < visit.size(); ++i) {
    TElement* edge = AddCell(*body, 1, {body->Lists[0][visit[i]], body->Lists[0][visit[(i + 1) % visit.size()]]});
    face->Bounds.push_back(edge);
  }
  body->Lists[2].Append(face);
  return body;
}

std::vector<TPoint2> RegularCorners(int n, double radius) {
  std::vector<TPoint2> corners;
  for (int i = 0; i < n; ++i) {
    const double angle = 2 * std::numbers::pi * i / n;
    corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return corners;
}

// The centred 3-cube with its first edge split at its midpoint into two.
std::unique_ptr<TObj> CubeWithSplitEdge() {
  auto body = GeneratedCube(3);
  TElement* edge = body->Lists[1][0];
  TElement* u = edge->Bounds[0];
  TElement* v = edge->Bounds[1];
  TElement* middle = AddVertex(*body, {0, 0, 0});
  for (int i = 0; i < 3; ++i) middle->Coords->X[i] = (u->Coords->X[i] + v->Coords->X[i]) / 2;
  TElement* first = AddCell(*body, 1, {u, middle});
  TElement* second = AddCell(*body, 1, {middle, v});
  for (TElement* face : body->Lists[2]) {
    TBounds bounds;
    for (TElement* b : face->Bounds) {
      if (b != edge) {
        bounds.push_back(b);
        continue;
      }
      bounds.push_back(first);
      bounds.push_back(second);
    }
    face->Bounds = bounds;
  }
  body->Lists[1].RemoveIf([&](TElement* e) { return e == edge; }, true);
  return body;
}

struct TConvexRefusalCase {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
  TMessage Expected;
};

void PrintTo(const TConvexRefusalCase& c, std::ostream* out) { *out << c.Name; }

class ConvexRefusal : public ::testing::TestWithParam<TConvexRefusalCase> {};

}  // namespace

TEST_P(ConvexRefusal, NamesTheFailedConditionAndChangesNothing) {
  const auto body = GetParam().Make();
  const std::string before = Snapshot(*body);
  EXPECT_EQ(MessageOf<TRefusedError>([&] { MakeDual(*body); }), GetParam().Expected);
  EXPECT_EQ(Snapshot(*body), before);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ConvexRefusal,
    ::testing::Values(
        // The cone: two solids on one apex.
        TConvexRefusalCase{"TwoTopElements",
                     [] { return GeneratedBody(TBodyKind::Cone, 3, 100, 6); },
                     Msg::ConvexTopCount(3, 2)},
        TConvexRefusalCase{"RepeatedBound",
                     [] {
                       auto square = GeneratedCube(2);
                       square->Lists[2][0]->Bounds.push_back(square->Lists[1][1]);
                       return square;
                     },
                     Msg::ConvexRepeatedBound(1, 2)},
        TConvexRefusalCase{"EdgeOutsideTheFace",
                     [] {
                       auto square = GeneratedCube(2);
                       square->Lists[1].Append(NewCell(1));
                       square->Lists[1].back()->Bounds = {square->Lists[0][0], square->Lists[0][2]};
                       return square;
                     },
                     Msg::ConvexTopBounds(2)},
        // The poles of a generated sphere: rings of coincident vertices, whose
        // edges bound a single face each.
        TConvexRefusalCase{"GeneratedSphere",
                     [] { return GeneratedBody(TBodyKind::Sphere, 3); },
                     Msg::ConvexRidgeFacets(5, 1, 1)},
        TConvexRefusalCase{"SplitEdge", CubeWithSplitEdge, Msg::ConvexTooFewCofaces(9, 0, 2, 3)},
        // A zero-length edge between two copies of a corner.
        TConvexRefusalCase{"DegenerateFacet", [] { return PolygonOf({{1, 1}, {-1, 1}, {-1, 1}, {-1, -1}, {1, -1}}); },
                     Msg::ConvexFacetDegenerate(2, 1)},
        TConvexRefusalCase{"BentFacet",
                     [] {
                       auto cube = GeneratedCube(3);
                       for (int i = 0; i < 3; ++i) cube->Lists[0][0]->Coords->X[i] *= 1.2;
                       return cube;
                     },
                     Msg::ConvexFacetNotFlat(1)},
        // The prism of depth 0: the centroid lies in the plane of both squares.
        TConvexRefusalCase{"FlatPrism",
                     [] {
                       auto prism = GeneratedCube(2);
                       Extrude(*prism, 0);
                       return prism;
                     },
                     Msg::ConvexCentroidOnFacet(1)},
        // An L: the third corner, (4, 1), is where its two arms meet inwards.
        TConvexRefusalCase{"ReflexCorner", [] { return PolygonOf({{-1, -1}, {4, -1}, {4, 1}, {1, 1}, {1, 4}, {-1, 4}}); },
                     Msg::ConvexRidgeReflex(3, 0)},
        TConvexRefusalCase{"OriginAtACorner", [] { return MakeSquare(); }, Msg::ConvexOriginOutside(1)},
        TConvexRefusalCase{"OriginOutside",
                     [] {
                       auto cube = GeneratedCube(3);
                       TMatrix shift;
                       shift.Dim = 3;
                       SetTranslation(shift, 2, 80);
                       cube->Transform(shift);
                       return cube;
                     },
                     Msg::ConvexOriginOutside(2)},
        // A pentagram: locally convex at every corner, but twice around.
        TConvexRefusalCase{"Pentagram", [] { return PolygonOf(RegularCorners(5, 100), {0, 2, 4, 1, 3}); },
                     Msg::ConvexWinding(2)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AnalyseConvexBody, FindsTheFacetHyperplanesOfACube) {
  const auto cube = GeneratedCube(3);
  const TConvexBody convex = AnalyseConvexBody(*cube);
  ASSERT_EQ(convex.Offsets.size(), 6u);
  for (std::size_t f = 0; f < 6; ++f) {
    EXPECT_NEAR(convex.Offsets[f], 50, 1e-12);
    double length = 0;
    for (int i = 0; i < 3; ++i) length += convex.Normals[f * 3 + i] * convex.Normals[f * 3 + i];
    EXPECT_NEAR(length, 1, 1e-12);
  }
  // Every ridge (edge) bounds two facets.
  for (std::size_t e = 0; e < 12; ++e) EXPECT_EQ(convex.CofaceStart[1][e + 1] - convex.CofaceStart[1][e], 2u);
}
