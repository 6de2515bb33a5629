// The filled faces of a frame: depth where faces cross, the shading of a
// cube's faces, the edges drawn over the faces unchanged, the sections' red
// solids, and frames that do not depend on the threads.

#include "render/DrawFaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Generators.h"
#include "construct/Section.h"
#include "model/Body.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Surface.h"
#include "render/Workers.h"
#include "support/Fixtures.h"
#include "support/ThreadLimit.h"

namespace {

struct TRgb {
  uint8_t Red = 0, Green = 0, Blue = 0;
  bool operator==(const TRgb&) const = default;
  auto operator<=>(const TRgb&) const = default;
};

class TFrame {
public:
  TFrame(uint32_t width, uint32_t height) : Buffer(width, height) {}

  void Draw(const TObj& body, TFaces faces, std::vector<TFrameBody> overlays = {},
            std::vector<uint32_t> hidden = {}) {
    TFrameOptions options;
    options.Faces = faces;
    options.HiddenFaceClasses = std::move(hidden);
    RenderFrame(Buffer.Surface, body, overlays, options);
  }

  TRgb At(uint32_t x, uint32_t y) const {
    const uint8_t* p = Buffer.PixelAt(x, y);
    return {p[2], p[1], p[0]};
  }
  // The pixel where a point of the plane of the screen is drawn.
  TRgb AtScreen(double x, double y) const {
    return At(static_cast<uint32_t>(static_cast<int32_t>(x) + static_cast<int32_t>(Buffer.Surface.Width / 2)),
              static_cast<uint32_t>(static_cast<int32_t>(y) + static_cast<int32_t>(Buffer.Surface.Height / 2)));
  }

  const std::vector<uint8_t>& Bytes() const { return Buffer.Memory; }
  uint32_t Width() const { return Buffer.Surface.Width; }
  uint32_t Height() const { return Buffer.Surface.Height; }

private:
  TPixelBuffer Buffer;
};

void AddQuad(TObj& body, std::initializer_list<std::initializer_list<double>> corners) {
  std::vector<TElement*> v;
  for (const auto& c : corners) v.push_back(AddVertex(body, c));
  std::vector<TElement*> edges;
  for (std::size_t i = 0; i < v.size(); ++i) edges.push_back(AddCell(body, 1, {v[i], v[(i + 1) % v.size()]}));
  AddCell(body, 2, {edges[0], edges[1], edges[2], edges[3]});
}

// Two squares through the vertical axis of the screen, tilted against each
// other: left of it the first is nearer to the eye, right of it the second.
void AddFirstSquare(TObj& body) { AddQuad(body, {{-60, -40, -30}, {60, -40, 30}, {60, 40, 30}, {-60, 40, -30}}); }
void AddSecondSquare(TObj& body) { AddQuad(body, {{-60, -40, 30}, {60, -40, -30}, {60, 40, -30}, {-60, 40, 30}}); }

std::unique_ptr<TObj> Squares(bool first, bool second) {
  auto body = std::make_unique<TObj>();
  body->SetDim(3);
  if (first) AddFirstSquare(*body);
  if (second) AddSecondSquare(*body);
  Project(*body, 2);
  return body;
}

void TurnDegrees(TObj& body, int a, int b, double degrees) {
  TMatrix m;
  m.Dim = body.GetDim();
  SetRotation(m, a, b, degrees * std::numbers::pi / 180);
  body.Transform(m);
}

std::unique_ptr<TObj> TurnedProjected(TBodyKind kind, int dim, int size, int detail = 16) {
  auto body = std::make_unique<TObj>();
  GenerateBody(*body, {kind, dim, size, detail});
  for (int axis = 0; axis + 1 < dim; ++axis) TurnDegrees(*body, axis, dim - 1, 17.0 + 9 * axis);
  Project(*body, 2);
  return body;
}

}  // namespace

