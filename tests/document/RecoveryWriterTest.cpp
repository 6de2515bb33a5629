#include "document/RecoveryWriter.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/Document.h"
#include "document/HeadlessView.h"
#include "support/GeneratedBody.h"
#include "support/TempFiles.h"

namespace {

// The writer with the results it reported.
struct TWriterFixture {
  TRecoveryWriter Writer{[this](const TRecoveryWriter::TResult& result) {
    std::lock_guard<std::mutex> guard(Lock);
    Results.push_back(result);
  }};
  std::mutex Lock;
  std::vector<TRecoveryWriter::TResult> Results;
};

std::shared_ptr<const TBodySnapshot> SnapshotOfCube(int n) {
  return std::make_shared<const TBodySnapshot>(SnapshotOf(*GeneratedBody(TBodyKind::Cube, n)));
}

TRecoveryNote NoteNamed(const std::string& name) {
  TRecoveryNote note;
  note.Name = name;
  note.Dim = 3;
  note.Counts = {8, 12, 6, 1};
  return note;
}

TRecoveryNote NoteIn(const std::string& path) {
  TRecoveryNote note;
  std::size_t badLine = 0;
  EXPECT_TRUE(ReadRecoveryNote(ReadFileBytes(path), note, badLine)) << path;
  return note;
}

// A copy is the body file and its note; removing it removes both.
TEST(RecoveryWriter, WritesAndRemovesCopies) {
  TTempDir dir;
  TWriterFixture f;
  const std::string base = dir.File("document-1");
  f.Writer.Write(base, SnapshotOfCube(3), NoteNamed("Adsız1"));
  f.Writer.WaitIdle();
  EXPECT_EQ(ReadFileBytes(base + ".body"), GeneratedBody(TBodyKind::Cube, 3)->SaveToText());
  EXPECT_EQ(NoteIn(base + ".note").Name, "Adsız1");
  f.Writer.Remove(base);
  f.Writer.WaitIdle();
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  std::lock_guard<std::mutex> guard(f.Lock);
  ASSERT_EQ(f.Results.size(), 2u);
  EXPECT_FALSE(f.Results[0].Failure);
  EXPECT_TRUE(f.Results[1].Removal);
}

// Jobs keep their order: a removal queued after writes leaves nothing, and
// the last of several writes of one copy is what stays.
TEST(RecoveryWriter, LaterJobsWin) {
  TTempDir dir;
  TWriterFixture f;
  for (int round = 0; round < 20; ++round) {
    const std::string base = dir.File("document-" + std::to_string(round));
    f.Writer.Write(base, SnapshotOfCube(4), NoteNamed("a"));
    f.Writer.Write(base, SnapshotOfCube(3), NoteNamed("b"));
    if (round % 2 == 0) f.Writer.Remove(base);
  }
  f.Writer.WaitIdle();
  for (int round = 0; round < 20; ++round) {
    const std::string base = dir.File("document-" + std::to_string(round));
    if (round % 2 == 0) {
      EXPECT_FALSE(std::filesystem::exists(base + ".body")) << round;
      EXPECT_FALSE(std::filesystem::exists(base + ".note")) << round;
    } else {
      EXPECT_EQ(NoteIn(base + ".note").Name, "b") << round;
      EXPECT_EQ(ReadFileBytes(base + ".body"), GeneratedBody(TBodyKind::Cube, 3)->SaveToText()) << round;
    }
  }
}

// A copy that cannot be written is reported, and leaves no file.
TEST(RecoveryWriter, ReportsAFailedCopy) {
  TTempDir dir;
  TWriterFixture f;
  const std::string base = dir.File("missing-folder/document-1");
  f.Writer.Write(base, SnapshotOfCube(3), NoteNamed("x"));
  f.Writer.WaitIdle();
  std::lock_guard<std::mutex> guard(f.Lock);
  ASSERT_EQ(f.Results.size(), 1u);
  EXPECT_TRUE(f.Results[0].Failure);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// The revision moves with every change of the body, a drag's included, and
// stays while the document is only drawn.
TEST(RecoveryWriter, DocumentRevisionFollowsChanges) {
  THeadlessView view(80, 60);
  TDocument document;
  document.SetView(&view);
  document.OpenGenerated({TBodyKind::Cube, 4, 100, 8});
  uint64_t last = document.Revision();
  document.Redraw(true);
  document.Redraw(false);
  EXPECT_EQ(document.Revision(), last);
  document.MouseDown(true, 10, 10);
  document.MouseMove(20, 15);
  EXPECT_GT(document.Revision(), last);
  last = document.Revision();
  document.MouseMove(25, 15);
  EXPECT_GT(document.Revision(), last);
  document.MouseUp(true);
  last = document.Revision();
  document.Undo();
  EXPECT_GT(document.Revision(), last);
}

}  // namespace
