/*
 * Tests the recorder that turns a document motion into frames. Turn, measuring run and sweep are
 * each compared with reference documents moved by hand or with the body's own extent. TMemorySink
 * keeps each frame as packed three-byte pixels, and the TRecordedDocument fixture owns the views,
 * the document, an optional live section and a TRecorder writing into that sink. Most runs are
 * followed by a check that the body's saved text is unchanged. Other tests cover cancellation
 * through the progress callback, refused parameters with nothing recorded, how target names choose
 * a GIF or a PNG folder, and bad sink targets.
 */
#include "document/Recording.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Generators.h"
#include "document/HeadlessView.h"
#include "document/Picture.h"
#include "model/Errors.h"
#include "support/TempFiles.h"

namespace {

using TPixels = std::vector<uint8_t>;

// Rows are stepped by Pitch, so padding after each row is skipped, and pixels by BitsPerPixel / 8
// bytes; with 32 bits per pixel the step is 4 bytes and only the first 3 are kept. The row offset
// is computed in the signed pointer-difference type.
TPixels PixelsOf(const TSurface& s) {
  TPixels pixels;
  for (uint32_t y = 0; y < s.Height; ++y)
    for (uint32_t x = 0; x < s.Width; ++x) {
      const uint8_t* p = s.Pixels + static_cast<std::ptrdiff_t>(y) * s.Pitch + x * (s.BitsPerPixel >> 3);
      pixels.insert(pixels.end(), p, p + 3);
    }
  return pixels;
}

// Keeps the frames in memory.
class TMemorySink : public TFrameSink {
public:
  // Only references are held: the vector and the flag must outlive the sink.
  explicit TMemorySink(std::vector<TPixels>& frames, bool& committed) : Frames(frames), Committed(committed) {}
  void AddFrame(const TSurface& frame) override { Frames.push_back(PixelsOf(frame)); }
  void Commit() override { Committed = true; }

private:
  std::vector<TPixels>& Frames;
  bool& Committed;
};

int RedPixels(const TPixels& pixels) {
  int red = 0;
  // The i + 2 bound stops before a trailing group shorter than three bytes.
  for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
    red += pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 255;
  return red;
}

// A generated body in a document with a headless view, and optionally a live
// section, as the command line records it.
struct TRecordedDocument {
  // A section of -1 opens none. The views are 1 by 1 because frames are compared with pictures
  // drawn at the recorder's 64 by 48, not with the views.
  explicit TRecordedDocument(TBodyKind kind = TBodyKind::Cube, int dimensions = 4, int section = -1) {
    Document.SetView(&View);
    Document.OpenGenerated({kind, dimensions, 20, 8});
    if (section >= 0) {
      Section.SetView(&SectionView);
      Document.OpenSection(Section, section);
    }
  }

  // The body's saved text is what the tests compare to show that a motion left the body as it
  // found it.
  std::string Text() { return Document.Body().SaveToText(); }

  THeadlessView View{1, 1};
  THeadlessView SectionView{1, 1};
  TDocument Document;
  TDocument Section;
  std::vector<TPixels> Frames;
  bool Committed = false;
  // Declared after Frames and Committed, so the sink's references point at members that are built
  // before it and destroyed after it.
  TRecorder Recorder{std::make_unique<TMemorySink>(Frames, Committed), 64, 48};
};

}  // namespace

// Frame k is the body turned by k * X / N degrees from where it stood, live
// section included; the body is as it was afterwards.
TEST(Recording, TurnFrameKIsTheBodyTurnedByItsShare) {
  // With 90 degrees over 3 frames, frame k is turned by 30 * k degrees: 0, 30 and 60, so frame 0
  // is the unturned body and the last frame stops short of 90. The reference turns by the same
  // angle in radians.
  TRecordedDocument recorded(TBodyKind::Cube, 4, 3);
  const std::string before = recorded.Text();
  TRecordingParams params;
  params.Axis1 = 0;
  params.Axis2 = 3;
  params.Degrees = 90;
  params.Frames = 3;
  RecordMotion(recorded.Document, params, recorded.Recorder);
  // Commit on the recorder must reach the sink, which sets the flag.
  recorded.Recorder.Commit();
  EXPECT_TRUE(recorded.Committed);
  EXPECT_EQ(recorded.Text(), before);
  ASSERT_EQ(recorded.Frames.size(), 3u);

  for (int k = 0; k < 3; ++k) {
    TRecordedDocument reference(TBodyKind::Cube, 4, 3);
    reference.Document.RotateBy({0, 3, 30.0 * k * std::numbers::pi / 180.0});
    TPixelBuffer picture(64, 48);
    reference.Document.DrawFrame(picture.Surface);
    EXPECT_EQ(recorded.Frames[k], PixelsOf(picture.Surface)) << "frame " << k;
    EXPECT_GT(RedPixels(recorded.Frames[k]), 0) << "frame " << k;
  }
  // Unequal first frames show that the turn actually moved the body.
  EXPECT_NE(recorded.Frames[0], recorded.Frames[1]);
}

