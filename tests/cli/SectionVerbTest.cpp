#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "model/Body.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

namespace {

using TCounts = std::vector<std::size_t>;
using TArgs = std::vector<std::string>;

const std::string Cube = DataFile("section-cube.body");

struct TSectionRun {
  const char* Name;
  TArgs Options;
  int Dimension;
  TCounts Counts;
};

void PrintTo(const TSectionRun& run, std::ostream* out) { *out << run.Name; }

class SectionVerb : public ::testing::TestWithParam<TSectionRun> {};

// The cube of side 100 about the origin, cut with its position on the command line.
TEST_P(SectionVerb, CutsTheCubeFileDownToTheDimension) {
  const TSectionRun& c = GetParam();
  TTempDir dir;
  const std::string out = dir.File("section.body");
  TArgs args{"section", Cube};
  args.insert(args.end(), c.Options.begin(), c.Options.end());
  args.insert(args.end(), {"-o", out});
  const TCliResult run = RunCli(args);
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  TObj section;
  section.LoadFromFile(out);
  EXPECT_EQ(section.GetDim(), c.Dimension);
  EXPECT_EQ(Counts(section), c.Counts);
  for (const TElement* v : section.Lists[0])
    for (int i = 0; i < v->Coords->Count; ++i) EXPECT_EQ(std::fabs(v->Coords->X[i]), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, SectionVerb,
    ::testing::Values(TSectionRun{"Square", {"--dim", "2"}, 2, {4, 4, 1}},
                      TSectionRun{"FaceInThePlane", {"--dim", "2", "--position", "0,0,50"}, 2, {8, 4, 1}},
                      TSectionRun{"PastTheCube", {"--dim", "2", "--position", "3,4,50.5"}, 2, {0, 0, 0}},
                      TSectionRun{"TwiceDownToASegment", {"--dim=1"}, 1, {2, 1}},
                      TSectionRun{"CopyAtTheSameDimension", {"--dim", "3", "--position", "0,0,80"}, 3, {8, 12, 6, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SectionVerbStreams, ReadsStandardInputAndWritesStandardOutput) {
  const TCliResult run = RunCli({"section", "-", "--dim", "2", "-o", "-"}, ReadFileBytes(Cube));
  ASSERT_EQ(run.Status, 0) << run.Err;
  TObj section;
  section.LoadFromText(run.Out, "standard output");
  EXPECT_EQ(Counts(section), (TCounts{4, 4, 1}));
}

struct TFailedRun {
  const char* Name;
  TArgs Arguments;
  int Status;
};

void PrintTo(const TFailedRun& run, std::ostream* out) { *out << run.Name; }

class SectionVerbFailure : public ::testing::TestWithParam<TFailedRun> {};

TEST_P(SectionVerbFailure, PrintsOneLineAndWritesNothing) {
  TTempDir dir;
  const std::string out = dir.File("not-written.body");
  TArgs args{"section"};
  args.insert(args.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  args.insert(args.end(), {"-o", out});
  const TCliResult run = RunCli(args);
  EXPECT_EQ(run.Status, GetParam().Status);
  ASSERT_FALSE(run.Err.empty());
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
  EXPECT_EQ(ReadFileBytes(out), "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SectionVerbFailure,
    ::testing::Values(
        TFailedRun{"NegativeDimensionIsRefused", {Cube, "--dim=-1"}, 1},
        TFailedRun{"PositionNotANumber", {Cube, "--dim", "2", "--position", "1,x"}, 2},
        TFailedRun{"PositionTooLong", {Cube, "--dim", "2", "--position", "0,0,0,0,0,0,0,0,0,0,0"}, 2},
        TFailedRun{"MissingDimension", {Cube}, 2},
        TFailedRun{"MissingFile", {DataFile("no-such.body"), "--dim", "2"}, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
