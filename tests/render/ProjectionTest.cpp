#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/Document.h"
#include "document/HeadlessView.h"
#include "render/Project.h"
#include "render/Projection.h"
#include "support/Fixtures.h"
#include "support/GeneratedBody.h"

namespace {

std::unique_ptr<TObj> Points(int dim, const std::vector<std::vector<double>>& points) {
  auto body = std::make_unique<TObj>();
  body->SetDim(dim);
  for (const auto& p : points) {
    TElement* v = AddVertex(*body, {});
    v->Coords->Count = dim;
    std::copy(p.begin(), p.end(), v->Coords->X);
  }
  return body;
}

std::vector<double> ScreenOf(const TObj& body, std::size_t v, int keep) {
  return {body.Lists[0][v]->Screen->X, body.Lists[0][v]->Screen->X + keep};
}

TEST(Projection, OrthographicDropsWithoutDividing) {
  auto body = Points(4, {{1, 2, 3, 4}, {-5, 6, -7, -249}});
  body->Position[0] = 10;
  ProjectAs(*body, 2, {TProjection::Orthographic});
  EXPECT_EQ(ScreenOf(*body, 0, 2), (std::vector<double>{11, 2}));
  EXPECT_EQ(ScreenOf(*body, 1, 2), (std::vector<double>{5, 6}));
  ProjectAs(*body, 3, {TProjection::Orthographic});
  EXPECT_EQ(ScreenOf(*body, 1, 3), (std::vector<double>{5, 6, -7}));
}

// Points on the sphere of radius 100 go from the pole at -100 (1 + 1/64) on
// the last axis onto the hyperplane: the equator stays, the near half grows,
// the far half shrinks; then the perspective goes on.
TEST(Projection, StereographicFromThePoleOnTheLastAxis) {
  const double pole = 100 * (1 + 1.0 / 64);
  auto body = Points(3, {{100, 0, 0}, {0, 100, 0}, {60, 0, 80}, {0, -60, -80}});
  ProjectAs(*body, 2, {TProjection::Stereographic});
  EXPECT_EQ(ScreenOf(*body, 0, 2), (std::vector<double>{100, 0}));
  EXPECT_EQ(ScreenOf(*body, 1, 2), (std::vector<double>{0, 100}));
  EXPECT_DOUBLE_EQ(body->Lists[0][2]->Screen->X[0], 60 * pole / (pole + 80));
  EXPECT_DOUBLE_EQ(body->Lists[0][3]->Screen->X[1], -60 * pole / (pole - 80));
  // In four dimensions the equator's image is then seen in perspective.
  auto four = Points(4, {{30, 40, 0, 0}, {0, 0, 30, 40}, {0, 0, 0, 50}});
  ProjectAs(*four, 2, {TProjection::Stereographic});
  EXPECT_DOUBLE_EQ(four->Lists[0][0]->Screen->X[0], 30.0);
  EXPECT_DOUBLE_EQ(four->Lists[0][0]->Screen->X[1], 40.0);
  EXPECT_EQ(ScreenOf(*four, 2, 2), (std::vector<double>{0, 0}));
}

TEST(Projection, PerspectiveIsTheDesignedChain) {
  auto body = GeneratedBody(TBodyKind::Cell24, 4);
  body->Position[3] = 17;
  auto copy = GeneratedBody(TBodyKind::Cell24, 4);
  copy->Position[3] = 17;
  Project(*body, 2);
  const TProjectionMap sections = ProjectAs(*copy, 2, {});
  EXPECT_TRUE(sections.IsPlainPerspective());
  for (std::size_t v = 0; v < body->Lists[0].size(); ++v) EXPECT_EQ(ScreenOf(*body, v, 2), ScreenOf(*copy, v, 2));
}

// Whether p lies strictly inside the convex hull of points (2-D).
bool StrictlyInsideHull(std::vector<std::vector<double>> points, const std::vector<double>& p) {
  std::sort(points.begin(), points.end());
  auto cross = [](const std::vector<double>& o, const std::vector<double>& a, const std::vector<double>& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
  };
  std::vector<std::vector<double>> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (const auto& q : points) {
      while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), q) <= 0) hull.pop_back();
      hull.push_back(q);
    }
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  for (std::size_t i = 0; i < hull.size(); ++i)
    if (cross(hull[i], hull[(i + 1) % hull.size()], p) <= 0) return false;
  return true;
}

