#include "render/Overlay.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "render/Frame.h"
#include "render/Project.h"

namespace {

// A body of one edge between two vertices of the given coordinates.
void AddEdge(TObj& body, TVector a, TVector b) {
  const int dim = body.GetDim();
  TElement* u = NewVertex(dim);
  TElement* v = NewVertex(dim);
  for (int i = 0; i < dim; ++i) {
    u->Coords->X[i] = a.X[i];
    v->Coords->X[i] = b.X[i];
  }
  body.Lists[0].Append(u);
  body.Lists[0].Append(v);
  TElement* e = NewCell(1);
  e->Bounds.push_back(u);
  e->Bounds.push_back(v);
  body.Lists[1].Append(e);
}

std::unique_ptr<TObj> Edge(int dim, TVector a, TVector b) {
  auto body = std::make_unique<TObj>();
  body->SetDim(dim);
  AddEdge(*body, a, b);
  return body;
}

TVector At(double x, double y, double z = 0, double w = 0) {
  TVector v;
  v.X[0] = x, v.X[1] = y, v.X[2] = z, v.X[3] = w;
  return v;
}

int Grey(const TPixelBuffer& p, uint32_t x, uint32_t y) {
  const uint8_t* px = p.PixelAt(x, y);
  return px[0] == px[1] && px[1] == px[2] ? px[0] : -1;
}

}  // namespace

// Two edges at different depths along the dropped axis: the near one black,
// the far one the far grey; an edge of 2 dimensions keeps its colour.
TEST(DepthCue, NearEdgesDarkFarEdgesLight) {
  auto body = Edge(3, At(-10, -5, -50), At(10, -5, -50));
  AddEdge(*body, At(-10, 5, 50), At(10, 5, 50));
  Project(*body, 2);
  TPixelBuffer picture(41, 41);
  TFrameOptions options;
  options.DepthCue = true;
  RenderFrame(picture.Surface, *body, {}, options);
  // Near (z = -50): magnified by 250 / 200, at row 20 - 6.
  EXPECT_EQ(Grey(picture, 20, 20 - 6), 0);
  // Far (z = 50): reduced by 250 / 300, at row 20 + 4.
  EXPECT_EQ(Grey(picture, 20, 20 + 4), DepthCueFar);

  auto flat = Edge(2, At(-10, 0), At(10, 0));
  flat->Lists[1][0]->Color = {10, 20, 30, 0};
  Project(*flat, 2);
  RenderFrame(picture.Surface, *flat, {}, options);
  const uint8_t* px = picture.PixelAt(20, 20);
  EXPECT_EQ(px[2], 10);
  EXPECT_EQ(px[1], 20);
  EXPECT_EQ(px[0], 30);
}

// The overlay of an unturned 3-dimensional body: b0 to the right, b1 down,
// b2 a point; the default drag planes colour b2 (both), b0 (horizontal) and
// b1 (vertical). A turn of b0 into b1 by 90 degrees points b0 down.
TEST(AxesOverlay, DrawsTheTurnedAxesInTheirPlaneColours) {
  TPixelBuffer picture(120, 120, 24, 0, 255);
  TDrawState state;
  ASSERT_TRUE(BeginDrawing(state, picture.Surface));
  TAxesPicture axes;
  axes.Turn.Dim = 3;
  SetIdentity(axes.Turn);
  axes.Horizontal[0] = 2, axes.Horizontal[1] = 0;
  axes.Vertical[0] = 1, axes.Vertical[1] = 2;
  DrawAxesOverlay(state, axes);
  EndDrawing(state);
  const int32_t room = AxesRadius + 2 + 12 + 2;
  const uint32_t cx = room, cy = 120 - 1 - room;
  auto colour = [&](uint32_t x, uint32_t y) {
    const uint8_t* p = picture.PixelAt(x, y);
    return (p[2] << 16) | (p[1] << 8) | p[0];
  };
  EXPECT_EQ(colour(cx + AxesRadius, cy), 0x0000FF);      // b0, horizontal plane.
  EXPECT_EQ(colour(cx + AxesRadius + 1, cy), 0xFFFFFF);
  EXPECT_EQ(colour(cx + 3, cy + AxesRadius), 0xFFFFFF);
  EXPECT_EQ(colour(cx, cy + AxesRadius), 0x009600);      // b1, vertical plane.
  EXPECT_EQ(colour(cx, cy), 0xA000A0);                   // b2 in both: a point at the centre, drawn last.

  TPixelBuffer turned(120, 120, 24, 0, 255);
  ASSERT_TRUE(BeginDrawing(state, turned.Surface));
  SetRotation(axes.Turn, 0, 1, -std::acos(-1.0) / 2);
  axes.Horizontal[0] = axes.Horizontal[1] = -1;
  axes.Vertical[0] = axes.Vertical[1] = -1;
  DrawAxesOverlay(state, axes);
  EndDrawing(state);
  // b0 now points along +y, b1 along -x; both grey.
  const uint8_t* down = turned.PixelAt(cx, cy + AxesRadius);
  EXPECT_EQ(down[0], 128);
  const uint8_t* left = turned.PixelAt(cx - AxesRadius, cy);
  EXPECT_EQ(left[0], 128);
  const uint8_t* right = turned.PixelAt(cx + AxesRadius, cy);
  EXPECT_EQ(right[0], 255);
}

// Labels are drawn from the 5 x 7 font and clipped at the border.
TEST(AxesOverlay, LabelsAreClippedAtTheBorder) {
  TPixelBuffer picture(8, 8, 24, 0, 255);
  TDrawState state;
  ASSERT_TRUE(BeginDrawing(state, picture.Surface));
  DrawLabel(state, 5, -2, "b1", 0, 0, 0);
  EndDrawing(state);
  // The stem of "b" at column 5 from row 0 (its third row) down.
  EXPECT_EQ(picture.PixelAt(5, 0)[0], 0);
  EXPECT_EQ(picture.PixelAt(5, 4)[0], 0);
  EXPECT_EQ(picture.PixelAt(4, 0)[0], 255);
}

// Fit brings the farthest vertex to the margin on the side with the least
// room; without a vertex off the centre it is 1.
TEST(FitZoom, ReachesTheMarginOnTheTightestSide) {
  auto body = Edge(2, At(-20, 0), At(0, 10));
  Project(*body, 2);
  // 100 x 60: margin 3; room left 50 - 3, below 60 - 1 - 30 - 3.
  EXPECT_DOUBLE_EQ(FitZoom(*body, 100, 60), std::min(47.0 / 20, 26.0 / 10));
  auto point = Edge(2, At(0, 0), At(0, 0));
  Project(*point, 2);
  EXPECT_EQ(FitZoom(*point, 100, 60), 1.0);
}