// Where two opaque faces cross, each pixel shows the nearer one: the first
// square left of the crossing, the second right of it, in the colours each
// has when drawn alone.
TEST(DrawFaces, ShowsTheNearerOfTwoCrossingFaces) {
  TFrame first(200, 160), second(200, 160), both(200, 160);
  first.Draw(*Squares(true, false), TFaces::Opaque);
  second.Draw(*Squares(false, true), TFaces::Opaque);
  both.Draw(*Squares(true, true), TFaces::Opaque);
  // Their shades differ (they face the light differently): the test can
  // tell them apart.
  ASSERT_NE(first.AtScreen(-20, 0), second.AtScreen(-20, 0));
  for (double y : {-30.0, 0.0, 25.0})
    for (double x : {-45.0, -20.0, -4.0, 4.0, 20.0, 45.0}) {
      const TFrame& nearer = x < 0 ? first : second;
      EXPECT_EQ(both.AtScreen(x, y), nearer.AtScreen(x, y)) << x << ", " << y;
    }
  // Swapping the order in which the faces come changes nothing.
  auto swapped = std::make_unique<TObj>();
  swapped->SetDim(3);
  AddSecondSquare(*swapped);
  AddFirstSquare(*swapped);
  Project(*swapped, 2);
  TFrame other(200, 160);
  other.Draw(*swapped, TFaces::Opaque);
  for (double x : {-45.0, -20.0, 20.0, 45.0}) EXPECT_EQ(other.AtScreen(x, 0), both.AtScreen(x, 0)) << x;
}

// A cube turned to show three faces: each is one flat colour, its class's
// colour scaled by FaceShade of its normal, which is the turned axis; the
// three shades differ, and the hidden faces do not show.
TEST(DrawFaces, ShadesTheThreeVisibleFacesOfACube) {
  TObj cube;
  GenerateBody(cube, {TBodyKind::Cube, 3, 100, 16});
  TMatrix turn, second;
  turn.Dim = second.Dim = 3;
  SetRotation(turn, 0, 2, 35 * std::numbers::pi / 180);
  SetRotation(second, 1, 2, -25 * std::numbers::pi / 180);
  cube.Transform(turn);
  cube.Transform(second);
  Project(cube, 2);
  TFrame frame(240, 240);
  frame.Draw(cube, TFaces::Opaque);

  const TFaceClasses classes = FaceClassesOf(cube);
  ASSERT_EQ(classes.List.size(), 1u);
  const TFaceClass& squares = classes.List[0];
  std::vector<TRgb> seen;
  for (int axis = 0; axis < 3; ++axis) {
    // The face whose outward normal is this axis, or its opposite, towards
    // the eye (negative z); its centre is where the axis, times 50, lands.
    TVector normal;
    normal.Count = 3;
    for (int k = 0; k < 3; ++k) normal.X[k] = k == axis ? 1 : 0;
    ApplyMatrix(normal, turn);
    ApplyMatrix(normal, second);
    const double sign = normal.X[2] < 0 ? 1 : -1;
    double centre[3];
    for (int k = 0; k < 3; ++k) centre[k] = 50 * sign * normal.X[k];
    const double scale = EyeDistance / (centre[2] + EyeDistance);
    const double shade = FaceShade(normal.X[0], normal.X[1], normal.X[2]);
    const TRgb expected{static_cast<uint8_t>(std::lround(squares.Red * shade)),
                        static_cast<uint8_t>(std::lround(squares.Green * shade)),
                        static_cast<uint8_t>(std::lround(squares.Blue * shade))};
    const TRgb got = frame.AtScreen(centre[0] * scale, centre[1] * scale);
    EXPECT_EQ(got, expected) << "axis " << axis;
    seen.push_back(got);
  }
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
  EXPECT_NE(seen[0], seen[2]);
  // Every pixel is white, an edge's black or one of the three shades.
  std::map<TRgb, int> colours;
  for (uint32_t y = 0; y < frame.Height(); ++y)
    for (uint32_t x = 0; x < frame.Width(); ++x) ++colours[frame.At(x, y)];
  colours.erase(TRgb{255, 255, 255});
  colours.erase(TRgb{0, 0, 0});
  for (const TRgb& shade : seen) colours.erase(shade);
  EXPECT_TRUE(colours.empty()) << colours.size() << " other colours";
}

// The edges are drawn over the faces exactly as in the wireframe: every pixel
// that the wireframe lights has the same colour with the faces; hiding every
// class of faces gives the wireframe itself.
struct TFacesCase {
  const char* Name;
  TBodyKind Kind;
  int Dim;
  TFaces Faces;
};

class FacesUnderEdges : public testing::TestWithParam<TFacesCase> {};

