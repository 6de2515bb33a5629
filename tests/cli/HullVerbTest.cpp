/*
 * Runs the hull verb on text files of points and checks the convex body it writes. The pyramid
 * input mixes a comment, comma-separated coordinates, an inner point and a repeated corner; the
 * hull keeps only the five corners. A parameterised table of bad inputs expects one line naming
 * the problem and no output file. Status is 2 for input that cannot be read and 1 for readable
 * points that span no full-dimensional hull.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "model/Body.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

namespace {

// A square pyramid, a point inside it, a repeated corner.
const std::string Pyramid =
    "# a square pyramid\n"
    "0 0 0\n"
    "1, 0, 0\n"
    "0.5 0.5 0.2   # inside\n"
    "1 1 0\n"
    "0 1 0\n"
    "1 0 0\n"
    "0.5 0.5 1\n";

// Copies each vertex's Count coordinates, keeping the order of the vertex list, so the result can
// be compared as plain vectors.
std::vector<std::vector<double>> Vertices(const TObj& body) {
  std::vector<std::vector<double>> points;
  for (const TElement* v : body.Lists[0]) points.emplace_back(v->Coords->X, v->Coords->X + v->Coords->Count);
  return points;
}

struct THullFailure {
  const char* Name;
  std::vector<std::string> Args;  // After "hull"; FILE stands for the points file.
  const char* Points;             // The content of the points file.
  int Status;
  const char* Mentions;
};

void PrintTo(const THullFailure& c, std::ostream* out) { *out << c.Name; }

class HullFailure : public ::testing::TestWithParam<THullFailure> {};

}  // namespace

TEST(HullVerb, WritesTheHullOfAPointsFile) {
  TTempDir dir;
  WriteFileBytes(dir.File("points.txt"), Pyramid);
  const TCliResult run = RunCli({"hull", dir.File("points.txt"), "-o", dir.File("hull.body")});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out + run.Err, "");
  TObj body;
  body.LoadFromFile(dir.File("hull.body"));
  EXPECT_EQ(Counts(body), (std::vector<std::size_t>{5, 8, 5, 1}));
  // The inner point and the second "1 0 0" are gone, and the five corners keep the order in which
  // they first appear in the file.
  EXPECT_EQ(Vertices(body), (std::vector<std::vector<double>>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}}));
  EXPECT_NO_THROW(body.Check());
}

TEST(HullVerb, ReadsStandardInputAndWritesStandardOutput) {
  const TCliResult run = RunCli({"hull", "-", "-o", "-"}, Pyramid);
  ASSERT_EQ(run.Status, 0) << run.Err;
  TObj body;
  body.LoadFromText(run.Out, "output");
  EXPECT_EQ(Counts(body), (std::vector<std::size_t>{5, 8, 5, 1}));
}

TEST_P(HullFailure, SaysWhyInOneLineAndWritesNothing) {
  const THullFailure& c = GetParam();
  TTempDir dir;
  WriteFileBytes(dir.File("points.txt"), c.Points);
  std::vector<std::string> args{"hull"};
  // "FILE" is replaced by the written points file; any other argument, such as a file that does
  // not exist, passes through unchanged.
  for (const std::string& a : c.Args) args.push_back(a == "FILE" ? dir.File("points.txt") : a);
  args.insert(args.end(), {"-o", dir.File("never.body")});
  const TCliResult run = RunCli(args);
  EXPECT_EQ(run.Status, c.Status);
  EXPECT_NE(run.Err.find(c.Mentions), std::string::npos) << run.Err;
  EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("never.body")));
}

// Flat: four points in one plane span 2 of 3 dimensions. TooFew: 2 points in 2 dimensions, where
// the message asks for at least 3.
INSTANTIATE_TEST_SUITE_P(
    Hull, HullFailure,
    ::testing::Values(
        THullFailure{"NotANumber", {"FILE"}, "0 0\n1 0\n0 one\n", 2, "points.txt', line 3: \"one\" is not a number"},
        THullFailure{"MixedCounts", {"FILE"}, "0 0 0\n1 0\n", 2, "line 2: 2 coordinates, but the first point has 3"},
        THullFailure{"NoPoints", {"FILE"}, "# nothing\n", 2, "holds no points"},
        THullFailure{"MissingFile", {"missing-points.txt"}, "", 2, "missing-points.txt"},
        THullFailure{"Flat", {"FILE"}, "0 0 0\n1 0 0\n0 1 0\n1 1 0\n", 1, "span only 2 dimensions of their 3"},
        THullFailure{"TooFew", {"FILE"}, "0 0\n1 0\n", 1, "needs at least 3 points; there are 2"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Without -o the command line is incomplete: status 2.
TEST(HullVerb, NeedsAnOutput) {
  const TCliResult run = RunCli({"hull", "-"}, Pyramid);
  EXPECT_EQ(run.Status, 2);
}
