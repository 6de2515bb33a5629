/*
 * Runs the generate verb for each body kind with default settings and checks the element counts
 * per dimension of what it writes. Further tests pass --dim, --size and --detail. They show that
 * the size of the 4-dimensional regular polytopes is their circumradius, and that out-of-range
 * values give status 2 and one line naming the option. A body that would be too large is refused
 * with status 1. In every refused case no output file is created.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "model/Body.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

namespace {

// A kind name and the counts expected when only the kind and the output are given.
struct TKindCase {
  const char* Kind;
  std::vector<std::size_t> Counts;
};

void PrintTo(const TKindCase& c, std::ostream* out) { *out << c.Kind; }

class GenerateKinds : public ::testing::TestWithParam<TKindCase> {};

struct TUsageCase {
  std::vector<std::string> Args;
  const char* Mentions;
};

}  // namespace

TEST_P(GenerateKinds, WritesTheBodyOfTheDefaults) {
  TTempDir dir;
  // A ".txt" name is still written in the body format, since the test loads it with the body
  // reader.
  const std::string out = dir.File("body.txt");
  const TCliResult run = RunCli({"generate", GetParam().Kind, "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  TObj body;
  body.LoadFromFile(out);
  EXPECT_EQ(Counts(body), GetParam().Counts);
}

// Among these counts, the 24-cell's are symmetric (24 96 96 24), the 120-cell's are the 600-cell's
// reversed, and the cone ends in 2 rather than 1.
INSTANTIATE_TEST_SUITE_P(Generate, GenerateKinds,
                         ::testing::Values(TKindCase{"cube", {8, 12, 6, 1}}, TKindCase{"sphere", {144, 272, 128, 1}},
                                           TKindCase{"cylinder", {32, 48, 18, 1}}, TKindCase{"cone", {33, 64, 34, 2}},
                                           TKindCase{"simplex", {4, 6, 4, 1}}, TKindCase{"point", {1}},
                                           TKindCase{"toroid", {256, 512, 256, 1}},
                                           TKindCase{"orthoplex", {6, 12, 8, 1}},
                                           TKindCase{"24-cell", {24, 96, 96, 24, 1}},
                                           TKindCase{"120-cell", {600, 1200, 720, 120, 1}},
                                           TKindCase{"600-cell", {120, 720, 1200, 600, 1}}),
                         [](const auto& info) {
                           // gtest test names may hold only letters, digits and underscores, so
                           // "24-cell" becomes "24cell".
                           std::string name = info.param.Kind;
                           std::erase(name, '-');
                           return name;
                         });

TEST(GenerateVerb, TakesDimensionsSizeAndDetail) {
  TTempDir dir;
  const std::string out = dir.File("sphere.txt");
  const TCliResult run = RunCli({"generate", "sphere", "--dim", "4", "--size", "50", "--detail", "16", "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  TObj body;
  body.LoadFromFile(out);
  EXPECT_EQ(Counts(body), (std::vector<std::size_t>{1296, 3600, 3328, 1024, 1}));
  // The first vertex's first coordinate equals the size 50, to within 1e-9.
  EXPECT_NEAR(body.Lists[0][0]->Coords->X[0], 50, 1e-9);
}

// The 24-, 120- and 600-cell have 4 dimensions: --dim 4 is allowed, and the
// size is their circumradius; the orthoplex takes --dim.
TEST(GenerateVerb, RegularPolytopesTakeTheirDimensionsAndSize) {
  TTempDir dir;
  const std::string out = dir.File("body.txt");
  ASSERT_EQ(RunCli({"generate", "120-cell", "--dim", "4", "--size", "50", "-o", out}).Status, 0);
  TObj cell;
  cell.LoadFromFile(out);
  EXPECT_EQ(Counts(cell), (std::vector<std::size_t>{600, 1200, 720, 120, 1}));
  // Every vertex lies at distance 50 from the origin, which shows --size is the circumradius.
  for (const TElement* v : cell.Lists[0]) {
    double r = 0;
    for (int i = 0; i < 4; ++i) r += v->Coords->X[i] * v->Coords->X[i];
    ASSERT_NEAR(std::sqrt(r), 50, 1e-9);
  }
  // A 6-dimensional orthoplex has 2×6 = 12 vertices and 2^6 = 64 facets.
  ASSERT_EQ(RunCli({"generate", "orthoplex", "--dim", "6", "-o", out}).Status, 0);
  TObj orthoplex;
  orthoplex.LoadFromFile(out);
  EXPECT_EQ(Counts(orthoplex), (std::vector<std::size_t>{12, 60, 160, 240, 192, 64, 1}));
}

TEST(GenerateVerb, RefusesValuesOutsideTheDialogRanges) {
  // Each case gives one value out of range (too low, zero or too high) and names the text that the
  // error line must contain. The accepted values used elsewhere (size 50, detail 16) lie between
  // the refused ones.
  const std::vector<TUsageCase> cases = {
      {{"generate", "prism"}, "unknown kind"},        {{"generate", "cube", "--dim", "11"}, "--dim"},
      {{"generate", "cube", "--dim", "-1"}, "--dim"}, {{"generate", "cube", "--size", "15"}, "--size"},
      {{"generate", "cube", "--size", "0"}, "--size"}, {{"generate", "cube", "--size", "510"}, "--size"},
      {{"generate", "sphere", "--detail", "6"}, "--detail"},
      {{"generate", "sphere", "--detail", "260"}, "--detail"},
      {{"generate", "sphere", "--detail", "0"}, "--detail"},
      {{"generate", "24-cell", "--dim", "3"}, "--dim: the 24-cell has 4 dimensions (got 3)"},
      {{"generate", "600-cell", "--dim", "11"}, "--dim: the 600-cell has 4"},
      {{"generate", "orthoplex", "--dim", "11"}, "--dim"}};
  for (const TUsageCase& c : cases) {
    // A fresh directory for each case keeps the exists check separate from other cases.
    TTempDir dir;
    std::vector<std::string> args = c.Args;
    args.insert(args.end(), {"-o", dir.File("never.txt")});
    const TCliResult run = RunCli(args);
    EXPECT_EQ(run.Status, 2) << c.Args.back();
    EXPECT_NE(run.Err.find(c.Mentions), std::string::npos) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.txt")));
  }
}

// Each value is in range on its own, so the refusal is status 1, not a usage error, and the
// message speaks of elements.
TEST(GenerateVerb, RefusesABodyTooLargeForMemoryAtOnce) {
  TTempDir dir;
  const TCliResult run =
      RunCli({"generate", "sphere", "--dim", "10", "--detail", "256", "-o", dir.File("never.txt")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("elements"), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("never.txt")));
}

// Without -o the command line is incomplete: status 2.
TEST(GenerateVerb, NeedsAnOutput) {
  const TCliResult run = RunCli({"generate", "cube"});
  EXPECT_EQ(run.Status, 2);
}
