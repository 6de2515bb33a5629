#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/Document.h"
#include "document/HeadlessView.h"
#include "geometry/Matrix.h"
#include "render/FacetPlanes.h"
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

// The vertices of an element of a body, as indices into its vertex list.
std::vector<std::size_t> FacetVertices(const TObj& body, const TElement* facet) {
  std::vector<const TElement*> level{facet};
  for (int k = facet->Dim; k >= 1; --k) {
    std::vector<const TElement*> next;
    for (const TElement* e : level) next.insert(next.end(), e->Bounds.begin(), e->Bounds.end());
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    level = next;
  }
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < body.Lists[0].size(); ++i)
    if (std::binary_search(level.begin(), level.end(), body.Lists[0][i])) indices.push_back(i);
  return indices;
}

// The unit normal of the hyperplane (of dim coordinates) through the points:
// the axes' rests after the points' differences are taken out, the longest.
std::vector<double> NormalThrough(const std::vector<std::vector<double>>& points, int dim) {
  std::vector<std::vector<double>> basis;
  const auto takeOut = [&](std::vector<double> x) {
    for (const auto& b : basis) {
      double along = 0;
      for (int a = 0; a < dim; ++a) along += x[a] * b[a];
      for (int a = 0; a < dim; ++a) x[a] -= along * b[a];
    }
    return x;
  };
  const auto length = [&](const std::vector<double>& x) {
    double sum = 0;
    for (int a = 0; a < dim; ++a) sum += x[a] * x[a];
    return std::sqrt(sum);
  };
  for (std::size_t k = 1; k < points.size(); ++k) {
    std::vector<double> d(dim);
    for (int a = 0; a < dim; ++a) d[a] = points[k][a] - points[0][a];
    d = takeOut(d);
    const double l = length(d);
    if (l > 1e-9) {
      for (double& x : d) x /= l;
      basis.push_back(d);
    }
  }
  std::vector<double> best(dim, 0.0);
  for (int axis = 0; axis < dim; ++axis) {
    std::vector<double> e(dim, 0.0);
    e[axis] = 1;
    e = takeOut(e);
    if (length(e) > length(best)) best = e;
  }
  const double l = length(best);
  for (double& x : best) x /= l;
  return best;
}

// Whether some facet's image in the diagram's own space (keep = dimension
// - 1) holds the images of every vertex outside it strictly inside: the
// picture is a Schlegel diagram. The facet's image is bounded by the
// hyperplanes through the images of its own facets.
bool OneFacetEnclosesTheRest(const TObj& body) {
  const int d = body.GetDim();
  const int keep = d - 1;
  for (const TElement* facet : body.Lists[d - 1]) {
    const std::vector<std::size_t> inside = FacetVertices(body, facet);
    std::vector<double> middle(keep, 0.0);
    for (std::size_t v : inside)
      for (int a = 0; a < keep; ++a) middle[a] += body.Lists[0][v]->Screen->X[a] / inside.size();
    bool encloses = true;
    for (const TElement* ridge : facet->Bounds) {
      std::vector<std::vector<double>> corners;
      for (std::size_t v : FacetVertices(body, ridge)) corners.push_back(ScreenOf(body, v, keep));
      const std::vector<double> normal = NormalThrough(corners, keep);
      double offset = 0, centre = 0;
      for (int a = 0; a < keep; ++a) {
        offset += normal[a] * corners[0][a];
        centre += normal[a] * middle[a];
      }
      const double side = centre < offset ? 1 : -1;
      for (std::size_t v = 0; v < body.Lists[0].size() && encloses; ++v) {
        if (std::binary_search(inside.begin(), inside.end(), v)) continue;
        double at = 0;
        for (int a = 0; a < keep; ++a) at += normal[a] * body.Lists[0][v]->Screen->X[a];
        encloses = side * (offset - at) > 1e-9;
      }
    }
    if (encloses) return true;
  }
  return false;
}

void Turn(TObj& body, int a, int b, double radians) {
  TMatrix turn;
  turn.Dim = body.GetDim();
  SetRotation(turn, a, b, radians);
  body.Transform(turn);
}

struct TSchlegelPose {
  const char* Name;
  TBodyKind Kind;
  int Dimensions;
  std::vector<std::pair<std::pair<int, int>, double>> Turns;
};

class SchlegelPose : public testing::TestWithParam<TSchlegelPose> {};

