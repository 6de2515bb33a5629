// Whole frames of generated bodies turned at random, drawn through the frame
// composer on every thread, equal byte for byte those drawn on one.

#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Generators.h"
#include "model/Body.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Surface.h"
#include "render/Workers.h"
#include "support/ThreadLimit.h"

namespace {

// Sets the threads that the drawing may use for the life of the guard.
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