TEST_P(FacesUnderEdges, KeepTheWireframePixels) {
  const TFacesCase& c = GetParam();
  const auto body = TurnedProjected(c.Kind, c.Dim, 120, 8);
  TFrame wire(320, 240), faced(320, 240), hidden(320, 240);
  wire.Draw(*body, TFaces::Off);
  faced.Draw(*body, c.Faces);
  std::size_t filled = 0;
  for (uint32_t y = 0; y < wire.Height(); ++y)
    for (uint32_t x = 0; x < wire.Width(); ++x) {
      const TRgb w = wire.At(x, y);
      if (w != TRgb{255, 255, 255})
        ASSERT_EQ(faced.At(x, y), w) << x << ", " << y;
      else if (faced.At(x, y) != w)
        ++filled;
    }
  EXPECT_GT(filled, 1000u);
  std::vector<uint32_t> keys;
  for (const TFaceClass& faceClass : FaceClassesOf(*body).List) keys.push_back(faceClass.Key);
  hidden.Draw(*body, c.Faces, {}, keys);
  EXPECT_EQ(hidden.Bytes(), wire.Bytes());
}

INSTANTIATE_TEST_SUITE_P(Bodies, FacesUnderEdges,
                         testing::Values(TFacesCase{"cube4_translucent", TBodyKind::Cube, 4, TFaces::Translucent},
                                         TFacesCase{"cube4_opaque", TBodyKind::Cube, 4, TFaces::Opaque},
                                         TFacesCase{"cell24_opaque", TBodyKind::Cell24, 4, TFaces::Opaque},
                                         TFacesCase{"sphere3_translucent", TBodyKind::Sphere, 3, TFaces::Translucent},
                                         TFacesCase{"simplex5_opaque", TBodyKind::Simplex, 5, TFaces::Opaque}),
                         [](const testing::TestParamInfo<TFacesCase>& info) { return std::string(info.param.Name); });

// Drawn in bands on every thread, the faces give the frame of one thread.
TEST(DrawFaces, GiveTheSingleThreadedFrameOnEveryThread) {
  const auto body = TurnedProjected(TBodyKind::Sphere, 4, 150, 16);
  for (TFaces faces : {TFaces::Translucent, TFaces::Opaque}) {
    TFrame one(400, 300), all(400, 300);
    {
      TThreadLimit limit(1);
      one.Draw(*body, faces);
    }
    all.Draw(*body, faces);
    EXPECT_EQ(one.Bytes(), all.Bytes()) << FacesName(faces);
  }
}

// Four bytes to a pixel (with padding after each row) give the colours of
// three, and the fourth byte keeps what it held.
TEST(DrawFaces, FillFourBytePixelsAsThreeAndLeaveTheFourth) {
  const auto body = TurnedProjected(TBodyKind::Sphere, 4, 150, 16);
  for (TFaces faces : {TFaces::Translucent, TFaces::Opaque}) {
    TFrameOptions options;
    options.Faces = faces;
    TPixelBuffer three(401, 300), four(401, 300, 32, 401 * 4 + 12, 0xAB);
    RenderFrame(three.Surface, *body, {}, options);
    RenderFrame(four.Surface, *body, {}, options);
    std::size_t differ = 0, touched = 0;
    for (uint32_t y = 0; y < 300; ++y)
      for (uint32_t x = 0; x < 401; ++x) {
        differ += !std::equal(three.PixelAt(x, y), three.PixelAt(x, y) + 3, four.PixelAt(x, y));
        touched += four.PixelAt(x, y)[3] != 0xAB;
      }
    EXPECT_EQ(differ, 0u) << FacesName(faces);
    EXPECT_EQ(touched, 0u) << FacesName(faces);
  }
}

// A section overlay is a red solid over its source: its inside turns red.
TEST(DrawFaces, FillsTheSectionsRed) {
  const auto body = TurnedProjected(TBodyKind::Cube, 4, 150);
  std::unique_ptr<TObj> section;
  SectionInto(*body, section, 3);
  Project(*section, 2);
  TFrame plain(300, 240), cut(300, 240);
  plain.Draw(*body, TFaces::Translucent);
  cut.Draw(*body, TFaces::Translucent, {TFrameBody(*section)});
  const TRgb before = plain.AtScreen(0, 0);
  const TRgb after = cut.AtScreen(0, 0);
  EXPECT_GT(after.Red - after.Green, before.Red - before.Green + 40);
}
