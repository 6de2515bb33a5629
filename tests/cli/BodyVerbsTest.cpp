/*
 * Runs tessarim-cli's body verbs (info, copy, scale, rotate, centre) and a table of failing calls,
 * and compares their output with exact bytes. Input is the square.body fixture, either by path or
 * on standard input through "-". SquareWith builds expected bodies by keeping the fixture up to
 * its vertex count and appending new vertex lines. The failure table checks the exit status,
 * exactly one line on standard error holding the message, and empty standard output.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

namespace {

// The file is read once for the whole test file, and the tests use it both as input and as
// expected bytes.
const std::string Square = ReadFileBytes(DataFile("square.body"));

// The square's vertex lines with other coordinates.
std::string SquareWith(const char* v1, const char* v2, const char* v3, const char* v4) {
  // rfind finds the last blank line followed by the count 4, and 7 is the length of that marker,
  // so the cut keeps the count line. The vertex block must come last, since everything after the
  // marker is replaced.
  return Square.substr(0, Square.rfind("\r\n\r\n4\r\n") + 7) + v1 + "\r\n" + v2 + "\r\n" + v3 + "\r\n" + v4 + "\r\n";
}

TEST(InfoVerb, PrintsTheDimensionAndTheCountsAsTextOrJson) {
  const TCliResult text = RunCli({"info", DataFile("square.body")});
  EXPECT_EQ(text.Status, 0);
  EXPECT_EQ(text.Out, "dimension: 2\ncounts: 4 4 1\n");
  EXPECT_EQ(text.Err, "");

  const TCliResult json = RunCli({"info", "-", "--json"}, Square);
  EXPECT_EQ(json.Status, 0);
  EXPECT_EQ(json.Out, "{\"dimension\": 2, \"counts\": [4, 4, 1]}\n");

  // Empty input reads as a body of dimension 0 with a single count, and --json may come before the
  // file name.
  EXPECT_EQ(RunCli({"info", "--json", "-"}, "").Out, "{\"dimension\": 0, \"counts\": [0]}\n");
}

TEST(CopyVerb, WritesTheSameBytesToAFileOrToStandardOutput) {
  TTempDir dir;
  // Writing to a file leaves standard output empty.
  const TCliResult toFile = RunCli({"copy", DataFile("square.body"), "-o", dir.File("copy.body")});
  EXPECT_EQ(toFile.Status, 0);
  EXPECT_EQ(toFile.Out, "");
  EXPECT_EQ(ReadFileBytes(dir.File("copy.body")), Square);

  // "-" names standard input as the file and standard output as the -o target.
  const TCliResult piped = RunCli({"copy", "-", "-o", "-"}, Square);
  EXPECT_EQ(piped.Status, 0);
  EXPECT_EQ(piped.Out, Square);
}

TEST(BodyVerbs, ChainThroughStandardInputAndOutput) {
  // scale 200 % | scale 50 % | rotate in a plane of one axis (the identity)
  // gives the square back exactly; centre then moves it around the origin.
  std::string body = Square;
  const std::vector<std::vector<std::string>> steps{
      {"scale", "-", "--percent", "200", "-o", "-"},
      {"scale", "-", "--percent", "50", "-o", "-"},
      {"rotate", "-", "--plane", "1,1", "--degrees", "33", "-o", "-"},
  };
  // Each step's output is the next step's input. ASSERT stops at the first failure, so later steps
  // never run on an error's output.
  for (const auto& step : steps) {
    const TCliResult result = RunCli(step, body);
    ASSERT_EQ(result.Status, 0) << result.Err;
    body = result.Out;
  }
  EXPECT_EQ(body, Square);

  // The square's corners run from 0 to 100 on both axes, so centring subtracts 50 from each
  // coordinate, taking (100, 0) to (50, -50).
  const TCliResult centred = RunCli({"centre", "-", "-o", "-"}, body);
  EXPECT_EQ(centred.Status, 0);
  EXPECT_EQ(centred.Out, SquareWith(" -5.00000000000000E+0001 -5.00000000000000E+0001",
                                    "  5.00000000000000E+0001 -5.00000000000000E+0001",
                                    "  5.00000000000000E+0001  5.00000000000000E+0001",
                                    " -5.00000000000000E+0001  5.00000000000000E+0001"));
}

TEST(RotateVerb, TurnsInThePlaneOfTheTwoAxes) {
  TTempDir dir;
  const TCliResult result =
      RunCli({"rotate", DataFile("square.body"), "--plane", "0,1", "--degrees", "90", "-o", dir.File("turned.body")});
  EXPECT_EQ(result.Status, 0) << result.Err;
  // (x, y) goes to (y, -x), with cos 90 degrees a rounding away from 0.
  EXPECT_EQ(ReadFileBytes(dir.File("turned.body")),
            SquareWith("  0.00000000000000E+0000  0.00000000000000E+0000",
                       "  6.12323399573677E-0015 -1.00000000000000E+0002",
                       "  1.00000000000000E+0002 -1.00000000000000E+0002",
                       "  1.00000000000000E+0002  6.12323399573677E-0015"));
}

TEST(ScaleVerb, TakesAPercentage) {
  // A negative percentage flips the signs: 100 times -0.25 is -25, and 0 becomes -0, which the
  // writer prints with its sign.
  const TCliResult result = RunCli({"scale", "-", "--percent", "-25", "-o", "-"}, Square);
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Out, SquareWith(" -0.00000000000000E+0000 -0.00000000000000E+0000",
                                   " -2.50000000000000E+0001 -0.00000000000000E+0000",
                                   " -2.50000000000000E+0001 -2.50000000000000E+0001",
                                   " -0.00000000000000E+0000 -2.50000000000000E+0001"));
}

struct TFailureCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Input;
  // This is the expected exit status. The table uses 1 only for a plane outside the body and 2 for
  // every other case.
  int Status;
  const char* Message;  // Expected somewhere in the one line on standard error.
};

// This lets gtest print a failing case by its name.
void PrintTo(const TFailureCase& c, std::ostream* out) { *out << c.Name; }

class VerbFailure : public testing::TestWithParam<TFailureCase> {};

TEST_P(VerbFailure, ExitsWithTheRightStatusAndOneLineOnStandardError) {
  const TCliResult result = RunCli(GetParam().Args, GetParam().Input);
  EXPECT_EQ(result.Status, GetParam().Status) << result.Err;
  // LineCount also counts a last line without a line end, so a message lacking its newline still
  // counts as one line.
  EXPECT_EQ(LineCount(result.Err), 1) << result.Err;
  EXPECT_NE(result.Err.find(GetParam().Message), std::string::npos) << result.Err;
  EXPECT_EQ(result.Out, "");
}

// Each case is named by its Name field through the last lambda. The bench section limits follow
// the body's dimension: a cube with --dim 3 takes 0 to 2, so 3 and 1e300 get the same message. For
// a point the range reads 0 to -1, so no section fits.
INSTANTIATE_TEST_SUITE_P(
    Table, VerbFailure,
    testing::Values(
        TFailureCase{"MissingFile", {"info", "/nonexistent/x.body"}, "", 2, "cannot open '/nonexistent/x.body'"},
        TFailureCase{"BadInputOnStandardInput", {"copy", "-", "-o", "-"}, "2\r\n\r\n1\r\n x\r\n", 2,
                     "'standard input', line 4: invalid numeric input 'x'"},
        TFailureCase{"DimensionOutOfRange", {"info", "-"}, "12\r\n", 2, "the dimension 12 is outside 0 .. 10"},
        TFailureCase{"DanglingReferenceCannotBeWritten", {"copy", "-", "-o", "-"},
                     "1\r\n\r\n1\r\n 1 9\r\n\r\n2\r\n 0\r\n 1\r\n", 2, "has a missing boundary entry"},
        TFailureCase{"UnknownVerb", {"frobnicate"}, "", 2, "tessarim-cli: "},
        TFailureCase{"MissingOutput", {"copy", "-"}, "", 2, "--output"},
        TFailureCase{"PercentNotANumber", {"scale", "-", "--percent", "1,5", "-o", "-"}, Square, 2,
                     "--percent: '1,5' is not a number"},
        TFailureCase{"PlaneNotTwoAxes", {"rotate", "-", "--plane", "0", "--degrees", "5", "-o", "-"}, Square, 2,
                     "--plane: '0' is not two axis numbers"},
        TFailureCase{"AxisOutsideTheBody", {"rotate", "-", "--plane", "0,2", "--degrees", "5", "-o", "-"}, Square, 1,
                     "the plane 0,2 is outside the body's 2 axes"},
        TFailureCase{"BenchUnknownKind", {"bench", "prism"}, "", 2, "unknown kind 'prism'; expected one of cube"},
        TFailureCase{"BenchFrameNotASize", {"bench", "cube", "--frame", "800"}, "", 2,
                     "--frame: '800' is not WIDTHxHEIGHT"},
        TFailureCase{"BenchSectionOutsideTheBody", {"bench", "cube", "--dim", "3", "--sections", "3"}, "", 2,
                     "--sections: a section needs a dimension from 0 to 2"},
        TFailureCase{"BenchSectionFarOutside", {"bench", "cube", "--dim", "3", "--sections", "1e300"}, "", 2,
                     "--sections: a section needs a dimension from 0 to 2"},
        TFailureCase{"BenchSectionOfAPoint", {"bench", "point", "--sections", "0"}, "", 2,
                     "--sections: a section needs a dimension from 0 to -1"},
        TFailureCase{"BenchEleventhSection",
                     {"bench", "cube", "--dim", "2", "--frame", "8x8", "--sections", "1,1,1,1,1,1,1,1,1,1,1"}, "", 2,
                     "at most 10 sections"}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
