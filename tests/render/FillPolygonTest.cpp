// The polygon filler of the faces: the top-left rule against a drawn
// reference, and tilings that must light every pixel exactly once.

#include "render/FillPolygon.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// How many times each pixel of a width x height grid was lit.
struct TCoverage {
  int32_t Width;
  int32_t Height;
  std::vector<int> Count;

  TCoverage(int32_t width, int32_t height)
      : Width(width), Height(height), Count(static_cast<std::size_t>(width * height), 0) {}

  void Fill(const std::vector<TFillEdge>& edges, int32_t rowBegin = 0, int32_t rowEnd = -1) {
    if (rowEnd < 0) rowEnd = Height;
    FillPolygon(edges.data(), edges.size(), Width, rowBegin, rowEnd, [&](int32_t y, int32_t x0, int32_t x1) {
      ASSERT_LE(0, x0);
      ASSERT_LT(x0, x1);
      ASSERT_LE(x1, Width);
      ASSERT_LE(rowBegin, y);
      ASSERT_LT(y, rowEnd);
      for (int32_t x = x0; x < x1; ++x) ++Count[static_cast<std::size_t>(y * Width + x)];
    });
  }

  // One line per row, '#' for a pixel lit once, '.' for none, '2'.. for more.
  std::string Picture() const {
    std::string text;
    for (int32_t y = 0; y < Height; ++y) {
      for (int32_t x = 0; x < Width; ++x) {
        const int n = Count[static_cast<std::size_t>(y * Width + x)];
        text += n == 0 ? '.' : n == 1 ? '#' : static_cast<char>('0' + std::min(n, 9));
      }
      text += '\n';
    }
    return text;
  }
};

// The closed polygon through the points, in order.
std::vector<TFillEdge> EdgesOf(const std::vector<TFillPoint>& points) {
  std::vector<TFillEdge> edges;
  for (std::size_t i = 0; i < points.size(); ++i) edges.push_back({points[i], points[(i + 1) % points.size()]});
  return edges;
}

}  // namespace

// Centres on the left and top edges are inside, those on the right (here the
// slanted side) and bottom edges outside, so the triangle of legs 6 lights
// 6 + 5 + ... + 1 pixels.
TEST(FillPolygon, LightsTheTopLeftPixelsOfATriangle) {
  TCoverage coverage(9, 8);
  coverage.Fill(EdgesOf({{1, 1}, {7, 1}, {1, 7}}));
  EXPECT_EQ(coverage.Picture(),
            ".........\n"
            ".######..\n"
            ".#####...\n"
            ".####....\n"
            ".###.....\n"
            ".##......\n"
            ".#.......\n"
            ".........\n");
  // The same triangle with its corners in the other order, and its edges
  // given in any order and direction, lights the same pixels.
  TCoverage reversed(9, 8);
  reversed.Fill({{{1, 7}, {1, 1}}, {{7, 1}, {1, 7}}, {{7, 1}, {1, 1}}});
  EXPECT_EQ(reversed.Picture(), coverage.Picture());
}

TEST(FillPolygon, LeavesTheHoleOfTwoNestedSquares) {
  TCoverage coverage(8, 8);
  std::vector<TFillEdge> edges = EdgesOf({{1, 1}, {7, 1}, {7, 7}, {1, 7}});
  const std::vector<TFillEdge> hole = EdgesOf({{3, 3}, {5, 3}, {5, 5}, {3, 5}});
  edges.insert(edges.end(), hole.begin(), hole.end());
  coverage.Fill(edges);
  EXPECT_EQ(coverage.Picture(),
            "........\n"
            ".######.\n"
            ".######.\n"
            ".##..##.\n"
            ".##..##.\n"
            ".######.\n"
            ".######.\n"
            "........\n");
}

// Polygons that tile a region: each pixel of it lit exactly once, as the
// region filled whole lights it, also when drawn in bands of rows.
struct TTiling {
  const char* Name;
  std::vector<std::vector<TFillPoint>> Tiles;
  std::vector<TFillPoint> Outline;
};

class FillPolygonTiling : public testing::TestWithParam<TTiling> {};

