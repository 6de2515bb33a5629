// The drawing shared among threads must give the very pixels of the drawing
// in one thread: lines of many colours overlapping in order, lines through
// the border, lines in the parts' background colour.

#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "render/DrawInParts.h"
#include "render/Rasteriser.h"
#include "render/Surface.h"

namespace {

struct TColouredLine {
  int32_t X1, Y1, X2, Y2;
  uint32_t Rgb;
};

std::vector<uint8_t> DrawLines(const std::vector<TColouredLine>& lines, uint32_t width, uint32_t height,
                               uint32_t bitsPerPixel, std::size_t splitFrom) {
  TPixelBuffer buffer(width, height, bitsPerPixel, 0, 0x5A);
  FillSurface(buffer.Surface, 0xFFFFFF);
  TDrawState state;
  BeginDrawing(state, buffer.Surface);
  DrawInParts(state, lines.size(), splitFrom, [&](TDrawState& part, std::size_t first, std::size_t last) {
    bool background = false;
    for (std::size_t i = first; i < last; ++i) {
      const TColouredLine& l = lines[i];
      DrawLine(part, l.X1, l.Y1, l.X2, l.Y2, l.Rgb >> 16, (l.Rgb >> 8) & 0xFF, l.Rgb & 0xFF, false);
      background = background || l.Rgb == PartBackground;
    }
    return background;
  });
  EndDrawing(state);
  return buffer.Memory;
}

// Lines of a few colours crossing each other (so that the order decides many
// pixels), some running off the surface, some a single pixel.
std::vector<TColouredLine> RandomLines(std::mt19937& random, int count, bool withBackground) {
  std::uniform_int_distribution<int32_t> coordinate(-30, 130);
  std::uniform_int_distribution<int32_t> nudge(-1, 1);
  const uint32_t colours[] = {0x000000, 0xFF0000, 0x00FF00, 0x123456, 0xFFFFFF};
  std::vector<TColouredLine> lines;
  for (int i = 0; i < count; ++i) {
    const int32_t x = coordinate(random), y = coordinate(random);
    const bool dot = i % 3 == 0;
    TColouredLine l{x, y, dot ? x + nudge(random) : coordinate(random), dot ? y + nudge(random) : coordinate(random),
                    colours[random() % 5]};
    if (withBackground && i == count * 3 / 4) l.Rgb = PartBackground;
    lines.push_back(l);
  }
  return lines;
}

struct TPartsCase {
  uint32_t BitsPerPixel;
  bool WithBackground;
};

class DrawingInParts : public testing::TestWithParam<TPartsCase> {};

TEST_P(DrawingInParts, GivesThePixelsOfOneThread) {
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    const std::vector<TColouredLine> lines = RandomLines(random, 300, GetParam().WithBackground);
    const std::vector<uint8_t> one = DrawLines(lines, 100, 90, GetParam().BitsPerPixel, lines.size() + 1);
    const std::vector<uint8_t> parts = DrawLines(lines, 100, 90, GetParam().BitsPerPixel, 0);
    ASSERT_EQ(parts, one) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DrawingInParts,
                         testing::Values(TPartsCase{24, false}, TPartsCase{32, false}, TPartsCase{24, true}));

// Lines of one colour, thin or bold, through the border and off the
// surface, marked in masks (in parts or not) and laid over a surface that
// already holds a picture: the pixels of drawing them one by one.
// With Boxed, each round's lines are moved elsewhere on (and partly off) the
// surface and the masks are told the box of their ends: marks of an earlier
// round outside the new box must not survive in the masks kept between
// drawings.
struct TOneColourCase {
  uint32_t BitsPerPixel;
  bool Bold;
  std::size_t SplitFrom;
  bool Boxed = false;
};

class OneColourInParts : public testing::TestWithParam<TOneColourCase> {};

TEST_P(OneColourInParts, GivesThePixelsOfDrawingLineByLine) {
  std::mt19937 random(11);
  const uint32_t width = 100, height = 90, rgb = 0x1234FE;
  for (int round = 0; round < 20; ++round) {
    const std::vector<TColouredLine> picture = RandomLines(random, 50, false);
    std::vector<TColouredLine> lines = RandomLines(random, 300, false);
    TPixelBox box;
    if (GetParam().Boxed) {
      std::uniform_int_distribution<int32_t> shift(-90, 90);
      const int32_t dx = shift(random), dy = shift(random);
      for (TColouredLine& l : lines) {
        l.X1 = (l.X1 + dx) / 3 + dx;
        l.X2 = (l.X2 + dx) / 3 + dx;
        l.Y1 = (l.Y1 + dy) / 3 + dy;
        l.Y2 = (l.Y2 + dy) / 3 + dy;
        box.Add(l.X1, l.Y1);
        box.Add(l.X2, l.Y2);
      }
      if (GetParam().Bold) box.Add(box.Right + 1, box.Bottom + 1);
    }
    auto draw = [&](bool oneByOne) {
      TPixelBuffer buffer(width, height, GetParam().BitsPerPixel, 0, 0x5A);
      FillSurface(buffer.Surface, 0xFFFFFF);
      TDrawState state;
      BeginDrawing(state, buffer.Surface);
      for (const TColouredLine& l : picture)
        DrawLine(state, l.X1, l.Y1, l.X2, l.Y2, l.Rgb >> 16, (l.Rgb >> 8) & 0xFF, l.Rgb & 0xFF, false);
      if (oneByOne) {
        for (const TColouredLine& l : lines)
          DrawLine(state, l.X1, l.Y1, l.X2, l.Y2, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, GetParam().Bold);
      } else {
        const bool drawn = DrawOneColourInParts(
            state, lines.size(), GetParam().SplitFrom, GetParam().Bold ? 0xFF0000 : rgb,
            [&](TDrawState& mask, std::size_t first, std::size_t last) {
              for (std::size_t i = first; i < last; ++i)
                MarkLine(mask, lines[i].X1, lines[i].Y1, lines[i].X2, lines[i].Y2, GetParam().Bold);
            },
            GetParam().Boxed ? &box : nullptr);
        EXPECT_TRUE(drawn);
      }
      EndDrawing(state);
      return buffer.Memory;
    };
    ASSERT_EQ(draw(false), draw(true)) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, OneColourInParts,
                         testing::Values(TOneColourCase{24, false, 0}, TOneColourCase{32, false, 0},
                                         TOneColourCase{24, true, 0}, TOneColourCase{24, false, 1000},
                                         TOneColourCase{24, true, 1000}, TOneColourCase{32, false, 0, true},
                                         TOneColourCase{24, true, 0, true}, TOneColourCase{32, false, 1000, true}));

TEST(OneColourInParts, DeclinesASurfaceTooLargeForItsMasks) {
  TDrawState state;
  state.Width = 1u << 13;
  state.Height = (MaxMaskPixels >> 13) + 1;
  bool called = false;
  EXPECT_FALSE(DrawOneColourInParts(state, 1, 0, 0, [&](TDrawState&, std::size_t, std::size_t) { called = true; }));
  EXPECT_FALSE(called);
}

}  // namespace
