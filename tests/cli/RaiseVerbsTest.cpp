#include <algorithm>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "support/ConstructCli.h"

// The three verbs that raise a body one dimension: prism, pyramid, revolve.

namespace {

struct TRaiseCase {
  const char* Name;
  std::vector<std::string> Args;
  std::vector<std::size_t> Counts;
};

void PrintTo(const TRaiseCase& c, std::ostream* out) { *out << c.Name; }

class RaiseSquare : public ::testing::TestWithParam<TRaiseCase> {};

}  // namespace

TEST_P(RaiseSquare, WritesTheRaisedBody) {
  TScratchDir dir;
  const std::string out = dir.File("raised.txt");
  std::vector<std::string> args = GetParam().Args;
  args.insert(args.begin() + 1, SquareFile());
  args.insert(args.end(), {"-o", out});
  const TCliRun run = RunCli(args);
  if (BodyFilesMissing(run)) GTEST_SKIP() << "body files are not available in this build";
  ASSERT_EQ(run.Status, 0) << run.Err;
  TObj body;
  body.LoadFromFile(out);
  EXPECT_EQ(ListSizes(body), GetParam().Counts);
}

INSTANTIATE_TEST_SUITE_P(
    Raise, RaiseSquare,
    ::testing::Values(TRaiseCase{"Prism", {"prism", "--depth", "100"}, {8, 12, 6, 1}},
                      TRaiseCase{"Pyramid", {"pyramid", "--height", "100"}, {5, 8, 5, 1}},
                      TRaiseCase{"FullTurn", {"revolve", "--axis", "0", "--detail", "8", "--ratio", "1"}, {32, 64, 40, 8}},
                      TRaiseCase{"HalfTurn", {"revolve", "--axis", "1", "--detail", "4", "--ratio", "0.5"}, {12, 20, 11, 2}},
                      TRaiseCase{"TooFewSteps", {"revolve", "--axis", "0", "--detail", "0.99", "--ratio", "1"}, {4, 4, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RaiseVerbs, RefuseAnAxisOutsideTheBody) {
  TScratchDir dir;
  const TCliRun run = RunCli({"revolve", SquareFile(), "--axis", "2", "--detail", "8", "--ratio", "1",
                              "-o", dir.File("never.txt")});
  if (BodyFilesMissing(run)) GTEST_SKIP() << "body files are not available in this build";
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("axis"), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("never.txt")));
}

TEST(RaiseVerbs, NeedTheirParameters) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"prism", SquareFile(), "-o", "-"},
        std::vector<std::string>{"pyramid", SquareFile(), "-o", "-"},
        std::vector<std::string>{"revolve", SquareFile(), "--axis", "0", "--detail", "8", "-o", "-"},
        std::vector<std::string>{"prism", SquareFile(), "--depth", "deep", "-o", "-"}}) {
    const TCliRun run = RunCli(args);
    EXPECT_EQ(run.Status, 2) << args[0];
    EXPECT_EQ(run.Out, "");
  }
}