TEST_P(FillPolygonTiling, LightsEveryPixelOnce) {
  const TTiling& tiling = GetParam();
  TCoverage tiles(40, 40), whole(40, 40), banded(40, 40);
  for (const auto& tile : tiling.Tiles) tiles.Fill(EdgesOf(tile));
  whole.Fill(EdgesOf(tiling.Outline));
  EXPECT_EQ(tiles.Picture(), whole.Picture()) << tiling.Name;
  for (const auto& tile : tiling.Tiles)
    for (int32_t band = 0; band < 40; band += 7) banded.Fill(EdgesOf(tile), band, std::min(band + 7, 40));
  EXPECT_EQ(banded.Picture(), whole.Picture()) << tiling.Name;
  EXPECT_EQ(whole.Picture().find_first_of("23456789"), std::string::npos);
}

// A fan of triangles about an inner point of a convex polygon.
TTiling Fan(const char* name, const std::vector<TFillPoint>& outline, TFillPoint centre) {
  TTiling tiling{name, {}, outline};
  for (std::size_t i = 0; i < outline.size(); ++i)
    tiling.Tiles.push_back({centre, outline[i], outline[(i + 1) % outline.size()]});
  return tiling;
}

// A grid of quadrilaterals whose inner corners are moved at random.
TTiling JitteredGrid() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> jitter(-3, 3);
  TFillPoint corner[5][5];
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      const bool inner = i > 0 && i < 4 && j > 0 && j < 4;
      corner[i][j] = {2 + 9 * i + (inner ? jitter(random) : 0), 2 + 9 * j + (inner ? jitter(random) : 0)};
    }
  TTiling tiling{"jittered grid", {}, {corner[0][0], corner[4][0], corner[4][4], corner[0][4]}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      tiling.Tiles.push_back({corner[i][j], corner[i + 1][j], corner[i + 1][j + 1], corner[i][j + 1]});
  return tiling;
}

INSTANTIATE_TEST_SUITE_P(
    Tilings, FillPolygonTiling,
    testing::Values(
        TTiling{"square by its diagonal", {{{2, 2}, {37, 2}, {37, 37}}, {{2, 2}, {37, 37}, {2, 37}}},
                {{2, 2}, {37, 2}, {37, 37}, {2, 37}}},
        Fan("hexagon", {{20, 1}, {37, 10}, {37, 30}, {20, 39}, {3, 30}, {3, 10}}, {21, 19}),
        Fan("slivers", {{1, 1}, {38, 2}, {39, 3}, {38, 38}, {2, 37}}, {37, 4}),
        Fan("off the surface", {{-30, -20}, {70, -5}, {60, 80}, {-10, 60}}, {25, 25}), JitteredGrid()),
    [](const testing::TestParamInfo<TTiling>& info) {
      std::string name = info.param.Name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Corners far beyond the surface, up to the coordinate limit, neither
// overflow nor lose the pixels: the surface lies inside the triangle.
TEST(FillPolygon, FillsFromCornersAtTheCoordinateLimit) {
  const auto far = static_cast<int32_t>(FillCoordinateLimit - 1);
  TCoverage coverage(16, 12);
  coverage.Fill(EdgesOf({{-far, -far}, {far, -far / 4}, {-far / 8, far}}));
  EXPECT_EQ(coverage.Picture().find_first_not_of("#\n"), std::string::npos) << coverage.Picture();
}

// A polygon of many edges over many rows (here 700 random triangles as one
// set of edges, filled by the even-odd rule) is crossed row by row rather
// than edge by edge: both ways light the same pixels, so the whole agrees
// with the rows filled one at a time.
TEST(FillPolygon, FillsManyEdgesAsTheirRowsOneByOne) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> x(-20, 420), y(-5, 45);
  std::vector<TFillEdge> edges;
  for (int i = 0; i < 700; ++i) {
    const std::vector<TFillEdge> triangle = EdgesOf({{x(random), y(random)}, {x(random), y(random)}, {x(random), y(random)}});
    edges.insert(edges.end(), triangle.begin(), triangle.end());
  }
  TCoverage whole(400, 40), rows(400, 40);
  whole.Fill(edges);
  for (int32_t row = 0; row < 40; ++row) rows.Fill(edges, row, row + 1);
  EXPECT_EQ(whole.Picture(), rows.Picture());
  EXPECT_NE(whole.Picture().find('#'), std::string::npos);
}
