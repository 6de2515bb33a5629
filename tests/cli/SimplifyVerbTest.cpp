#include "cli/SectionVerbsRun.h"

namespace {

TEST(SimplifyVerb, MergesTwoCopiesOfASquareIntoOne) {
  const std::string out = ScratchPath("simplified.body");
  const TCliRun run = RunCli("simplify '" + TestData("simplify-two-squares.body") + "' -o '" + out + "'");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // The survivors are the first square's elements, so the file is the square's.
  EXPECT_EQ(ReadWholeFile(out), ReadWholeFile(TestData("square.body")));
}

TEST(SimplifyVerb, FailsOnAMissingFileWithoutWriting) {
  const std::string out = ScratchPath("not-written.body");
  const TCliRun run = RunCli("simplify '" + TestData("no-such.body") + "' -o '" + out + "'");
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
  EXPECT_EQ(ReadWholeFile(out), "");
}

}  // namespace
