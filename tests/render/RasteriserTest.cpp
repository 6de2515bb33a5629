#include "render/Rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "render/DrawEdges.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Surface.h"
#include "support/Fixtures.h"
#include "support/RasterFixtures.h"

namespace {

struct TLineCase {
  std::string Name;
  uint32_t Width, Height;
  int32_t X1, Y1, X2, Y2;
  std::vector<TPixel> Expected;
};

void PrintTo(const TLineCase& c, std::ostream* os) { *os << c.Name; }

class LinePixels : public testing::TestWithParam<TLineCase> {};

TEST_P(LinePixels, LightsExactlyTheListedPixels) {
  const TLineCase& c = GetParam();
  const TPixelSet expected(c.Expected.begin(), c.Expected.end());
  EXPECT_EQ(DrawOnWhite(c.Width, c.Height, c.X1, c.Y1, c.X2, c.Y2), expected);
  EXPECT_EQ(DrawOnWhite(c.Width, c.Height, c.X2, c.Y2, c.X1, c.Y1), expected) << "drawn backwards";
}

std::vector<TPixel> Row(int32_t y, int32_t fromX, int32_t toX) {
  std::vector<TPixel> row;
  for (int32_t x = fromX; x <= toX; ++x) row.push_back({x, y});
  return row;
}

INSTANTIATE_TEST_SUITE_P(
    Rasteriser, LinePixels,
    testing::Values(
        TLineCase{"XMajor", 10, 10, 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        TLineCase{"ZeroErrorTakesDiagonal", 10, 10, 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        TLineCase{"XMajorUpward", 10, 10, 0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
        TLineCase{"YMajor", 10, 10, 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        TLineCase{"EqualStepsIsYMajor", 10, 10, 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        TLineCase{"YMajorLeftward", 10, 10, 2, 0, 0, 5, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}, {0, 5}}},
        TLineCase{"CoincidingEnds", 10, 10, 7, 3, 7, 3, {{7, 3}}},
        TLineCase{"ClippedAtBothSides", 200, 100, -100, 10, 1000, 10, Row(10, 0, 199)},
        TLineCase{"MissesLeft", 200, 100, -10, 5, -1, 50, {}},
        TLineCase{"MissesRight", 200, 100, 250, -5, 300, 400, {}},
        TLineCase{"MissesPastCorner", 50, 50, 40, -20, 80, 10, {}},
        TLineCase{"ZeroSurface", 0, 10, 0, 0, 5, 5, {}}),
    [](const auto& info) { return info.param.Name; });

TEST(ClipLine, ClipsColumnsThenRowsWithTruncatedQuotients) {
  // Columns give (0, -25) and (49, 11); rows then give x = 49 - trunc(539 / 36) = 35.
  int32_t x1 = -100, y1 = -100, x2 = 100, y2 = 50;
  ASSERT_TRUE(ClipLine(50, 50, x1, y1, x2, y2));
  EXPECT_EQ(TPixel(x1, y1), TPixel(35, 0));
  EXPECT_EQ(TPixel(x2, y2), TPixel(49, 11));

  // A line wholly inside comes back as it was, at most with its ends exchanged.
  x1 = 30, y1 = 5, x2 = 3, y2 = 40;
  ASSERT_TRUE(ClipLine(50, 50, x1, y1, x2, y2));
  EXPECT_EQ(std::set<TPixel>({{x1, y1}, {x2, y2}}), std::set<TPixel>({{30, 5}, {3, 40}}));
}

TEST(ClipLine, ExtremeCoordinatesLandOnTheSurface) {
  const int32_t big = std::numeric_limits<int32_t>::max(), small = std::numeric_limits<int32_t>::min();
  const int32_t cases[][4] = {{small, small, big, big}, {small, big, big, small}, {small, 5, big, 7},
                              {-3, small, 4, big},      {small, small, 0, 0},      {big, 0, small, 99}};
  for (const auto& c : cases) {
    int32_t x1 = c[0], y1 = c[1], x2 = c[2], y2 = c[3];
    if (!ClipLine(100, 100, x1, y1, x2, y2)) continue;
    for (int32_t v : {x1, y1, x2, y2}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 99);
    }
  }
}

// Draws random lines, thin and bold, with the fast rasteriser and the written
// algorithm, and compares the pixel sets; lines inside the surface are also
// checked for their ends and their pixel count, and every line backwards.
TEST(DrawLine, MatchesTheWrittenAlgorithmOnRandomLines) {
  std::mt19937 random(20261215);
  const uint32_t width = 61, height = 47;
  struct TRange {
    int32_t Low, High;
  };
  const TRange ranges[] = {{0, 46}, {-30, 90}, {-4000, 4000}, {-2000000000, 2000000000}};
  for (const TRange& range : ranges) {
    std::uniform_int_distribution<int32_t> coordinate(range.Low, range.High);
    for (int i = 0; i < 1500; ++i) {
      const int32_t x1 = coordinate(random), y1 = coordinate(random);
      const int32_t x2 = coordinate(random), y2 = coordinate(random);
      const bool bold = i % 3 == 0;
      const TPixelSet drawn = DrawOnWhite(width, height, x1, y1, x2, y2, bold);
      ASSERT_EQ(drawn, ReferenceLine(width, height, x1, y1, x2, y2, bold))
          << x1 << "," << y1 << " - " << x2 << "," << y2 << (bold ? " bold" : "");
      ASSERT_EQ(drawn, DrawOnWhite(width, height, x2, y2, x1, y1, bold)) << "backwards";
      const bool inside = x1 >= 0 && y1 >= 0 && x2 >= 0 && y2 >= 0 && x1 < int32_t(width) &&
                          x2 < int32_t(width) && y1 < int32_t(height) && y2 < int32_t(height);
      if (inside && !bold) {
        EXPECT_TRUE(drawn.count({x1, y1}) && drawn.count({x2, y2}));
        EXPECT_EQ(drawn.size(), std::size_t(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1));
      }
    }
  }
}

// Every direction and slope of the short lines, which take their minor steps
// from a table, and of the lines just longer, which follow the error term.
TEST(DrawLine, ShortLinesOfEverySlopeMatchTheWrittenAlgorithm) {
  for (int32_t dx = -10; dx <= 10; ++dx)
    for (int32_t dy = -10; dy <= 10; ++dy)
      for (bool bold : {false, true}) {
        ASSERT_EQ(DrawOnWhite(23, 23, 11, 11, 11 + dx, 11 + dy, bold),
                  ReferenceLine(23, 23, 11, 11, 11 + dx, 11 + dy, bold))
            << dx << "," << dy << (bold ? " bold" : "");
      }
}

// Lines tens of thousands of pixels long keep to the written path over their whole length.
TEST(DrawLine, LongLinesMatchTheWrittenAlgorithm) {
  for (const auto& [x1, y1, x2, y2] : {std::array<int32_t, 4>{0, 0, 46999, 3}, {46999, 0, 2, 3},
                                       {0, 3, 46341, 1}, {100, 1, 46441, 2}, {5, 0, 46345, 3}}) {
    EXPECT_EQ(DrawOnWhite(47000, 4, x1, y1, x2, y2), ReferenceLine(47000, 4, x1, y1, x2, y2));
    EXPECT_EQ(DrawOnWhite(47000, 4, x1, y1, x2, y2, true), ReferenceLine(47000, 4, x1, y1, x2, y2, true));
  }
}

TEST(DrawLine, BoldDrawsTwoByTwoBlocksAndDropsThoseOffTheSurface) {
  EXPECT_EQ(DrawOnWhite(10, 10, 4, 4, 4, 4, true), TPixelSet({{4, 4}, {4, 5}, {5, 4}, {5, 5}}));
  // On the last column and the last row only the pixels on the surface remain;
  // the surface's memory is exactly its pixels, so a write beyond shows under ASan.
  TPixelSet column, row;
  for (int32_t i = 0; i < 10; ++i) column.insert({9, i}), row.insert({i, 9});
  EXPECT_EQ(DrawOnWhite(10, 10, 9, 0, 9, 9, true), column);
  EXPECT_EQ(DrawOnWhite(10, 10, 0, 9, 9, 9, true), row);
  EXPECT_EQ(DrawOnWhite(10, 10, 9, 9, 9, 9, true), TPixelSet({{9, 9}}));
  EXPECT_EQ(DrawOnWhite(1, 1, -5, -5, 5, 5, true), TPixelSet({{0, 0}}));
}

// Writes a line of every kind on a surface: thin, bold, and across the borders.
void DrawSomeLines(TSurface& surface) {
  TDrawState state;
  ASSERT_TRUE(BeginDrawing(state, surface));
  DrawLine(state, -5, 2, 40, 9, 10, 20, 30, false);
  DrawLine(state, 3, -7, 9, 50, 10, 20, 30, false);
  DrawLine(state, 0, 0, 40, 30, 10, 20, 30, true);
  DrawLine(state, 35, -3, 60, 25, 10, 20, 30, true);
  EndDrawing(state);
}

TEST(DrawLine, LeavesPaddingAndTheFourthByteAlone) {
  const uint32_t width = 37, height = 23;
  TPixelBuffer plain(width, height, 24, 0, 0xFF);
  DrawSomeLines(plain.Surface);
  const TPixelSet expected = LitPixels(plain);
  ASSERT_FALSE(expected.empty());

  struct TLayout {
    uint32_t Bits;
    int32_t Pitch;
  };
  for (const TLayout layout : {TLayout{24, 37 * 3 + 5}, TLayout{32, 0}, TLayout{32, 37 * 4 + 8},
                               TLayout{24, -(37 * 3 + 2)}, TLayout{32, -(37 * 4)}}) {
    SCOPED_TRACE(std::to_string(layout.Bits) + " bits, pitch " + std::to_string(layout.Pitch));
    TPixelBuffer buffer(width, height, layout.Bits, layout.Pitch, 0xAB);
    FillSurface(buffer.Surface, 0xFFFFFF);
    DrawSomeLines(buffer.Surface);
    EXPECT_EQ(LitPixels(buffer), expected);
    const uint32_t bytesPerPixel = layout.Bits / 8;
    std::size_t pixelBytes = 0;
    for (uint32_t y = 0; y < height; ++y)
      for (uint32_t x = 0; x < width; ++x) {
        const uint8_t* p = buffer.PixelAt(x, y);
        pixelBytes += bytesPerPixel;
        if (expected.count({x, y})) {
          const bool bold = p[2] == 255;
          EXPECT_EQ(std::vector<uint8_t>(p, p + 3),
                    bold ? std::vector<uint8_t>({0, 0, 255}) : std::vector<uint8_t>({30, 20, 10}));
        }
        if (bytesPerPixel == 4) {
          ASSERT_EQ(p[3], 0xAB) << x << "," << y;
        }
      }
    // Every byte that is not a pixel's first three (padding, fourth bytes) keeps 0xAB.
    const auto untouched = std::count(buffer.Memory.begin(), buffer.Memory.end(), uint8_t{0xAB});
    EXPECT_EQ(std::size_t(untouched), buffer.Memory.size() - pixelBytes / bytesPerPixel * 3);
  }
}

TEST(BeginDrawing, DrawsNothingWhenItCannotWrite) {
  // Fewer than 3 bytes per pixel.
  TPixelBuffer shallow(8, 8, 16, 0, 0x5A);
  TDrawState state;
  EXPECT_FALSE(BeginDrawing(state, shallow.Surface));
  DrawLine(state, 0, 0, 7, 7, 1, 2, 3, false);
  DrawLine(state, 0, 0, 7, 7, 1, 2, 3, true);
  EndDrawing(state);
  FillSurface(shallow.Surface, 0);
  EXPECT_EQ(std::count(shallow.Memory.begin(), shallow.Memory.end(), uint8_t{0x5A}),
            std::ptrdiff_t(shallow.Memory.size()));

  // A lock that refuses: nothing is written and nothing is unlocked.
  TPixelBuffer locked(8, 8, 24, 0, 0x5A);
  int locks = 0, unlocks = 0;
  bool grant = false;
  locked.Surface.Lock = [&] { ++locks; return grant; };
  locked.Surface.Unlock = [&] { ++unlocks; };
  EXPECT_FALSE(BeginDrawing(state, locked.Surface));
  DrawLine(state, 0, 0, 7, 7, 1, 2, 3, false);
  EndDrawing(state);
  EXPECT_EQ(std::count(locked.Memory.begin(), locked.Memory.end(), uint8_t{0x5A}),
            std::ptrdiff_t(locked.Memory.size()));
  EXPECT_EQ(unlocks, 0);

  // Granted: one lock and one unlock around the drawing.
  grant = true;
  EXPECT_TRUE(BeginDrawing(state, locked.Surface));
  DrawLine(state, 0, 0, 7, 7, 1, 2, 3, false);
  EndDrawing(state);
  EXPECT_EQ(locks, 2);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(locked.PixelAt(7, 7)[0], 3);
}

TEST(BeginDrawing, PutsTheOriginAtHalfTheSize) {
  struct TCase {
    uint32_t Width, Height;
    TPixel Centre;
  };
  for (const TCase& c : {TCase{201, 101, {100, 50}}, TCase{282, 177, {141, 88}}, TCase{1, 1, {0, 0}}}) {
    TPixelBuffer buffer(c.Width, c.Height);
    TDrawState state;
    BeginDrawing(state, buffer.Surface);
    EXPECT_EQ(TPixel(state.SurfaceCentre.X, state.SurfaceCentre.Y), c.Centre);
    EndDrawing(state);
  }
}

// A body of loose edges whose ends have Screen positions set by hand.
class EdgeDrawing : public testing::Test {
protected:
  TElement* Vertex(double x, double y) {
    TElement* v = AddVertex(Body, {x, y});
    v->Screen.reset(NewVector());
    v->Screen->Count = 2;
    v->Screen->X[0] = x;
    v->Screen->X[1] = y;
    return v;
  }
  TElement* Edge(TElement* a, TElement* b, std::array<uint8_t, 4> colour = {}) {
    TElement* e = AddCell(Body, 1, {a, b});
    e->Color = colour;
    return e;
  }
  TPixelSet Draw(bool bold = false) {
    FillSurface(Buffer.Surface, 0xFFFFFF);
    TDrawState state;
    BeginDrawing(state, Buffer.Surface);
    DrawEdges(Body, state, bold);
    EndDrawing(state);
    return LitPixels(Buffer);
  }

  TObj Body;
  TPixelBuffer Buffer{21, 11};  // Centre (10, 5).
};

TEST_F(EdgeDrawing, WritesTheEdgeColourBlueFirstOrBoldRed) {
  Edge(Vertex(-2.9, 2.9), Vertex(-2.9, 2.9), {10, 20, 30, 0});
  // Truncation toward zero: (-2.9, 2.9) lands on (10 - 2, 5 + 2).
  EXPECT_EQ(Draw(), TPixelSet({{8, 7}}));
  const uint8_t* p = Buffer.PixelAt(8, 7);
  EXPECT_EQ(std::vector<uint8_t>(p, p + 3), std::vector<uint8_t>({30, 20, 10}));
  EXPECT_EQ(Draw(true).size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(p, p + 3), std::vector<uint8_t>({0, 0, 255}));
}

TEST_F(EdgeDrawing, SkipsEdgesWithoutTwoUsableEnds) {
  TElement* a = Vertex(-5, 0);
  TElement* b = Vertex(5, 0);
  TElement* unprojected = AddVertex(Body, {0, 3});
  TElement* noPosition = Vertex(0, -3);
  noPosition->Screen->X[1] = std::numeric_limits<double>::quiet_NaN();
  TElement* infinite = Vertex(0, 4);
  infinite->Screen->X[0] = std::numeric_limits<double>::infinity();
  Edge(a, unprojected);
  Edge(noPosition, b);
  Edge(a, infinite);
  AddCell(Body, 1, {a});
  AddCell(Body, 1, {a, nullptr});
  AddCell(Body, 1, {nullptr, b});
  AddCell(Body, 1, {});
  Body.Lists[0].Append(nullptr);  // Holes in the lists are passed over.
  Body.Lists[1].Append(nullptr);
  EXPECT_TRUE(Draw().empty());
  Edge(a, b);
  EXPECT_EQ(Draw(), TPixelSet(DrawOnWhite(21, 11, 5, 5, 15, 5)));
}

// DrawEdges converts each vertex once and draws the common lines in batches;
// the picture must be that of drawing the edges one by one, in order: many
// edges (several batches), overlapping in different colours, some crossing the
// border, some ending at a vertex that is not in the body's list.
TEST_F(EdgeDrawing, DrawsLikeEdgeByEdgeInOrder) {
  std::mt19937 random(99);
  std::uniform_real_distribution<double> coordinate(-14, 14);
  std::vector<TElement*> vertices;
  for (int i = 0; i < 40; ++i) vertices.push_back(Vertex(coordinate(random), coordinate(random)));
  for (double far : {-40.0, 40.0}) vertices.push_back(Vertex(far, far / 2));
  TObj other;
  TElement* outside = AddVertex(other, {3, -2});
  outside->Screen.reset(NewVector());
  outside->Screen->Count = 2;
  outside->Screen->X[0] = 3.5;
  outside->Screen->X[1] = -2.5;
  outside->Number = 1;  // As its own body's save numbered it.
  vertices.push_back(outside);
  std::uniform_int_distribution<std::size_t> pick(0, vertices.size() - 1);
  std::uniform_int_distribution<int> shade(0, 3);
  for (int i = 0; i < 700; ++i) {
    const auto level = static_cast<uint8_t>(shade(random) * 60);
    Edge(vertices[pick(random)], vertices[pick(random)], {level, uint8_t(255 - level), 7, 0});
  }
  for (bool bold : {false, true}) {
    TPixelBuffer byEdge(41, 31, 32, 41 * 4 + 8, 0x5A), whole(41, 31, 32, 41 * 4 + 8, 0x5A);
    TDrawState state;
    BeginDrawing(state, byEdge.Surface);
    for (const TElement* e : Body.Lists[1]) DrawEdge(state, *e, bold);
    EndDrawing(state);
    BeginDrawing(state, whole.Surface);
    DrawEdges(Body, state, bold);
    EndDrawing(state);
    EXPECT_EQ(whole.Memory, byEdge.Memory) << (bold ? "bold" : "thin");
    // Moving a vertex is seen by the next drawing.
    vertices[0]->Screen->X[0] += 3;
  }
}

TEST_F(EdgeDrawing, ClampsFarPositionsKeepingTheirDirection) {
  TElement* centre = Vertex(0, 0);
  Edge(centre, Vertex(1e12, 1e12));
  Edge(centre, Vertex(-3e9, 0));
  Edge(centre, Vertex(0, -std::numeric_limits<double>::max()));
  TPixelSet expected;
  for (int32_t i = 0; i <= 5; ++i) expected.insert({10 + i, 5 + i});  // Down right.
  for (int32_t x = 0; x <= 10; ++x) expected.insert({x, 5});         // Left.
  for (int32_t y = 0; y <= 5; ++y) expected.insert({10, y});         // Up.
  EXPECT_EQ(Draw(), expected);
}

TEST(RenderFrame, DrawsTheBodyThinAndOverlaysBoldOnWhite) {
  auto square = MakeSquare();
  square->Position[0] = -50;
  Project(*square, 2);
  TObj overlay;
  overlay.SetDim(2);
  TElement* a = AddVertex(overlay, {-60, 20});
  TElement* b = AddVertex(overlay, {60, 20});
  AddCell(overlay, 1, {a, b});
  Project(overlay, 2);

  TPixelBuffer buffer(301, 201, 24, 0, 0x11);  // Centre (150, 100).
  const TFrameBody overlays[] = {overlay};
  ASSERT_TRUE(RenderFrame(buffer.Surface, *square, overlays));
  auto colour = [&](uint32_t x, uint32_t y) {
    const uint8_t* p = buffer.PixelAt(x, y);
    return std::vector<uint8_t>(p, p + 3);
  };
  const std::vector<uint8_t> white{255, 255, 255}, black{0, 0, 0}, red{0, 0, 255};
  EXPECT_EQ(colour(0, 0), white);
  EXPECT_EQ(colour(150, 150), white);  // Inside the square.
  for (auto [x, y] : {TPixel{100, 100}, TPixel{200, 100}, TPixel{200, 200}, TPixel{100, 200},
                      TPixel{150, 100}, TPixel{100, 150}})
    EXPECT_EQ(colour(x, y), black) << x << "," << y;
  // The bold overlay covers the square's sides where it crosses them.
  for (auto [x, y] : {TPixel{90, 120}, TPixel{100, 120}, TPixel{211, 121}, TPixel{200, 120}})
    EXPECT_EQ(colour(x, y), red) << x << "," << y;
}

}  // namespace
