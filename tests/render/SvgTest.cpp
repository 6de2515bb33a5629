#include "render/Svg.h"

#include <array>
#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "render/Project.h"
#include "support/Fixtures.h"

namespace {

// One <path> of an SVG picture: its stroke and its segments "Mx yLx y".
struct TSvgPath {
  std::string Stroke;
  std::string Width;
  std::vector<std::array<double, 4>> Segments;
};

// A small reader of the pictures FrameToSvg writes: the attributes of the
// root and the paths. Enough to check what the writer put where, not a
// general SVG parser.
struct TSvgPicture {
  std::string ViewBox;
  bool HasBackground = false;
  std::vector<TSvgPath> Paths;

  explicit TSvgPicture(const std::string& svg) {
    std::smatch m;
    if (std::regex_search(svg, m, std::regex("<svg [^>]*viewBox=\"([^\"]*)\""))) ViewBox = m[1];
    HasBackground = svg.find("<rect ") != std::string::npos;
    const std::regex path("<path [^>]*stroke=\"([^\"]*)\" stroke-width=\"([^\"]*)\"[^>]* d=\"([^\"]*)\"/>");
    const std::regex segment("M(-?[0-9.]+) (-?[0-9.]+)L(-?[0-9.]+) (-?[0-9.]+)\n");
    for (auto p = std::sregex_iterator(svg.begin(), svg.end(), path); p != std::sregex_iterator(); ++p) {
      TSvgPath found{(*p)[1], (*p)[2], {}};
      const std::string data = (*p)[3];
      for (auto s = std::sregex_iterator(data.begin(), data.end(), segment); s != std::sregex_iterator(); ++s)
        found.Segments.push_back({std::stod((*s)[1]), std::stod((*s)[2]), std::stod((*s)[3]), std::stod((*s)[4])});
      Paths.push_back(found);
    }
  }
};

// Where a vertex's screen position lies in a picture of this size.
std::array<double, 2> PictureCoords(const TElement& v, uint32_t width, uint32_t height) {
  return {v.Screen->X[0] + (width >> 1) + 0.5, v.Screen->X[1] + (height >> 1) + 0.5};
}

void ExpectSegment(const std::array<double, 4>& segment, const TElement& edge, uint32_t width, uint32_t height) {
  const auto a = PictureCoords(*edge.Bounds[0], width, height);
  const auto b = PictureCoords(*edge.Bounds[1], width, height);
  EXPECT_NEAR(segment[0], a[0], 6e-4);
  EXPECT_NEAR(segment[1], a[1], 6e-4);
  EXPECT_NEAR(segment[2], b[0], 6e-4);
  EXPECT_NEAR(segment[3], b[1], 6e-4);
}

// The square, shifted by fractions of a pixel and projected.
std::unique_ptr<TObj> ProjectedSquare() {
  auto square = MakeSquare();
  square->Position[0] = -50.25;
  square->Position[1] = -50.125;
  Project(*square, 2);
  return square;
}

}  // namespace

// The body's edges thin in black, the overlay's bold in red, each edge one
// segment between the projected ends, in list order; the viewBox is the frame.
TEST(FrameToSvg, DrawsEveryEdgeFromItsProjectedEnds) {
  auto body = ProjectedSquare();
  auto overlay = std::make_unique<TObj>();
  overlay->SetDim(1);
  TElement* a = AddVertex(*overlay, {-10, 7.0625});
  TElement* b = AddVertex(*overlay, {30, -2});
  AddCell(*overlay, 1, {a, b});
  Project(*overlay, 2);
  const TObj* overlays[] = {overlay.get()};

  const TSvgPicture svg(FrameToSvg(*body, overlays, {301, 201, TSvgBackground::White}));
  EXPECT_EQ(svg.ViewBox, "0 0 301 201");
  EXPECT_TRUE(svg.HasBackground);
  ASSERT_EQ(svg.Paths.size(), 2u);
  EXPECT_EQ(svg.Paths[0].Stroke, "#000000");
  EXPECT_EQ(svg.Paths[0].Width, "1");
  ASSERT_EQ(svg.Paths[0].Segments.size(), body->Lists[1].size());
  for (std::size_t i = 0; i < body->Lists[1].size(); ++i)
    ExpectSegment(svg.Paths[0].Segments[i], *body->Lists[1][i], 301, 201);
  EXPECT_EQ(svg.Paths[1].Stroke, "#ff0000");
  EXPECT_EQ(svg.Paths[1].Width, "2");
  ASSERT_EQ(svg.Paths[1].Segments.size(), 1u);
  ExpectSegment(svg.Paths[1].Segments[0], *overlay->Lists[1][0], 301, 201);
}

