/*
 * Runs the command-line tool's combining verbs (product, join, tegum and dual) end to end through
 * RunCli and checks the body each one writes. A parameterised table pairs each argument list with
 * the element counts expected per dimension. Separate tests cover reading one input from standard
 * input and choosing OFF output by the file extension. They also cover two kinds of failure: a
 * refusal (status 1, one line on standard error, no file) and a bad command line (status 2,
 * nothing on standard output).
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "model/Body.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

// The verbs that build a body from two (product, join, tegum) or from one
// (dual).

namespace {

// One table row: a display name, the verb with its input names, and the counts the written body
// must have, lowest dimension first and ending with the 1 that stands for the whole body.
struct TCombineCase {
  const char* Name;
  std::vector<std::string> Args;  // Files are names in tests/data; OUT is appended.
  std::vector<std::size_t> Counts;
};

// Lets gtest print only the case name in failure messages, not a byte dump of the struct.
void PrintTo(const TCombineCase& c, std::ostream* out) { *out << c.Name; }

class CombineVerb : public ::testing::TestWithParam<TCombineCase> {};

}  // namespace

TEST_P(CombineVerb, WritesTheBody) {
  TTempDir dir;
  const std::string out = dir.File("result.body");
  std::vector<std::string> args;
  // An argument containing a dot is treated as a data file name and resolved to its path, so
  // verbs, options and plain numbers such as the height 5 pass through unchanged.
  for (const std::string& arg : GetParam().Args)
    args.push_back(arg.find('.') != std::string::npos ? DataFile(arg) : arg);
  // The output option goes after every input and option.
  args.insert(args.end(), {"-o", out});
  const TCliResult run = RunCli(args);
  // ASSERT stops here, so a failed run never reaches the load of a file it did not write; standard
  // error is shown to explain the status.
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  TObj body;
  body.LoadFromFile(out);
  body.Check();
  EXPECT_EQ(Counts(body), GetParam().Counts);
}

// Worked counts: two squares (4 vertices each) give 4×4 = 16 product vertices and 4+4 = 8 join
// vertices. The dual of the 16-cell, whose counts are 8 24 32 16 1, gives those counts reversed:
// 16 32 24 8 1.
INSTANTIATE_TEST_SUITE_P(
    Verbs, CombineVerb,
    ::testing::Values(TCombineCase{"ProductOfSquares", {"product", "square.body", "square.body"}, {16, 32, 24, 8, 1}},
                      TCombineCase{"ProductOfOffAndBody", {"product", "cube.off", "square.body"}, {32, 80, 80, 40, 10, 1}},
                      TCombineCase{"JoinOfSquares", {"join", "square.body", "square.body"}, {8, 24, 34, 24, 8, 1}},
                      TCombineCase{"JoinWithHeight", {"join", "square.body", "cube.off", "--height", "5"},
                                   {12, 48, 87, 81, 40, 10, 1}},
                      TCombineCase{"TegumOfCubes", {"tegum", "cube.off", "cube.off"}, {16, 88, 204, 240, 144, 36, 1}},
                      TCombineCase{"DualOfTheSixteenCell", {"dual", "hexadecachoron.off"}, {16, 32, 24, 8, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

// "-" reads the second body from the bytes passed as standard input, and "-o -" sends the result
// to standard output, which is parsed straight from run.Out. The counts match the file-based
// cube-by-square product.
TEST(CombineVerbs, ReadOneOfTheBodiesFromStandardInput) {
  const TCliResult run = RunCli({"product", DataFile("cube.off"), "-", "-o", "-"}, ReadFileBytes(DataFile("square.body")));
  ASSERT_EQ(run.Status, 0) << run.Err;
  TObj body;
  body.LoadFromText(run.Out, "out");
  EXPECT_EQ(Counts(body), (std::vector<std::size_t>{32, 80, 80, 40, 10, 1}));
}

// The ".off" extension alone selects OFF output, and the header of a 4-dimensional OFF file starts
// with "4OFF".
TEST(CombineVerbs, WriteOffByTheExtension) {
  TTempDir dir;
  const std::string out = dir.File("orthoplex.off");
  const TCliResult run = RunCli({"dual", DataFile("tesseract.off"), "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(out).substr(0, 5), "4OFF\n");
}

// A refusal is one line, status 1, and nothing written.
TEST(CombineVerbs, RefuseWithOneLineAndWriteNothing) {
  TTempDir dir;
  const std::string out = dir.File("never.body");
  // Each run uses the same output path, so the exists check after every run also shows that no
  // earlier refusal left a file behind.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"dual", DataFile("square.body")},
        std::vector<std::string>{"tegum", DataFile("cube.off"), DataFile("square.body")},
        std::vector<std::string>{"join", DataFile("penteract.off"), DataFile("penteract.off")}}) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"-o", out});
    const TCliResult run = RunCli(all);
    EXPECT_EQ(run.Status, 1) << args[0];
    EXPECT_EQ(LineCount(run.Err), 1) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(out)) << args[0];
  }
  // Each refusal is run again to check its wording. For the join, two 5-dimensional penteracts
  // would make a body of 5+5+1 = 11 dimensions.
  const TCliResult dual = RunCli({"dual", DataFile("square.body"), "-o", out});
  EXPECT_NE(dual.Err.find("Centre the body first"), std::string::npos) << dual.Err;
  const TCliResult tegum = RunCli({"tegum", DataFile("cube.off"), DataFile("square.body"), "-o", out});
  EXPECT_NE(tegum.Err.find("second body"), std::string::npos) << tegum.Err;
  const TCliResult join = RunCli({"join", DataFile("penteract.off"), DataFile("penteract.off"), "-o", out});
  EXPECT_NE(join.Err.find("11 dimensions"), std::string::npos) << join.Err;
}

// Status 2 marks a usage error: both inputs on standard input, a non-numeric height, and a tegum
// with one body. Each run is given the square's bytes as standard input, so the first case is
// refused only for naming "-" twice.
TEST(CombineVerbs, RefuseAWrongCommandLine) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"product", "-", "-", "-o", "-"},
        std::vector<std::string>{"join", DataFile("square.body"), DataFile("square.body"), "--height", "tall", "-o", "-"},
        std::vector<std::string>{"tegum", DataFile("square.body"), "-o", "-"}}) {
    const TCliResult run = RunCli(args, ReadFileBytes(DataFile("square.body")));
    EXPECT_EQ(run.Status, 2) << args[0] << ": " << run.Err;
    EXPECT_EQ(run.Out, "");
  }
}
