/*
 * Checks the `section` verb end to end. Each table row runs it on a fixture with its options,
 * loads the written body, and compares its dimension, its element counts per rank and its vertex
 * coordinates, sorted on both sides; `Check` must also accept the body. Further tests feed a body
 * through standard input and read it back from standard output. Failing runs must return their
 * status, print a single line of error and leave the output empty.
 */
#include <algorithm>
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

// Resolved once, when the program starts, and shared by both tables below.
const std::string Cube = DataFile("section-cube.body");
const std::string Octahedron = DataFile("octahedron.body");

using TPoints = std::vector<std::vector<double>>;

// Counts run per rank from the vertices up to the body itself: a square gives {4, 4, 1} and a cube
// {8, 12, 6, 1}.
struct TSectionRun {
  const char* Name;
  std::string File;
  TArgs Options;
  int Dimension;
  TCounts Counts;
  TPoints Vertices;  // In any order.
};

// Lets gtest name a failing row by its Name field when it prints the parameter.
void PrintTo(const TSectionRun& run, std::ostream* out) { *out << run.Name; }

class SectionVerb : public ::testing::TestWithParam<TSectionRun> {};

// The cube of side 100 about the origin and the octahedron with its corners
// 50 from the origin on the axes, cut with their position on the command line.
TEST_P(SectionVerb, CutsTheFileDownToTheDimension) {
  const TSectionRun& c = GetParam();
  TTempDir dir;
  const std::string out = dir.File("section.body");
  TArgs args{"section", c.File};
  args.insert(args.end(), c.Options.begin(), c.Options.end());
  // The output option goes after the row's own options.
  args.insert(args.end(), {"-o", out});
  const TCliResult run = RunCli(args);
  ASSERT_EQ(run.Status, 0) << run.Err;
  // A successful cut prints nothing on standard error.
  EXPECT_EQ(run.Err, "");
  TObj section;
  section.LoadFromFile(out);
  EXPECT_EQ(section.GetDim(), c.Dimension);
  EXPECT_EQ(Counts(section), c.Counts);
  EXPECT_NO_THROW(section.Check());
  TPoints vertices;
  // Each vertex becomes a vector of its coordinates, so both lists can be sorted lexicographically
  // and compared whatever order the cut produced the vertices in.
  for (const TElement* v : section.Lists[0]) vertices.emplace_back(v->Coords->X, v->Coords->X + v->Coords->Count);
  std::sort(vertices.begin(), vertices.end());
  TPoints expected = c.Vertices;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(vertices, expected);
}

// The cube's middle cut, and also its cut at z = 50, where the cutting plane holds the top face.
const TPoints SquareCorners = {{-50, -50}, {-50, 50}, {50, -50}, {50, 50}};

// At 50.5 the cube (half side 50) is missed, so the counts are {0, 0, 0}. --dim=1 cuts twice down
// to the segment from -50 to 50. At the same dimension the cube comes back with its own unshifted
// vertices, even with the position 0,0,80. At -50 the octahedron is touched only at its corner,
// leaving a lone point at (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Cuts, SectionVerb,
    ::testing::Values(
        TSectionRun{"Square", Cube, {"--dim", "2"}, 2, {4, 4, 1}, SquareCorners},
        TSectionRun{"FaceInThePlane", Cube, {"--dim", "2", "--position", "0,0,50"}, 2, {4, 4, 1}, SquareCorners},
        TSectionRun{"PastTheCube", Cube, {"--dim", "2", "--position", "3,4,50.5"}, 2, {0, 0, 0}, {}},
        TSectionRun{"TwiceDownToASegment", Cube, {"--dim=1"}, 1, {2, 1}, {{-50}, {50}}},
        TSectionRun{"CopyAtTheSameDimension", Cube, {"--dim", "3", "--position", "0,0,80"}, 3, {8, 12, 6, 1},
                    {{-50, -50, -50}, {-50, -50, 50}, {-50, 50, -50}, {-50, 50, 50},
                     {50, -50, -50}, {50, -50, 50}, {50, 50, -50}, {50, 50, 50}}},
        TSectionRun{"OctahedronThroughFourCorners", Octahedron, {"--dim", "2"}, 2, {4, 4, 1},
                    {{50, 0}, {-50, 0}, {0, 50}, {0, -50}}},
        TSectionRun{"OctahedronOnACorner", Octahedron, {"--dim", "2", "--position", "0,0,-50"}, 2, {1, 0, 0},
                    {{0, 0}}},
        TSectionRun{"OctahedronDownToADiagonal", Octahedron, {"--dim", "1"}, 1, {2, 1}, {{50}, {-50}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// "-" for both input and output: the cube's bytes go in as standard input, and the result is
// parsed back from the captured standard output.
TEST(SectionVerbStreams, ReadsStandardInputAndWritesStandardOutput) {
  const TCliResult run = RunCli({"section", "-", "--dim", "2", "-o", "-"}, ReadFileBytes(Cube));
  ASSERT_EQ(run.Status, 0) << run.Err;
  TObj section;
  section.LoadFromText(run.Out, "standard output");
  // The parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(Counts(section), (TCounts{4, 4, 1}));
}

struct TFailedRun {
  const char* Name;
  TArgs Arguments;
  int Status;
};

void PrintTo(const TFailedRun& run, std::ostream* out) { *out << run.Name; }

class SectionVerbFailure : public ::testing::TestWithParam<TFailedRun> {};

// A failing run must return its row's status, print exactly one line and leave the output path
// reading as empty.
TEST_P(SectionVerbFailure, PrintsOneLineAndWritesNothing) {
  TTempDir dir;
  const std::string out = dir.File("not-written.body");
  TArgs args{"section"};
  args.insert(args.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  args.insert(args.end(), {"-o", out});
  const TCliResult run = RunCli(args);
  EXPECT_EQ(run.Status, GetParam().Status);
  ASSERT_FALSE(run.Err.empty());
  // The first newline must be the last character, so the message is a single line.
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
  EXPECT_EQ(ReadFileBytes(out), "");
}

// A negative dimension is refused with status 1. Malformed or overlong positions, a missing --dim
// and a missing file are argument errors with status 2.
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