// In every pose one facet, the one facing the eye, holds the images of all
// other vertices: the tesseract's cube the seven others, the 5-cube's
// tesseract, the 120-cell's dodecahedron. The map that the projection
// returns repeats it exactly, as the filled faces take it.
TEST_P(SchlegelPose, OneFacetHoldsEveryOtherVertex) {
  const TSchlegelPose& pose = GetParam();
  auto body = GeneratedBody(pose.Kind, pose.Dimensions);
  for (const auto& [plane, radians] : pose.Turns) Turn(*body, plane.first, plane.second, radians);
  ProjectAs(*body, pose.Dimensions - 1, {TProjection::Schlegel});
  EXPECT_TRUE(OneFacetEnclosesTheRest(*body));

  const TProjectionMap sections = ProjectAs(*body, 2, {TProjection::Schlegel});
  ASSERT_TRUE(sections.Frame);
  std::vector<double> images;
  VertexImagesAs(*body, 2, {TProjection::Schlegel, sections.Frame}, images);
  for (std::size_t v = 0; v < body->Lists[0].size(); ++v)
    EXPECT_EQ(std::vector<double>(images.begin() + 2 * v, images.begin() + 2 * v + 2), ScreenOf(*body, v, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Poses, SchlegelPose,
    testing::Values(TSchlegelPose{"TesseractAtStart", TBodyKind::Cube, 4, {}},
                    TSchlegelPose{"TesseractTurnedInPlane03", TBodyKind::Cube, 4, {{{0, 3}, 0.5}}},
                    TSchlegelPose{"TesseractTurnedInPlane23", TBodyKind::Cube, 4, {{{2, 3}, 1.0}}},
                    TSchlegelPose{"TesseractTurnedTwice", TBodyKind::Cube, 4, {{{0, 3}, 0.5}, {{1, 3}, 0.7}}},
                    TSchlegelPose{"TesseractTurnedAnEighth", TBodyKind::Cube, 4, {{{0, 3}, 0.7853981633974483}}},
                    TSchlegelPose{"FiveCubeTurned", TBodyKind::Cube, 5, {{{0, 4}, 0.4}, {{2, 4}, 0.9}}},
                    TSchlegelPose{"Cell120Turned", TBodyKind::Cell120, 4, {{{0, 3}, 0.3}, {{1, 3}, 0.2}}}),
    [](const testing::TestParamInfo<TSchlegelPose>& info) { return std::string(info.param.Name); });

// Whether p lies on the segment from a to b, up to tolerance (2-D).
bool OnSegment(const std::vector<double>& p, const std::vector<double>& a, const std::vector<double>& b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2 : 0;
  if (t < -1e-9 || t > 1 + 1e-9) return false;
  return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy) < 1e-7;
}

// Whether every vertex of cut, which lies in the hyperplane "last coordinate
// = 0" of body, is drawn on the image of the edge of body that it lies on.
void ExpectOnTheEdgesOf(const TObj& body, const TObj& cut) {
  const int last = body.GetDim() - 1;
  for (std::size_t v = 0; v < cut.Lists[0].size(); ++v) {
    const TVector& x = *cut.Lists[0][v]->Coords;
    bool found = false;
    for (const TElement* edge : body.Lists[1]) {
      const TVector& p = *edge->Bounds[0]->Coords;
      const TVector& q = *edge->Bounds[1]->Coords;
      const double ps = p.X[last] + body.Position[last], qs = q.X[last] + body.Position[last];
      if (ps * qs > 0 || ps == qs) continue;
      const double t = ps / (ps - qs);
      bool there = true;
      for (int a = 0; a < last; ++a) there = there && std::abs(p.X[a] + t * (q.X[a] - p.X[a]) - x.X[a]) < 1e-9;
      if (!there) continue;
      found = true;
      EXPECT_TRUE(OnSegment(ScreenOf(cut, v, 2), {edge->Bounds[0]->Screen->X, edge->Bounds[0]->Screen->X + 2},
                            {edge->Bounds[1]->Screen->X, edge->Bounds[1]->Screen->X + 2}))
          << "vertex " << v << " of the " << cut.GetDim() << "-section";
      break;
    }
    EXPECT_TRUE(found) << "vertex " << v << " of the " << cut.GetDim() << "-section";
  }
}

// The live sections of a turned tesseract in a Schlegel diagram, as their
// own windows draw them and as they are laid over the source: each vertex of
// the 3-section on its source edge's image, each vertex of the 2-section on
// the image of the 3-section's edge.
TEST(Projection, SchlegelSectionsLieOnTheEdgesTheyCut) {
  THeadlessView sourceView{96, 72}, view3{96, 72}, view2{96, 72};
  TDocument source, section3, section2;
  source.SetView(&sourceView);
  section3.SetView(&view3);
  section2.SetView(&view2);
  TBodyParams params;
  params.Kind = TBodyKind::Cube;
  params.Dimensions = 4;
  source.OpenGenerated(params);
  source.SetProjection(TProjection::Schlegel);
  ASSERT_EQ(source.OpenSection(section3, 3), TSectionOutcome::Opened);
  ASSERT_EQ(source.OpenSection(section2, 2), TSectionOutcome::Opened);
  TPosition shift;
  shift.X[3] = 10;
  source.MoveTo(shift);
  source.RotateBy({0, 3, 0.5});
  source.RotateBy({1, 3, 0.3});
  source.RotateBy({2, 0, 0.2});

  const TObj& body = std::as_const(source).Body();
  const TObj& cut3 = std::as_const(section3).Body();
  const TObj& cut2 = std::as_const(section2).Body();
  ASSERT_GT(cut3.Lists[0].size(), 0u);
  ASSERT_GT(cut2.Lists[0].size(), 0u);
  ExpectOnTheEdgesOf(body, cut3);
  ExpectOnTheEdgesOf(cut3, cut2);
}

// The facets kept from one projection to the next follow turns, a shift and
// a scaling of the body as a document makes them; the picture is the one
// found afresh.
TEST(Projection, KeptFacetsFollowTheBody) {
  auto body = GeneratedBody(TBodyKind::Cell120, 4);
  TFacetPlanes facets;
  for (int step = 0; step < 12; ++step) {
    Turn(*body, step % 3, 3, 0.25);
    if (step == 4) body->Position[3] += 30;
    if (step == 8) body->Scale(1.5);
    ProjectAs(*body, 2, {TProjection::Schlegel}, &facets);
    std::vector<double> fresh;
    VertexImagesAs(*body, 2, {TProjection::Schlegel}, fresh);
    for (std::size_t v = 0; v < body->Lists[0].size(); ++v)
      for (int a = 0; a < 2; ++a)
        ASSERT_NEAR(body->Lists[0][v]->Screen->X[a], fresh[2 * v + a], 1e-7) << "step " << step << " vertex " << v;
  }
}

// A body without facets is seen from the last axis, a twentieth of its
// depth before its nearest point: the nearest points keep their place, the
// farthest shrink by 1/21. So is a body that is not convex; a body with
// facets but no depth keeps its places.
TEST(Projection, SchlegelWithoutFacetsLooksAlongTheLastAxis) {
  auto points = Points(4, {{10, 20, 30, -5}, {42, -21, 63, 15}});
  ProjectAs(*points, 3, {TProjection::Schlegel});
  EXPECT_EQ(ScreenOf(*points, 0, 3), (std::vector<double>{10, 20, 30}));
  const std::vector<double> far = ScreenOf(*points, 1, 3);
  EXPECT_DOUBLE_EQ(far[0], 2);
  EXPECT_DOUBLE_EQ(far[1], -1);
  EXPECT_DOUBLE_EQ(far[2], 3);

  // A body that is not convex has no Schlegel diagram: a turned toroid is
  // seen as it would be without its facets.
  auto toroid = GeneratedBody(TBodyKind::Toroid, 4);
  Turn(*toroid, 0, 3, 0.4);
  TObj bare;
  toroid->CopyTo(bare);
  bare.Lists[3].Clear(true);
  ProjectAs(*toroid, 2, {TProjection::Schlegel});
  ProjectAs(bare, 2, {TProjection::Schlegel});
  for (std::size_t v = 0; v < toroid->Lists[0].size(); ++v) EXPECT_EQ(ScreenOf(*toroid, v, 2), ScreenOf(bare, v, 2));

  auto flat = GeneratedBody(TBodyKind::Cube, 3);
  flat->AddCoordinate(7);
  ProjectAs(*flat, 3, {TProjection::Schlegel});
  for (std::size_t v = 0; v < flat->Lists[0].size(); ++v)
    for (int a = 0; a < 3; ++a) EXPECT_EQ(flat->Lists[0][v]->Screen->X[a], flat->Lists[0][v]->Coords->X[a]);
}

}  // namespace
