#include <cmath>

#include "cli/SectionVerbsRun.h"

namespace {

using TCounts = std::vector<std::size_t>;

struct TSectionRun {
  const char* Name;
  const char* Options;
  int Dimension;
  TCounts Counts;
};

void PrintTo(const TSectionRun& run, std::ostream* out) { *out << run.Name; }

class SectionVerb : public ::testing::TestWithParam<TSectionRun> {};

// The cube of side 100 about the origin, cut with its position on the command line.
TEST_P(SectionVerb, CutsTheCubeFileDownToTheDimension) {
  const TSectionRun& c = GetParam();
  const std::string out = ScratchPath("section.body");
  const TCliRun run = RunCli("section '" + TestData("section-cube.body") + "' " + c.Options + " -o '" + out + "'");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const auto section = LoadBody(out);
  EXPECT_EQ(section->GetDim(), c.Dimension);
  EXPECT_EQ(ElementCounts(*section), c.Counts);
  for (const TElement* v : section->Lists[0])
    for (int i = 0; i < v->Coords->Count; ++i) EXPECT_EQ(std::fabs(v->Coords->X[i]), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, SectionVerb,
    ::testing::Values(TSectionRun{"Square", "--dim 2", 2, {4, 4, 1}},
                      TSectionRun{"FaceInThePlane", "--dim 2 --position 0,0,50", 2, {8, 4, 1}},
                      TSectionRun{"PastTheCube", "--dim 2 --position 3,4,50.5", 2, {0, 0, 0}},
                      TSectionRun{"TwiceDownToASegment", "--dim=1", 1, {2, 1}},
                      TSectionRun{"CopyAtTheSameDimension", "--dim 3 --position 0,0,80", 3, {8, 12, 6, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SectionVerbStreams, ReadsStandardInputAndWritesStandardOutput) {
  const TCliRun run = RunCli("section - --dim 2 -o - < '" + TestData("section-cube.body") + "'");
  ASSERT_EQ(run.Status, 0) << run.Err;
  TObj section;
  section.LoadFromText(run.Out, "standard output");
  EXPECT_EQ(ElementCounts(section), (TCounts{4, 4, 1}));
}

struct TFailedRun {
  const char* Name;
  std::string Arguments;
  int Status;
};

void PrintTo(const TFailedRun& run, std::ostream* out) { *out << run.Name; }

class SectionVerbFailure : public ::testing::TestWithParam<TFailedRun> {};

TEST_P(SectionVerbFailure, PrintsOneLineAndWritesNothing) {
  const std::string out = ScratchPath("not-written.body");
  const TCliRun run = RunCli("section " + GetParam().Arguments + " -o '" + out + "'");
  EXPECT_EQ(run.Status, GetParam().Status);
  ASSERT_FALSE(run.Err.empty());
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
  EXPECT_EQ(ReadWholeFile(out), "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SectionVerbFailure,
    ::testing::Values(
        TFailedRun{"NegativeDimensionIsRefused", "'" + TestData("section-cube.body") + "' --dim=-1", 1},
        TFailedRun{"PositionNotANumber", "'" + TestData("section-cube.body") + "' --dim 2 --position 1,x", 2},
        TFailedRun{"PositionTooLong", "'" + TestData("section-cube.body") + "' --dim 2 --position 0,0,0,0,0,0,0,0,0,0,0",
                   2},
        TFailedRun{"MissingDimension", "'" + TestData("section-cube.body") + "'", 2},
        TFailedRun{"MissingFile", "'" + TestData("no-such.body") + "' --dim 2", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
