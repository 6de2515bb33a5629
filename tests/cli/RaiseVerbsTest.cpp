/*
 * Runs prism, pyramid and revolve on the square body and checks the counts of the body each
 * writes. The table leaves out the input, which the test inserts after the verb. Other tests
 * expect status 1 for an axis the square does not have, and status 2 for a missing or non-numeric
 * parameter.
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

// The three verbs that raise a body one dimension: prism, pyramid, revolve.

namespace {

// A display name, the verb and its options without the input, and the expected counts.
struct TRaiseCase {
  const char* Name;
  std::vector<std::string> Args;
  std::vector<std::size_t> Counts;
};

void PrintTo(const TRaiseCase& c, std::ostream* out) { *out << c.Name; }

class RaiseSquare : public ::testing::TestWithParam<TRaiseCase> {};

}  // namespace

TEST_P(RaiseSquare, WritesTheRaisedBody) {
  TTempDir dir;
  const std::string out = dir.File("raised.txt");
  std::vector<std::string> args = GetParam().Args;
  // The square's path goes right after the verb, before every option.
  args.insert(args.begin() + 1, DataFile("square.body"));
  args.insert(args.end(), {"-o", out});
  const TCliResult run = RunCli(args);
  ASSERT_EQ(run.Status, 0) << run.Err;
  TObj body;
  body.LoadFromFile(out);
  EXPECT_EQ(Counts(body), GetParam().Counts);
}

// A prism over the square is a cube (8 12 6 1), and a pyramid has the square plus an apex (5 8 5
// 1). A detail of 0.99 leaves the square's own counts 4 4 1.
INSTANTIATE_TEST_SUITE_P(
    Raise, RaiseSquare,
    ::testing::Values(TRaiseCase{"Prism", {"prism", "--depth", "100"}, {8, 12, 6, 1}},
                      TRaiseCase{"Pyramid", {"pyramid", "--height", "100"}, {5, 8, 5, 1}},
                      TRaiseCase{"FullTurn", {"revolve", "--axis", "0", "--detail", "8", "--ratio", "1"}, {32, 64, 40, 8}},
                      TRaiseCase{"HalfTurn", {"revolve", "--axis", "1", "--detail", "4", "--ratio", "0.5"}, {12, 20, 11, 2}},
                      TRaiseCase{"TooFewSteps", {"revolve", "--axis", "0", "--detail", "0.99", "--ratio", "1"}, {4, 4, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The square has axes 0 and 1 only, so axis 2 is a refusal (status 1), not a usage error.
TEST(RaiseVerbs, RefuseAnAxisOutsideTheBody) {
  TTempDir dir;
  const TCliResult run = RunCli({"revolve", DataFile("square.body"), "--axis", "2", "--detail", "8", "--ratio", "1",
                              "-o", dir.File("never.txt")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("axis"), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("never.txt")));
}

// Missing --depth, --height or --ratio, and a non-numeric depth, are usage errors with status 2
// and print nothing on standard output.
TEST(RaiseVerbs, NeedTheirParameters) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"prism", DataFile("square.body"), "-o", "-"},
        std::vector<std::string>{"pyramid", DataFile("square.body"), "-o", "-"},
        std::vector<std::string>{"revolve", DataFile("square.body"), "--axis", "0", "--detail", "8", "-o", "-"},
        std::vector<std::string>{"prism", DataFile("square.body"), "--depth", "deep", "-o", "-"}}) {
    const TCliResult run = RunCli(args);
    EXPECT_EQ(run.Status, 2) << args[0];
    EXPECT_EQ(run.Out, "");
  }
}
