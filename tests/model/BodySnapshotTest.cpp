#include "model/BodySnapshot.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Matrix.h"
#include "model/Errors.h"
#include "support/Fixtures.h"
#include "support/GeneratedBody.h"
#include "support/MessageChecks.h"
#include "support/TempFiles.h"

namespace {

struct TSnapshotCase {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
};

void PrintTo(const TSnapshotCase& c, std::ostream* out) { *out << c.Name; }

std::unique_ptr<TObj> Turned(std::unique_ptr<TObj> body) {
  TMatrix m;
  m.Dim = body->GetDim();
  SetRotation(m, 0, m.Dim - 1, 0.7);
  body->Transform(m);
  return body;
}

class SnapshotWritesTheBodyFile : public ::testing::TestWithParam<TSnapshotCase> {};

// The snapshot's file is the body file of the body, byte for byte: in
// memory and on disk, for bodies of every shape the writer meets (a point
// has no index form, a cone two solids, an empty body no elements).
TEST_P(SnapshotWritesTheBodyFile, ByteForByte) {
  const std::unique_ptr<TObj> body = GetParam().Make();
  const TBodySnapshot snapshot = SnapshotOf(*body);
  const std::string expected = body->SaveToText();
  EXPECT_EQ(SnapshotText(snapshot), expected);
  TTempDir dir;
  ASSERT_TRUE(SaveSnapshot(snapshot, dir.File("copy.body")));
  EXPECT_EQ(ReadFileBytes(dir.File("copy.body")), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, SnapshotWritesTheBodyFile,
    ::testing::Values(TSnapshotCase{"Square", [] { return MakeSquare(); }},
                      TSnapshotCase{"TurnedTesseract", [] { return Turned(GeneratedBody(TBodyKind::Cube, 4)); }},
                      TSnapshotCase{"Sphere", [] { return GeneratedBody(TBodyKind::Sphere, 3, 100, 12); }},
                      TSnapshotCase{"Cone", [] { return GeneratedBody(TBodyKind::Cone, 3); }},
                      TSnapshotCase{"Cell24", [] { return Turned(GeneratedBody(TBodyKind::Cell24, 4)); }},
                      TSnapshotCase{"Point", [] { return GeneratedBody(TBodyKind::Point, 0); }},
                      TSnapshotCase{"Empty",
                                    [] {
                                      auto body = std::make_unique<TObj>();
                                      body->SetDim(3);
                                      return body;
                                    }}),
    [](const auto& info) { return std::string(info.param.Name); });

// What the snapshot holds does not follow the body: it may be turned, or
// freed, while the copy is written.
TEST(BodySnapshot, SharesNothingWithTheBody) {
  std::unique_ptr<TObj> body = GeneratedBody(TBodyKind::Cube, 5);
  const std::string before = body->SaveToText();
  const TBodySnapshot snapshot = SnapshotOf(*body);
  Turned(std::move(body)).reset();
  EXPECT_EQ(SnapshotText(snapshot), before);
}

// A body that cannot be written is refused with the writer's own message.
TEST(BodySnapshot, RefusesWhatTheWriterRefuses) {
  std::unique_ptr<TObj> notFinite = MakeSquare();
  notFinite->Lists[0][2]->Coords->X[1] = NAN;
  std::unique_ptr<TObj> foreign = MakeSquare();
  TObj other;
  TElement* stranger = AddVertex(other, {5, 5});
  foreign->Lists[1][0]->Bounds[1] = stranger;
  for (TObj* body : {notFinite.get(), foreign.get()}) {
    const std::optional<TMessage> expected = MessageOf<TFileError>([&] { body->SaveToText(); });
    ASSERT_TRUE(expected);
    EXPECT_EQ(MessageOf<TFileError>([&] { SnapshotOf(*body); }), expected);
  }
}

// A write that is told to stop leaves the old file as it was, and no
// temporary file beside it.
TEST(BodySnapshot, StoppedWriteKeepsTheOldFile) {
  TTempDir dir;
  const std::string path = dir.File("copy.body");
  WriteFileBytes(path, "old");
  const TBodySnapshot snapshot = SnapshotOf(*GeneratedBody(TBodyKind::Sphere, 4, 100, 16));
  std::atomic<bool> stop{true};
  EXPECT_FALSE(SaveSnapshot(snapshot, path, &stop));
  EXPECT_EQ(ReadFileBytes(path), "old");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

// Snapshots taken again of a body that only turns share the first one's
// incidences and still give the turned body's file; a body of another
// structure is indexed afresh, and a coordinate that is not finite is
// refused by the later snapshots as by the first.
TEST(SnapshotTaker, CopiesOnlyCoordinatesWhileTheStructureStays) {
  std::unique_ptr<TObj> body = GeneratedBody(TBodyKind::Cell24, 4);
  TSnapshotTaker taker;
  const TBodySnapshot first = taker.Take(*body);
  body = Turned(std::move(body));
  const TBodySnapshot again = taker.Take(*body);
  EXPECT_EQ(again.Incidence, first.Incidence);
  EXPECT_EQ(SnapshotText(again), body->SaveToText());
  EXPECT_NE(SnapshotText(again), SnapshotText(first));

  const std::unique_ptr<TObj> other = GeneratedBody(TBodyKind::Cube, 4);
  const TBodySnapshot ofOther = taker.Take(*other);
  EXPECT_NE(ofOther.Incidence, first.Incidence);
  EXPECT_EQ(SnapshotText(ofOther), other->SaveToText());

  other->Lists[0][3]->Coords->X[2] = NAN;
  const std::optional<TMessage> expected = MessageOf<TFileError>([&] { other->SaveToText(); });
  ASSERT_TRUE(expected);
  EXPECT_EQ(MessageOf<TFileError>([&] { taker.Take(*other); }), expected);
}

}  // namespace
