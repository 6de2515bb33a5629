// The drawing shared among threads must give the very pixels of the drawing
// in one thread: lines of many colours overlapping in order, lines through
// the border, lines in the parts' background colour; and whole frames of
// generated bodies turned at random, through the frame composer.

#include <atomic>
#include <cstdint>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Generators.h"
#include "model/Body.h"
#include "render/DrawInParts.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Rasteriser.h"
#include "render/Surface.h"
#include "render/Workers.h"

namespace {

// Sets the threads that the drawing may use for the life of the guard.
struct TThreadLimit {
  explicit TThreadLimit(unsigned threads) { TWorkers::Shared().SetThreadLimit(threads); }
  ~TThreadLimit() { TWorkers::Shared().SetThreadLimit(0); }
};

TEST(Workers, RunEveryPartOnceAndPassTheFirstFailureOn) {
  TWorkers& workers = TWorkers::Shared();
  std::vector<std::atomic<int>> runs(97);
  workers.Split(runs.size(), [&](std::size_t part) { ++runs[part]; });
  for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);

  // A part that splits again does not wait for itself.
  std::atomic<int> inner{0};
  workers.Split(4, [&](std::size_t) { workers.Split(5, [&](std::size_t) { ++inner; }); });
  EXPECT_EQ(inner, 20);

  std::atomic<int> finished{0};
  EXPECT_THROW(workers.Split(8,
                             [&](std::size_t part) {
                               if (part % 3 == 1) throw std::runtime_error("part");
                               ++finished;
                             }),
               std::runtime_error);
  EXPECT_EQ(finished, 5);
}

TEST(Workers, RunTheTaskBesideAndRethrowItsFailureOnWait) {
  std::atomic<int> done{0};
  {
    TWorkers::TBesideTask task(true, [&] { ++done; });
    TWorkers::Shared().Split(6, [&](std::size_t) {});
    task.Wait();
    EXPECT_EQ(done, 1);
  }
  TWorkers::TBesideTask failing(true, [] { throw std::runtime_error("beside"); });
  EXPECT_THROW(failing.Wait(), std::runtime_error);
  // Not in parallel: run at once.
  TWorkers::TBesideTask inline_(false, [&] { ++done; });
  EXPECT_EQ(done, 2);
  inline_.Wait();
}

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

// A generated body as the frame composer draws it after a few random turns,
// on all threads and on one.
struct TBodyCase {
  TBodyKind Kind;
  int Dimensions;
  int Detail;
};

std::vector<uint8_t> Frame(const TObj& body, const std::vector<TFrameBody>& overlays) {
  TPixelBuffer buffer(640, 480);
  RenderFrame(buffer.Surface, body, overlays);
  return buffer.Memory;
}

class ThreadedFrames : public testing::TestWithParam<TBodyCase> {};

TEST_P(ThreadedFrames, EqualTheSingleThreadedFrame) {
  TObj body;
  GenerateBody(body, {GetParam().Kind, GetParam().Dimensions, 150, GetParam().Detail});
  std::mt19937 random(GetParam().Dimensions * 100 + GetParam().Detail);
  std::uniform_real_distribution<double> angle(-std::numbers::pi, std::numbers::pi);
  const int n = body.GetDim();
  for (int turn = 0; turn < 3; ++turn) {
    TMatrix m;
    m.Dim = n;
    SetRotation(m, static_cast<int>(random() % (n - 1)), n - 1, angle(random));
    body.Transform(m);
    std::vector<uint8_t> one, all;
    {
      TThreadLimit limit(1);
      Project(body, 2);
      one = Frame(body, {});
    }
    Project(body, 2);
    all = Frame(body, {});
    ASSERT_EQ(all, one) << "turn " << turn;
    // The same body bold over itself, as a section is drawn.
    const std::vector<TFrameBody> overlay{TFrameBody(body)};
    std::vector<uint8_t> boldOne;
    {
      TThreadLimit limit(1);
      boldOne = Frame(body, overlay);
    }
    ASSERT_EQ(Frame(body, overlay), boldOne) << "turn " << turn;
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, ThreadedFrames,
                         testing::Values(TBodyCase{TBodyKind::Sphere, 4, 32}, TBodyCase{TBodyKind::Sphere, 5, 16},
                                         TBodyCase{TBodyKind::Cube, 10, 16}, TBodyCase{TBodyKind::Toroid, 3, 128},
                                         TBodyCase{TBodyKind::Sphere, 6, 8}));

}  // namespace
