#include <string>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"

// The measuring run opens its live sections through the document, as the
// desktop program does, and reports them.
TEST(BenchVerb, RunsWithLiveSections) {
  const TCliResult result = RunCli(
      {"bench", "sphere", "--dim", "4", "--detail", "8", "--sections", "3,2", "--frame", "64x48", "--ticks", "3"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Err, "");
  EXPECT_NE(result.Out.find("body: sphere, 4 dimensions, "), std::string::npos) << result.Out;
  EXPECT_NE(result.Out.find("2 live section(s); frame 64x48"), std::string::npos) << result.Out;
  EXPECT_NE(result.Out.find("3 ticks in "), std::string::npos) << result.Out;
}
