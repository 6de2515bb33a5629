// A body drawn through its edge index gives the pixels of drawing its edges
// one by one (DrawEdge), thin in their colours and bold over that, on every
// thread and on one; the index follows the body's structure as far as it
// can see it.

#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Generators.h"
#include "model/Body.h"
#include "render/DrawEdges.h"
#include "render/EdgeIndex.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Surface.h"
#include "render/Workers.h"
#include "support/ThreadLimit.h"

namespace {

constexpr uint32_t Width = 640, Height = 480;

// The frame of the body thin, then (with bold) bold over itself, each edge
// drawn on its own in list order.
std::vector<uint8_t> EdgeByEdge(const TObj& body, bool bold) {
  TPixelBuffer buffer(Width, Height);
  FillSurface(buffer.Surface, 0xFFFFFF);
  TDrawState state;
  BeginDrawing(state, buffer.Surface);
  for (const TElement* edge : body.Lists[1]) DrawEdge(state, *edge, false);
  if (bold)
    for (const TElement* edge : body.Lists[1]) DrawEdge(state, *edge, true);
  EndDrawing(state);
  return buffer.Memory;
}

std::vector<uint8_t> Indexed(const TObj& body, const TEdgeIndex& index, bool bold) {
  TPixelBuffer buffer(Width, Height);
  const TFrameBody frameBody(body, index);
  RenderFrame(buffer.Surface, frameBody, bold ? std::vector<TFrameBody>{frameBody} : std::vector<TFrameBody>{});
  return buffer.Memory;
}

struct TIndexedCase {
  TBodyKind Kind;
  int Dimensions;
  int Detail;
};

class IndexedFrames : public testing::TestWithParam<TIndexedCase> {};

// After random turns, with the edges in one colour and then in several, the
// body shifted partly off the frame in both.
TEST_P(IndexedFrames, GiveThePixelsOfDrawingEdgeByEdge) {
  TObj body;
  GenerateBody(body, {GetParam().Kind, GetParam().Dimensions, 150, GetParam().Detail});
  TEdgeIndex index;
  EXPECT_FALSE(index.Prepare(body));  // Met for the first time.
  ASSERT_TRUE(index.Prepare(body));
  ASSERT_TRUE(index.OneColour());
  std::mt19937 random(GetParam().Dimensions * 100 + GetParam().Detail);
  std::uniform_real_distribution<double> angle(-std::numbers::pi, std::numbers::pi);
  const int n = body.GetDim();
  for (int turn = 0; turn < 4; ++turn) {
    if (turn == 2) {
      // Every seventh edge grey, one red: the index keeps the colours.
      for (std::size_t e = 0; e < body.Lists[1].size(); e += 7) body.Lists[1][e]->Color = {0x80, 0x80, 0x80, 0};
      body.Lists[1][5]->Color = {0xFF, 0, 0, 0};
      index.Forget();
      index.Prepare(body);
      ASSERT_TRUE(index.Prepare(body));
      ASSERT_FALSE(index.OneColour());
    }
    TMatrix m;
    m.Dim = n;
    SetRotation(m, static_cast<int>(random() % (n - 1)), n - 1, angle(random));
    body.Transform(m);
    if (turn % 2 == 1) {
      // Shifted half off the frame, to the right and up: lines through the
      // borders, and the box of the pixels cut by the frame.
      body.Position[0] = 260;
      body.Position[1] = -190;
    }
    Project(body, 2);
    ASSERT_TRUE(index.Prepare(body));  // A turn keeps the index.
    for (const bool bold : {false, true}) {
      const std::vector<uint8_t> expected = EdgeByEdge(body, bold);
      ASSERT_EQ(Indexed(body, index, bold), expected) << "turn " << turn << (bold ? ", bold" : "");
      TThreadLimit one(1);
      ASSERT_EQ(Indexed(body, index, bold), expected) << "turn " << turn << (bold ? ", bold" : "") << ", one thread";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, IndexedFrames,
                         testing::Values(TIndexedCase{TBodyKind::Sphere, 4, 32}, TIndexedCase{TBodyKind::Sphere, 5, 16},
                                         TIndexedCase{TBodyKind::Toroid, 3, 128}, TIndexedCase{TBodyKind::Sphere, 6, 8}));

// Edges that draw nothing (no second end, a nil end) are passed over; an edge
// ending in a vertex outside the vertex list cannot be indexed, nor can a
// body of few edges; Forget makes the index start again.
TEST(EdgeIndex, FollowsWhatItCanSeeOfTheStructure) {
  TObj body;
  GenerateBody(body, {TBodyKind::Toroid, 3, 150, 128});
  TEdgeIndex index;
  index.Prepare(body);
  ASSERT_TRUE(index.Prepare(body));
  body.Lists[1][3]->Bounds.pop_back();
  body.Lists[1][4]->Bounds[0] = nullptr;
  index.Forget();
  EXPECT_FALSE(index.Prepare(body));
  ASSERT_TRUE(index.Prepare(body));
  EXPECT_EQ(index.Offsets()[4], index.Offsets()[3]);
  EXPECT_EQ(index.Offsets()[5], index.Offsets()[4]);
  Project(body, 2);
  EXPECT_EQ(Indexed(body, index, true), EdgeByEdge(body, true));

  // A vertex removed from the list: the counts tell.
  TElement* outside = body.Lists[0].Release(0);
  EXPECT_FALSE(index.Prepare(body));
  EXPECT_FALSE(index.Prepare(body));  // Refused: an edge ends in it.
  EXPECT_FALSE(index.Prepare(body));
  body.Lists[0].Append(outside);
  index.Forget();
  index.Prepare(body);
  EXPECT_TRUE(index.Prepare(body));

  TObj small;
  GenerateBody(small, {TBodyKind::Cube, 4, 150, 8});
  index.Prepare(small);
  EXPECT_FALSE(index.Prepare(small));
}

}  // namespace