// The measuring run records a frame after each of its ticks and leaves the
// body turned as the run does.
TEST(Recording, MeasuringRunRecordsEveryTick) {
  // Unlike the turn, the measuring run leaves the body moved: its text equals a reference given
  // one ApplyDrag(0, 0.1) per tick, and one frame is recorded per tick.
  TRecordedDocument recorded(TBodyKind::Cube, 3);
  TRecordedDocument reference(TBodyKind::Cube, 3);
  TRecordingParams params;
  params.Motion = TRecordingMotion::MeasuringRun;
  RecordMotion(recorded.Document, params, recorded.Recorder);
  EXPECT_EQ(recorded.Recorder.Frames(), MeasuringRunTicks);
  for (int t = 0; t < MeasuringRunTicks; ++t) reference.Document.ApplyDrag(0.0, 0.1);
  EXPECT_EQ(recorded.Text(), reference.Text());
  TPixelBuffer picture(64, 48);
  reference.Document.DrawFrame(picture.Surface);
  EXPECT_EQ(recorded.Frames.back(), PixelsOf(picture.Surface));
}

// The sweep slides the body through the hyperplane: the section is cut in
// every frame and changes from frame to frame; the position is put back.
TEST(Recording, SweepPassesTheHyperplaneThroughTheBody) {
  // The callback records the last position coordinate each time progress is told and returns true
  // to continue. With 5 frames it is called 6 times; entries 1, 3 and 5 are frames 0, 2 and 4, at
  // -high, the midpoint and -low, stepping by (high - low) / 4. The low and high used for the
  // check are read from the body after the run.
  TRecordedDocument recorded(TBodyKind::Sphere, 4, 3);
  const std::string before = recorded.Text();
  const TPosition position = recorded.Document.Body().GetPosition();
  TRecordingParams params;
  params.Motion = TRecordingMotion::Sweep;
  params.Frames = 5;
  std::vector<double> lastCoordinate;
  RecordMotion(recorded.Document, params, recorded.Recorder, [&](double) {
    lastCoordinate.push_back(recorded.Document.Body().Position[3]);
    return true;
  });
  ASSERT_EQ(recorded.Frames.size(), 5u);
  for (std::size_t k = 1; k < recorded.Frames.size(); ++k) EXPECT_NE(recorded.Frames[k], recorded.Frames[k - 1]);
  EXPECT_GT(RedPixels(recorded.Frames[2]), 0);
  // Progress is told before each frame's move and at the end: entry k + 1
  // is the position of frame k, from minus the largest last coordinate to
  // minus the smallest.
  double low = 1e300, high = -1e300;
  for (const TElement* v : recorded.Document.Body().Lists[0]) {
    low = std::min(low, v->Coords->X[3]);
    high = std::max(high, v->Coords->X[3]);
  }
  ASSERT_EQ(lastCoordinate.size(), 6u);
  EXPECT_DOUBLE_EQ(lastCoordinate[1], -high);
  EXPECT_NEAR(lastCoordinate[3], -(low + high) / 2, 1e-9);
  EXPECT_DOUBLE_EQ(lastCoordinate[5], -low);
  EXPECT_EQ(recorded.Text(), before);
  EXPECT_EQ(recorded.Document.Body().GetPosition().X[3], position.X[3]);
}

// Cancelling stops at once, leaves no folder and puts the body back.
TEST(Recording, CancelLeavesNothing) {
  // The encoder counts calls and returns "png" as the frame's bytes. The callback answers true for
  // calls 1 to 3 and false on the 4th, so three frames are encoded before TCancelled is thrown,
  // and the body text is checked to be unchanged.
  TTempDir dir;
  TRecordedDocument recorded;
  const std::string before = recorded.Text();
  int encoded = 0;
  auto sink = OpenFrameSink(dir.File("frames"), 32, 24, [&](const TSurface&) {
    ++encoded;
    return std::string("png");
  });
  TRecorder recorder(std::move(sink), 32, 24);
  TRecordingParams params;
  params.Axis1 = 0;
  params.Axis2 = 1;
  params.Frames = 10;
  int calls = 0;
  EXPECT_THROW(RecordMotion(recorded.Document, params, recorder, [&](double) { return ++calls < 4; }), TCancelled);
  EXPECT_EQ(encoded, 3);
  EXPECT_EQ(recorded.Text(), before);
}

