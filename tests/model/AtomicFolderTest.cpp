#include "model/AtomicFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "model/Errors.h"
#include "support/TempFiles.h"

namespace {

namespace fs = std::filesystem;

int Entries(const std::string& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

}  // namespace

// The folder appears with all its files at Commit, readable as a folder made
// by mkdir; an empty folder of that name is replaced.
TEST(AtomicFolder, AppearsWholeAtCommit) {
  TTempDir dir;
  for (const bool existing : {false, true}) {
    const std::string target = dir.File(existing ? "existing" : "new");
    if (existing) fs::create_directory(target);
    TAtomicFolder folder(target + "/");
    folder.WriteFile("a.png", "first");
    folder.WriteFile("b.png", "second");
    EXPECT_TRUE(!fs::exists(target) || Entries(target) == 0);
    folder.Commit();
    EXPECT_EQ(ReadFileBytes(target + "/a.png"), "first");
    EXPECT_EQ(ReadFileBytes(target + "/b.png"), "second");
    EXPECT_EQ(Entries(target), 2);
    const fs::perms perms = fs::status(target).permissions();
    EXPECT_NE(perms & fs::perms::owner_all, fs::perms::none);
    EXPECT_NE(perms & fs::perms::others_read, fs::perms::none);
  }
  EXPECT_EQ(Entries(dir.Path()), 2);
}

// Dropped before Commit, it leaves nothing, not even its temporary folder.
TEST(AtomicFolder, LeavesNothingWhenDropped) {
  TTempDir dir;
  {
    TAtomicFolder folder(dir.File("frames"));
    folder.WriteFile("frame-00000.png", "x");
  }
  EXPECT_EQ(Entries(dir.Path()), 0);
}

// Old files would mix with the new ones: a folder that holds something, or a
// file of that name, is refused before anything is made; so is a folder in a
// place where nothing can be made.
TEST(AtomicFolder, RefusesTargetsItCannotTakeWhole) {
  TTempDir dir;
  fs::create_directory(dir.File("full"));
  WriteFileBytes(dir.File("full/old.png"), "old");
  WriteFileBytes(dir.File("file"), "a file");
  for (const std::string& target : {dir.File("full"), dir.File("file"), dir.File("missing/frames"), std::string()}) {
    try {
      TAtomicFolder folder(target);
      ADD_FAILURE() << target;
    } catch (const TFileError& e) {
      EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ReadFileBytes(dir.File("full/old.png")), "old");
  EXPECT_EQ(Entries(dir.Path()), 2);
}
