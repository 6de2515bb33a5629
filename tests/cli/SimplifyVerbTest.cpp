/*
 * Runs `simplify` on a file with two copies of a square and expects exactly the bytes of the
 * single-square fixture. On a missing file it expects status 2, a single line of error and no
 * output.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

namespace {

TEST(SimplifyVerb, MergesTwoCopiesOfASquareIntoOne) {
  TTempDir dir;
  const std::string out = dir.File("simplified.body");
  const TCliResult run = RunCli({"simplify", DataFile("simplify-two-squares.body"), "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // The survivors are the first square's elements, so the file is the square's.
  EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(DataFile("square.body")));
}

TEST(SimplifyVerb, FailsOnAMissingFileWithoutWriting) {
  TTempDir dir;
  const std::string out = dir.File("not-written.body");
  const TCliResult run = RunCli({"simplify", DataFile("no-such.body"), "-o", out});
  EXPECT_EQ(run.Status, 2);
  // The first newline must be the last character: one line of error.
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
  EXPECT_EQ(ReadFileBytes(out), "");
}

}  // namespace