// The zoom scales every position about the centre, as the rasteriser does.
TEST(FrameToSvg, ScalesByTheZoom) {
  auto body = ProjectedSquare();
  const TSvgPicture svg(FrameToSvg(*body, {}, {200, 100, TSvgBackground::White, 0.5}));
  ASSERT_EQ(svg.Paths.size(), 1u);
  ASSERT_EQ(svg.Paths[0].Segments.size(), 4u);
  const TElement& a = *body->Lists[1][0]->Bounds[0];
  EXPECT_NEAR(svg.Paths[0].Segments[0][0], 0.5 * a.Screen->X[0] + 100.5, 6e-4);
  EXPECT_NEAR(svg.Paths[0].Segments[0][1], 0.5 * a.Screen->X[1] + 50.5, 6e-4);
}

// One path per colour and weight, in the order the colours first appear.
TEST(FrameToSvg, GroupsEdgesByColour) {
  auto body = ProjectedSquare();
  body->Lists[1][1]->Color = {0, 128, 255, 0};
  body->Lists[1][3]->Color = {0, 128, 255, 0};
  const TSvgPicture svg(FrameToSvg(*body, {}, {100, 100, TSvgBackground::Transparent}));
  EXPECT_FALSE(svg.HasBackground);
  ASSERT_EQ(svg.Paths.size(), 2u);
  EXPECT_EQ(svg.Paths[0].Stroke, "#000000");
  EXPECT_EQ(svg.Paths[0].Segments.size(), 2u);
  EXPECT_EQ(svg.Paths[1].Stroke, "#0080ff");
  EXPECT_EQ(svg.Paths[1].Width, "1");
  ASSERT_EQ(svg.Paths[1].Segments.size(), 2u);
  ExpectSegment(svg.Paths[1].Segments[1], *body->Lists[1][3], 100, 100);
}

// What the rasteriser skips is left out: an end without a screen position,
// an edge with one end; and so is an edge wholly beyond one side.
TEST(FrameToSvg, LeavesOutEdgesThatAreNotDrawn) {
  TObj body;
  body.SetDim(1);
  TElement* inside = AddVertex(body, {0, 0});
  TElement* left = AddVertex(body, {-1000, 0});
  TElement* farLeft = AddVertex(body, {-2000, 10});
  TElement* lost = AddVertex(body, {5, 5});
  AddCell(body, 1, {inside, left});
  AddCell(body, 1, {left, farLeft});
  AddCell(body, 1, {inside, lost});
  AddCell(body, 1, {inside});
  Project(body, 2);
  lost->Screen->X[0] = std::numeric_limits<double>::quiet_NaN();
  const TSvgPicture svg(FrameToSvg(body, {}, {200, 100, TSvgBackground::White}));
  ASSERT_EQ(svg.Paths.size(), 1u);
  ASSERT_EQ(svg.Paths[0].Segments.size(), 1u);
  ExpectSegment(svg.Paths[0].Segments[0], *body.Lists[1][0], 200, 100);
}

// The document is well formed for a body without edges, and a cancelled
// writing throws instead of returning a partial picture.
TEST(FrameToSvg, ReportsProgressAndStopsWhenAsked) {
  TObj empty;
  const std::string svg = FrameToSvg(empty, {}, {10, 20, TSvgBackground::White});
  EXPECT_EQ(svg.find("<path"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);

  auto body = ProjectedSquare();
  std::vector<double> reported;
  FrameToSvg(*body, {}, {10, 10, TSvgBackground::White}, [&](double done) {
    reported.push_back(done);
    return true;
  });
  ASSERT_GE(reported.size(), 2u);
  EXPECT_EQ(reported.front(), 0.0);
  EXPECT_EQ(reported.back(), 1.0);
  EXPECT_THROW(FrameToSvg(*body, {}, {10, 10, TSvgBackground::White}, [](double) { return false; }), TCancelled);
}