// The Schlegel diagram of the tesseract: the cell nearest the eye keeps its
// size and holds the seven others; in three coordinates its cube contains
// every other vertex, and on the screen its outline encloses them.
TEST(Projection, SchlegelTesseractIsOneCubeHoldingTheOthers) {
  auto body = GeneratedBody(TBodyKind::Cube, 4);
  double low = INFINITY;
  for (const TElement* v : body->Lists[0]) low = std::min(low, v->Coords->X[3]);
  ProjectAs(*body, 3, {TProjection::Schlegel});
  std::vector<std::vector<double>> outer, inner;
  for (std::size_t v = 0; v < 16; ++v) {
    const TElement* vertex = body->Lists[0][v];
    (vertex->Coords->X[3] == low ? outer : inner).push_back(ScreenOf(*body, v, 3));
    if (vertex->Coords->X[3] == low) {
      for (int a = 0; a < 3; ++a) EXPECT_DOUBLE_EQ(vertex->Screen->X[a], vertex->Coords->X[a]);
    }
  }
  ASSERT_EQ(outer.size(), 8u);
  for (std::size_t a = 0; a < 3; ++a) {
    double outerLow = INFINITY, outerHigh = -INFINITY;
    for (const auto& p : outer) {
      outerLow = std::min(outerLow, p[a]);
      outerHigh = std::max(outerHigh, p[a]);
    }
    for (const auto& p : inner) {
      EXPECT_GT(p[a], outerLow);
      EXPECT_LT(p[a], outerHigh);
    }
  }

  ProjectAs(*body, 2, {TProjection::Schlegel});
  outer.clear();
  inner.clear();
  for (std::size_t v = 0; v < 16; ++v)
    (body->Lists[0][v]->Coords->X[3] == low ? outer : inner).push_back(ScreenOf(*body, v, 2));
  for (const auto& p : inner) EXPECT_TRUE(StrictlyInsideHull(outer, p));
}

// A live section lies over its source in every projection: each of its
// vertices is drawn where the source's projection puts that point.
TEST(Projection, LiveSectionsLieOverTheirSource) {
  for (const TProjection projection :
       {TProjection::Orthographic, TProjection::Stereographic, TProjection::Schlegel}) {
    THeadlessView sourceView{96, 72}, sectionView{96, 72};
    TDocument source, section;
    source.SetView(&sourceView);
    section.SetView(&sectionView);
    TBodyParams params;
    params.Kind = TBodyKind::Sphere;
    params.Dimensions = 4;
    params.Detail = 8;
    source.OpenGenerated(params);
    TPosition shift;
    shift.X[3] = 20;
    source.MoveTo(shift);
    ASSERT_EQ(source.OpenSection(section, 3), TSectionOutcome::Opened);
    source.SetProjection(projection);

    // The source with the section's vertices added, lifted back into its
    // space (last coordinate 0 after the shift), projected as a whole.
    TObj lifted;
    source.Body().CopyTo(lifted);
    const TObj& cut = std::as_const(section).Body();
    ASSERT_GT(cut.Lists[0].size(), 0u);
    const std::size_t first = lifted.Lists[0].size();
    for (const TElement* v : cut.Lists[0])
      AddVertex(lifted, {v->Coords->X[0], v->Coords->X[1], v->Coords->X[2], -20});
    ProjectAs(lifted, 2, {projection});
    for (std::size_t v = 0; v < cut.Lists[0].size(); ++v)
      for (int a = 0; a < 2; ++a)
        EXPECT_NEAR(cut.Lists[0][v]->Screen->X[a], lifted.Lists[0][first + v]->Screen->X[a], 1e-9)
            << ProjectionName(projection) << " vertex " << v;
  }
}

}  // namespace