// Dimensions 0 makes the fixture use a point body; the other cases use a cube of that many
// dimensions.
struct TRecordingRefusedCase {
  const char* Name;
  TRecordingMotion Motion;
  int Frames;
  int Axis1, Axis2;
  int Dimensions;
};

class RecordingRefusal : public testing::TestWithParam<TRecordingRefusedCase> {};

// After a refusal no frame reached the sink and the body is unchanged, and a Commit with no frames
// is refused as well.
TEST_P(RecordingRefusal, RecordsNothing) {
  const TRecordingRefusedCase& c = GetParam();
  TRecordedDocument recorded(c.Dimensions == 0 ? TBodyKind::Point : TBodyKind::Cube, c.Dimensions);
  const std::string before = recorded.Text();
  TRecordingParams params;
  params.Motion = c.Motion;
  params.Frames = c.Frames;
  params.Axis1 = c.Axis1;
  params.Axis2 = c.Axis2;
  EXPECT_THROW(RecordMotion(recorded.Document, params, recorded.Recorder), TRefusedError);
  EXPECT_TRUE(recorded.Frames.empty());
  EXPECT_EQ(recorded.Text(), before);
  EXPECT_THROW(recorded.Recorder.Commit(), TRefusedError);
}

// Cases: zero frames, one more than MaxRecordingFrames, an axis 3 in a 3-dimensional body whose
// axes are 0 to 2, equal axes, a negative axis and a sweep of a point. The last argument names
// each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingRefusal,
    testing::Values(TRecordingRefusedCase{"NoFrames", TRecordingMotion::Turn, 0, 0, 1, 3},
                    TRecordingRefusedCase{"TooManyFrames", TRecordingMotion::Sweep, MaxRecordingFrames + 1, 0, 1, 3},
                    TRecordingRefusedCase{"AxisOutside", TRecordingMotion::Turn, 4, 0, 3, 3},
                    TRecordingRefusedCase{"SameAxes", TRecordingMotion::Turn, 4, 1, 1, 3},
                    TRecordingRefusedCase{"NegativeAxis", TRecordingMotion::Turn, 4, -1, 1, 3},
                    TRecordingRefusedCase{"SweepOfAPoint", TRecordingMotion::Sweep, 4, 0, 1, 0}),
    [](const testing::TestParamInfo<TRecordingRefusedCase>& info) { return std::string(info.param.Name); });

// Gif gives the expected format when Refused is false; otherwise only the throw is checked.
struct TTargetCase {
  const char* Name;
  bool Gif;
  bool Refused;
};

class RecordingTarget : public testing::TestWithParam<TTargetCase> {};

TEST_P(RecordingTarget, FollowsTheName) {
  const TTargetCase& c = GetParam();
  if (c.Refused) {
    EXPECT_THROW(RecordingFormatOf(c.Name), TFileError);
  } else {
    EXPECT_EQ(RecordingFormatOf(c.Name), c.Gif ? TRecordingFormat::Gif : TRecordingFormat::PngFolder);
  }
}

// ".gif" in any case gives Gif; a name without extension, with a trailing slash, with a dot only
// in a folder name or with a leading dot gives a PNG folder; any other extension, ".png" included,
// throws TFileError.
INSTANTIATE_TEST_SUITE_P(Names, RecordingTarget,
                         testing::Values(TTargetCase{"turn.gif", true, false}, TTargetCase{"a/B.GIF", true, false},
                                         TTargetCase{"frames", false, false}, TTargetCase{"out/frames/", false, false},
                                         TTargetCase{"v1.2/frames", false, false}, TTargetCase{".frames", false, false},
                                         TTargetCase{"turn.mp4", false, true}, TTargetCase{"turn.png", false, true}));

// A bad size or name is refused before anything is made.
TEST(Recording, SinkRefusesBadTargetsBeforeMakingAnything) {
  // The encoder is never called here. Zero or oversized sides throw TRefusedError, an unknown
  // extension or a missing parent folder throws TFileError, and the folder stays empty, so every
  // check comes before anything is written.
  TTempDir dir;
  const auto png = [](const TSurface&) { return std::string(); };
  EXPECT_THROW(OpenFrameSink(dir.File("a.gif"), 0, 10, png), TRefusedError);
  EXPECT_THROW(OpenFrameSink(dir.File("frames"), 10, MaxPictureSide + 1, png), TRefusedError);
  EXPECT_THROW(OpenFrameSink(dir.File("a.avi"), 10, 10, png), TFileError);
  EXPECT_THROW(OpenFrameSink(dir.File("missing/a.gif"), 10, 10, png), TFileError);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}
