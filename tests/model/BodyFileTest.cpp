/*
 * Tests the text file format of a body from end to end: loading through LoadFromText and
 * LoadFromFile, writing through SaveToText and SaveToFile, the fixed-width real field, and the
 * parsers for reals and integers. Table-driven suites list the irregular texts the reader accepts
 * (each checked by what the loaded body saves back) and the ones it refuses (each checked against
 * the file, line and message, with the body required to stay unchanged). Failures surface as
 * TFileError, whose messages FileErrorOf extracts and compares against the Msg builders. The
 * saving tests use temporary folders to confirm that a refused or failed save leaves the old
 * file's bytes and permissions alone and leaves no stray files.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "model/RealFormat.h"
#include "support/Fixtures.h"
#include "support/MessageChecks.h"
#include "support/TempFiles.h"

namespace {

// Read as raw bytes so the comparisons include the CRLF line ends exactly.
std::string SquareText() { return ReadFileBytes(DataFile("square.body")); }

// The message of the TFileError that f throws.
template <class F>
std::optional<TMessage> FileErrorOf(F f) {
  return MessageOf<TFileError>(f);
}

// Collects bare file names; each comparison below expects at most one entry, so the iteration
// order never matters.
std::vector<std::string> DirectoryEntries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  return names;
}

// ---- The worked example -------------------------------------------------

TEST(BodyFile, WorkedExampleRoundTripsByteForByte) {
  // The fixed size of 252 bytes catches a changed data file, for example one with converted line
  // ends, before the byte comparisons below.
  const std::string text = SquareText();
  ASSERT_EQ(text.size(), 252u);

  // The square is a dimension-2 body with 4 vertices, 4 edges and 1 face, in list order 0, 1, 2.
  TObj body;
  body.LoadFromFile(DataFile("square.body"));
  EXPECT_EQ(body.GetDim(), 2);
  EXPECT_EQ(Counts(body), (std::vector<std::size_t>{4, 4, 1}));
  EXPECT_EQ(body.SaveToText(), text);

  TTempDir dir;
  body.SaveToFile(dir.File("copy.body"));
  EXPECT_EQ(ReadFileBytes(dir.File("copy.body")), text);

  // The square built in memory writes the same bytes.
  EXPECT_EQ(MakeSquare()->SaveToText(), text);
}

// A reference in the file is the 1-based number of an element in the list one dimension lower.
// Edge 4 reads "4 1", which binds v[3] and v[0]; the face binds all four edges in file order.
TEST(BodyFile, LoadResolvesReferencesToTheElementsOneDimensionLower) {
  TObj body;
  body.LoadFromText(SquareText(), "square");
  const TElementList& v = body.Lists[0];
  const TElementList& e = body.Lists[1];
  EXPECT_EQ(e[3]->Bounds, (TBounds{v[3], v[0]}));
  EXPECT_EQ(body.Lists[2][0]->Bounds, (TBounds{e[0], e[1], e[2], e[3]}));
  EXPECT_EQ(v[2]->Coords->Count, 2);
  EXPECT_EQ(v[2]->Coords->X[0], 100.0);
  EXPECT_EQ(v[2]->Coords->X[1], 100.0);
  EXPECT_NO_THROW(body.Check());
}

// ---- The real field -----------------------------------------------------

struct TRealCase {
  double Value;
  const char* Field;
};

// Shown as the field without its padding, e.g. "written as -5.00000000000000E+0001".
void PrintTo(const TRealCase& c, std::ostream* out) {
  // Strips only the left padding, so a case prints as, for example, "written as +Inf".
  const std::string field = c.Field;
  *out << "written as " << field.substr(field.find_first_not_of(' '));
}

class RealField : public testing::TestWithParam<TRealCase> {};

// Every field is 23 characters: a sign or a space, one digit, a point, 14 digits, E, the
// exponent's sign and 4 exponent digits. Non-finite values are words padded on the left to the
// same width.
TEST_P(RealField, IsWrittenExactly) {
  const std::string field = FormatReal(GetParam().Value);
  EXPECT_EQ(field, GetParam().Field);
  EXPECT_EQ(field.size(), 23u);
}

// Negative zero keeps its minus sign, and even the smallest subnormal is written with 15
// significant digits.
INSTANTIATE_TEST_SUITE_P(
    Table, RealField,
    testing::Values(TRealCase{0.0, " 0.00000000000000E+0000"}, TRealCase{100.0, " 1.00000000000000E+0002"},
                    TRealCase{-50.0, "-5.00000000000000E+0001"}, TRealCase{1.0 / 3.0, " 3.33333333333333E-0001"},
                    TRealCase{-0.0, "-0.00000000000000E+0000"},
                    // An exact tie rounds up, and so does 2/3's tail.
                    TRealCase{1234567890123445.0, " 1.23456789012345E+0015"},
                    TRealCase{-1234567890123445.0, "-1.23456789012345E+0015"},
                    TRealCase{2.0 / 3.0, " 6.66666666666667E-0001"},
                    // Just below 10: the carry runs into a new leading digit.
                    TRealCase{9.999999999999996, " 1.00000000000000E+0001"},
                    TRealCase{9.99999999999999, " 9.99999999999999E+0000"},
                    // 0.1 is stored a little above 0.1, 0.3 a little below; neither reaches the half.
                    TRealCase{0.1, " 1.00000000000000E-0001"}, TRealCase{0.3, " 3.00000000000000E-0001"},
                    TRealCase{std::numeric_limits<double>::max(), " 1.79769313486232E+0308"},
                    TRealCase{std::numeric_limits<double>::min(), " 2.22507385850720E-0308"},
                    TRealCase{std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"},
                    TRealCase{std::numeric_limits<double>::quiet_NaN(), "                    Nan"},
                    TRealCase{std::numeric_limits<double>::infinity(), "                   +Inf"},
                    TRealCase{-std::numeric_limits<double>::infinity(), "                   -Inf"}));

// The exact decimal expansion rounded half up by hand, for comparison.
std::string SlowField(double value) {
  // 780 digits after the first are enough to print any double exactly, so the digits used for
  // rounding below are the true ones, not already rounded.
  char buffer[1000];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific, 780).ptr = '\0';
  // The buffer reads "d.dddd...e±x"; buffer[0] is the first digit and buffer[2..15] are the next
  // 14, giving 15 significant digits, while buffer[16] is the 16th.
  std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
  int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  // Rounds half up: since the expansion is exact, a 16th digit of 5 or more means the tail is at
  // least half a unit.
  if (buffer[16] >= '5') {
    // The carry clears trailing nines. If all 15 digits are nine, i ends below 0 and the result is
    // 1 followed by 14 zeros with the exponent one higher; 9.999999999999996 becomes
    // 1.00000000000000E+0001 this way.
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits = "1" + digits.substr(0, 14);
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  // The exponent gets an explicit sign and at least four digits, zero padded.
  char exp[16];
  std::snprintf(exp, sizeof exp, "%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  // The sign comes from signbit because fabs removed it above; a negative value gets "-", any
  // other a space.
  return std::string(std::signbit(value) ? "-" : " ") + digits[0] + "." + digits.substr(1) + "E" + exp;
}

// Three samples are checked: random bit patterns (only finite nonzero ones kept), exact decimal
// ties, and small integers scaled by powers of two. Each field must match the slow reference, and
// reading it back must give a value that writes the same field, which need not be the same double,
// since 15 digits cannot tell every pair of doubles apart.
TEST(RealFieldProperty, AgreesWithTheExactExpansionAndReadsBackToTheSameText) {
  // A fixed seed keeps the sample the same on every run.
  std::mt19937_64 random(20261215);
  std::vector<double> values;
  for (int i = 0; i < 3000; ++i) {
    double x;
    const uint64_t bits = random();
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x) && x != 0.0) values.push_back(x);
  }
  // Exact ties: 16-digit integers ending in 5 are exact doubles below 2^53.
  for (int i = 0; i < 1000; ++i)
    values.push_back(static_cast<double>((1000000000000000 + random() % 8000000000000000) / 10 * 10 + 5));
  // Up to 99999 scaled by 2^0 down to 2^-59: values whose binary fractions are short and exact.
  for (int i = 0; i < 1000; ++i) values.push_back(std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 60)));

  for (double x : values) {
    const std::string field = FormatReal(x);
    ASSERT_EQ(field, SlowField(x)) << x;
    double back = 0.0;
    // The leading padding space is dropped before parsing; a minus sign stays part of the text.
    ASSERT_TRUE(ParseReal(std::string_view(field).substr(field[0] == ' ' ? 1 : 0), back)) << field;
    ASSERT_EQ(FormatReal(back), field);
  }
}

// ---- Number shapes --------------------------------------------------------

TEST(NumberShapes, RealsAcceptTheDocumentedFormsOnly) {
  constexpr double Largest = std::numeric_limits<double>::max();
  struct {
    const char* Text;
    bool Valid;
    double Value;
  } const cases[] = {
      {"1", true, 1.0},       {"-1.5", true, -1.5},   {"+2", true, 2.0},         {"1.", true, 1.0},
      {".5", true, 0.5},      {"-.5", true, -0.5},    {"1e3", true, 1000.0},     {"1E+03", true, 1000.0},
      {"25e-1", true, 2.5},   {"1e-400", true, 0.0},  {"-1e-400", true, -0.0},
      {"", false, 0},         {".", false, 0},        {"-", false, 0},           {"e5", false, 0},
      {"1e", false, 0},       {"1e+", false, 0},      {"1,5", false, 0},         {"1.5.2", false, 0},
      {"0x10", false, 0},     {"inf", false, 0},      {"Nan", false, 0},         {"+Inf", false, 0},
      {"1e999", false, 0},    {"--1", false, 0},      {"1e5.0", false, 0},       {"1d5", false, 0},
      // The largest doubles are written rounded up to 1.79769313486232E+0308,
      // beyond the range; up to that value the reader takes the largest double.
      {"1.79769313486232E+0308", true, Largest},  {"-1.79769313486232e308", true, -Largest},
      {"179769313486232.000e294", true, Largest}, {"0.0179769313486232E310", true, Largest},
      {"1.7976931348623158e308", true, Largest},  {"1.797693134862320000000001e308", false, 0},
      {"1.79769313486233E+0308", false, 0},       {"2e308", false, 0},
  };
  // The value starts at 12345 so that a parse which reports success without storing anything fails
  // the comparison. Signs are compared separately because -0.0 equals 0.0; "-1e-400" underflows to
  // -0.0 and is accepted, while "1e999" overflows and is refused.
  for (const auto& c : cases) {
    double value = 12345.0;
    EXPECT_EQ(ParseReal(c.Text, value), c.Valid) << c.Text;
    if (c.Valid) {
      EXPECT_EQ(value, c.Value) << c.Text;
      EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << c.Text;
    }
  }
}

// The largest double is written rounded up past the range, and the reader maps that text back to
// the largest double, so save, load and save give identical text.
TEST(BodyFile, TheLargestCoordinatesSaveLoadAndSaveTheSame) {
  constexpr double Largest = std::numeric_limits<double>::max();
  TObj body;
  body.SetDim(3);
  AddVertex(body, {Largest, -Largest, std::nextafter(Largest, 0.0)});
  const std::string text = body.SaveToText();
  ASSERT_NE(text.find(" 1.79769313486232E+0308 -1.79769313486232E+0308"), std::string::npos) << text;
  TObj again;
  again.LoadFromText(text, "largest.body");
  EXPECT_EQ(again.Lists[0][0]->Coords->X[0], Largest);
  EXPECT_EQ(again.Lists[0][0]->Coords->X[1], -Largest);
  EXPECT_EQ(again.SaveToText(), text);
}

// Signed decimal digits only, within int32: -2147483648 is accepted and 2147483648 is refused, as
// are a fraction, an exponent and any trailing letter.
TEST(NumberShapes, IntegersAreSignedDigitsWithin32Bits) {
  struct {
    const char* Text;
    bool Valid;
    int32_t Value;
  } const cases[] = {
      {"0", true, 0}, {"17", true, 17}, {"-3", true, -3}, {"+4", true, 4},
      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0}, {"99999999999999999999", false, 0}, {"1.0", false, 0},
      {"1e3", false, 0}, {"", false, 0}, {"-", false, 0}, {"12a", false, 0},
  };
  for (const auto& c : cases) {
    // Starts at 99 for the same reason as 12345 above.
    int32_t value = 99;
    EXPECT_EQ(ParseInteger(c.Text, value), c.Valid) << c.Text;
    if (c.Valid) {
      EXPECT_EQ(value, c.Value) << c.Text;
    }
  }
}

// ---- What the reader accepts ---------------------------------------------

struct TReadCase {
  const char* Name;
  std::string Text;
  // What the loaded body writes out.
  std::string Saved;
};

// Initialised when the program starts, before any test runs, because the table below copies it
// into its cases.
const std::string SquareFileText = ReadFileBytes(DataFile("square.body"));

void PrintTo(const TReadCase& c, std::ostream* out) { *out << c.Name; }

class ReaderQuirk : public testing::TestWithParam<TReadCase> {};

// Checks a load only through what it saves, so each expected text shows the normalised form: the
// dimension, then each list from the top dimension down, each after a blank line, then its count
// and its element lines, with CRLF endings.
TEST_P(ReaderQuirk, LoadsAsExpected) {
  TObj body;
  body.LoadFromText(GetParam().Text, "quirk.body");
  EXPECT_EQ(body.SaveToText(), GetParam().Saved);
}

// Among the quirks: an empty or blank file is a dimension-0 body; the rest of a count's line is
// ignored; a vertex's coordinates are read as one stream whatever the line breaks; a line ending
// in a space continues the element; Ctrl-Z ends the text, and a coordinate missing after it reads
// as 0; a negative count reads nothing; control characters count as blanks. Each saved coordinate
// is a space followed by its 23-character field. The name function turns each case's Name into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    Table, ReaderQuirk,
    testing::Values(
        TReadCase{"EmptyFileIsAnEmptyBodyOfDimension0", "", "0\r\n\r\n0\r\n"},
        TReadCase{"BlankFileToo", " \t\r\n\r\n", "0\r\n\r\n0\r\n"},
        TReadCase{"DimensionAloneGivesEmptyListsOfThatDimension", "2",
                  "2\r\n\r\n0\r\n\r\n0\r\n\r\n0\r\n"},
        TReadCase{"TextAfterCountsIsIgnored",
                  "2 dimensions\r\n\r\n1 face\r\n 1 2 3 4\r\n\r\n4 edges\r\n 1 2\r\n 2 3\r\n 3 4\r\n 4 1\r\n"
                  "\r\n4 vertices, then coordinates\r\n 0 0\r\n 1e2 0\r\n 100. 100\r\n .0 +100\r\n",
                  SquareFileText},
        TReadCase{"EmptyLinesBeforeCountsAndElementsAreSkipped",
                  "2\r\n\r\n\r\n\r\n1\r\n\r\n\r\n 1 2 3 4\r\n\r\n4\r\n 1 2\r\n\r\n 2 3\r\n 3 4\r\n 4 1\r\n"
                  "\r\n\r\n4\r\n 0 0\r\n\r\n 100 0\r\n 100 100\r\n 0 100\r\n",
                  SquareFileText},
        TReadCase{"CoordinatesMaySpreadOverLinesAnyHow",
                  "2\r\n\r\n0\r\n\r\n0\r\n\r\n2\r\n 1\r\n 2 3\r\n\r\n\t4",
                  "2\r\n\r\n0\r\n\r\n0\r\n\r\n2\r\n"
                  "  1.00000000000000E+0000  2.00000000000000E+0000\r\n"
                  "  3.00000000000000E+0000  4.00000000000000E+0000\r\n"},
        TReadCase{"TrailingSpaceContinuesAnElementOnTheNextLine",
                  "2\r\n\r\n1\r\n 1 2 \r\n 3 4\r\n\r\n4\r\n 1 2\r\n 2 3\r\n 3 4\r\n 4 1\r\n\r\n4\r\n"
                  " 0 0\r\n 100 0\r\n 100 100\r\n 0 100\r\n",
                  SquareFileText},
        TReadCase{"BareLfInsideAnElementLineDoesNotEndIt",
                  "1\r\n\r\n1\r\n 1\n 2\r\n\r\n2\r\n 0\r\n 1\r\n",
                  "1\r\n\r\n1\r\n 1 2\r\n\r\n2\r\n  0.00000000000000E+0000\r\n  1.00000000000000E+0000\r\n"},
        TReadCase{"CtrlZEndsTheFile",
                  "1\r\n\r\n0\r\n\r\n2\r\n 7\r\n\x1a 8 and more",
                  "1\r\n\r\n0\r\n\r\n2\r\n  7.00000000000000E+0000\r\n  0.00000000000000E+0000\r\n"},
        TReadCase{"NegativeCountReadsNoElements",
                  "1\r\n\r\n-3\r\n\r\n1\r\n 5\r\n",
                  "1\r\n\r\n0\r\n\r\n1\r\n  5.00000000000000E+0000\r\n"},
        TReadCase{"Dimension0BodyRoundTrips", "0\r\n\r\n3\r\n\r\n\r\n\r\n", "0\r\n\r\n3\r\n\r\n\r\n\r\n"},
        TReadCase{"ControlCharactersAreBlanks", "1\x01\r\n\x0b\r\n0\r\n\r\n1\r\n\x1f-2.5\x05",
                  "1\r\n\r\n0\r\n\r\n1\r\n -2.50000000000000E+0000\r\n"}),
    [](const auto& info) { return info.param.Name; });

// With two vertices, references 0, -1 and 3 match no vertex and load as nullptr instead of failing
// the load; Check then rejects the body with CheckElementNil.
TEST(BodyFile, ReferencesWithoutAnElementLoadAsNilEntries) {
  TObj body;
  body.LoadFromText("1\r\n\r\n3\r\n 1 2\r\n 0 2\r\n -1 3\r\n\r\n2\r\n 0\r\n 1\r\n", "dangling.body");
  const TElementList& v = body.Lists[0];
  EXPECT_EQ(body.Lists[1][0]->Bounds, (TBounds{v[0], v[1]}));
  EXPECT_EQ(body.Lists[1][1]->Bounds, (TBounds{nullptr, v[1]}));
  EXPECT_EQ(body.Lists[1][2]->Bounds, (TBounds{nullptr, nullptr}));
  try {
    body.Check();
    FAIL() << "Check passed a nil boundary entry";
  } catch (const TEnsureError& e) {
    EXPECT_EQ(e.Message(), TMessage(TMessageId::CheckElementNil));
  }
}

// ---- What the reader refuses ---------------------------------------------

struct TRefusedCase {
  const char* Name;
  std::string Text;
  // The line the error message names, counted from 1.
  std::size_t Line;
  TMessage Reason;
};

void PrintTo(const TRefusedCase& c, std::ostream* out) { *out << c.Name; }

class ReaderRefusal : public testing::TestWithParam<TRefusedCase> {};

// The body is a square with a changed Position, and it must come out exactly as before, so a load
// that fails part way may not leave any of its changes behind.
TEST_P(ReaderRefusal, FailsWithAClearMessageAndLeavesTheBodyAlone) {
  auto body = MakeSquare();
  body->Position[0] = 7.0;
  EXPECT_EQ(FileErrorOf([&] { body->LoadFromText(GetParam().Text, "bad.body"); }),
            Msg::FileLine("bad.body", GetParam().Line, GetParam().Reason));
  // A failed load changes nothing.
  EXPECT_EQ(body->GetDim(), 2);
  EXPECT_EQ(body->Position[0], 7.0);
  EXPECT_EQ(body->SaveToText(), SquareFileText);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderRefusal,
    testing::Values(
        TRefusedCase{"DimensionAbove10", "11\r\n", 1, Msg::DimensionOutside("11", 0, 10)},
        TRefusedCase{"NegativeDimension", "\r\n-1\r\n", 2, Msg::DimensionOutside("-1", 0, 10)},
        TRefusedCase{"InvalidDimension", "two\r\n", 1, Msg::InvalidNumber("two", TMessageId::ExpectedInteger)},
        TRefusedCase{"InvalidCount", "2\r\n\r\n1x\r\n", 3, Msg::InvalidNumber("1x", TMessageId::ExpectedInteger)},
        TRefusedCase{"InvalidReference", "1\r\n\r\n1\r\n 1 b\r\n", 4, Msg::InvalidNumber("b", TMessageId::ExpectedInteger)},
        TRefusedCase{"ReferenceTooLargeForAnInteger", "1\r\n\r\n1\r\n 1 99999999999\r\n", 4,
                     Msg::InvalidNumber("99999999999", TMessageId::ExpectedInteger)},
        TRefusedCase{"CommaAsDecimalSeparator", "1\r\n\r\n0\r\n\r\n1\r\n 1,5\r\n", 6,
                     Msg::InvalidNumber("1,5", TMessageId::ExpectedReal)},
        TRefusedCase{"NonFiniteCoordinate", "1\r\n\r\n0\r\n\r\n2\r\n 1\r\n +Inf\r\n", 7,
                     Msg::InvalidNumber("+Inf", TMessageId::ExpectedReal)},
        TRefusedCase{"LongTokenIsShownCutShort", "1\r\n\r\n0\r\n\r\n1\r\n " + std::string(50, 'x') + "\r\n", 6,
                     Msg::InvalidNumber(std::string(50, 'x'), TMessageId::ExpectedReal)},
        TRefusedCase{"EndOfFileAfterTheLastNumberOfAnElement", "1\r\n\r\n1\r\n 1 2", 4, Msg::BodyEndInElement(1, 1)},
        TRefusedCase{"EndOfFileAfterATrailingSpace", "1\r\n\r\n2\r\n 1 2\r\n 2 \r\n", 6, Msg::BodyEndInElement(2, 1)},
        TRefusedCase{"BareLfLineEndsRunElementsIntoTheEnd", "1\r\n\r\n1\r\n 1 2\n\n2\n 0\n 1\n", 9,
                     Msg::BodyEndInElement(1, 1)},
        TRefusedCase{"LfOnlyFile", "2\n\n1\n 1 2 3 4\n", 1, TMessageId::BodyLineEnd},
        TRefusedCase{"VertexCountBeyondTheFile", "1\r\n\r\n0\r\n\r\n2000000000\r\n 1 2\r\n", 5,
                     Msg::BodyCountTooLarge(2000000000, 0)},
        TRefusedCase{"ElementCountBeyondTheFile", "3\r\n\r\n11\r\n 1\r\n 2\r\n 3\r\n 4\r\n", 3,
                     Msg::BodyCountTooLarge(11, 3)}),
    [](const auto& info) { return info.param.Name; });

TEST(BodyFile, AHugeCountInATinyFileFailsAtOnce) {
  const std::string text = "1\r\n\r\n0\r\n\r\n2000000000\r\n 0\r\n";
  ASSERT_LE(text.size(), 30u);
  TTempDir dir;
  WriteFileBytes(dir.File("huge.body"), text);
  TObj body;
  EXPECT_EQ(FileErrorOf([&] { body.LoadFromFile(dir.File("huge.body")); }),
            Msg::FileLine(dir.File("huge.body"), 5, Msg::BodyCountTooLarge(2000000000, 0)));
}

// A default TObj has dimension 10. Loading empties list 5 as well, though the file's dimension
// does not reach it, but keeps Position and leaves View's entry at index 10 at 1.
TEST(BodyFile, LoadReplacesEveryListButKeepsPosition) {
  TObj body;  // Dimension 10, with something in a list the file's dimension does not reach.
  AddCell(body, 5, {});
  body.Position[3] = 4.5;
  body.LoadFromText(SquareFileText, "square");
  EXPECT_EQ(body.GetDim(), 2);
  EXPECT_TRUE(body.Lists[5].empty());
  EXPECT_EQ(body.Position[3], 4.5);
  EXPECT_EQ(body.View.M[10][10], 1.0);
}

// The message carries the path and the ENOENT reported by the open.
TEST(BodyFile, MissingFileIsReportedWithItsName) {
  TObj body;
  EXPECT_EQ(FileErrorOf([&] { body.LoadFromFile("/nonexistent/dir/x.body"); }),
            Msg::CannotOpen("/nonexistent/dir/x.body", ENOENT));
}

// ---- Saving -------------------------------------------------------------

TEST(BodyFile, SavingADanglingReferenceIsRefusedAndTheFileLeftAlone) {
  // Edge "1 3" names a vertex 3 that a two-vertex body lacks. The save is refused with
  // ElementMissingBound, the old bytes stay, and no temporary file is left in the folder.
  TTempDir dir;
  const std::string target = dir.File("keep.body");
  WriteFileBytes(target, "old content");
  TObj body;
  body.LoadFromText("1\r\n\r\n1\r\n 1 3\r\n\r\n2\r\n 0\r\n 1\r\n", "dangling.body");
  EXPECT_EQ(FileErrorOf([&] { body.SaveToFile(target); }),
            Msg::CannotSave(Msg::TargetFile(target), Msg::ElementMissingBound(1, 1)));
  EXPECT_EQ(ReadFileBytes(target), "old content");
  EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"keep.body"});
}

TEST(BodyFile, SavingANonFiniteCoordinateIsRefusedAndTheFileLeftAlone) {
  // Such a body comes from a scale by 1e400 percent, say; its file would not
  // read back.
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    TTempDir dir;
    const std::string target = dir.File("keep.body");
    WriteFileBytes(target, "old content");
    auto body = MakeSquare();
    // Spoils the second coordinate of v[2], which the message reports as vertex 3 in 1-based
    // numbering.
    body->Lists[0][2]->Coords->X[1] = bad;
    EXPECT_EQ(FileErrorOf([&] { body->SaveToFile(target); }),
              Msg::CannotSave(Msg::TargetFile(target), Msg::VertexNotFinite(3)));
    EXPECT_EQ(ReadFileBytes(target), "old content");
    EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"keep.body"});
  }
}

// The stranger vertex is in none of the body's lists, so it has no number to write. The unique_ptr
// keeps it alive until the end of the test. SaveToText has no file, so the message names
// TargetBody.
TEST(BodyFile, SavingAReferenceOutsideTheBodyIsRefused) {
  auto body = MakeSquare();
  auto stranger = std::unique_ptr<TElement>(NewVertex(2));
  body->Lists[1][0]->Bounds[1] = stranger.get();
  EXPECT_EQ(FileErrorOf([&] { body->SaveToText(); }),
            Msg::CannotSave(TMessageId::TargetBody, Msg::ElementRefersOutside(1, 1)));
}

// 2000 vertices of three 23-character fields far exceed the 4096-byte limit set below. SIGXFSZ is
// ignored so that the oversized write fails with EFBIG instead of ending the process. The limit
// and the handler are restored before any assertion, because a failing ASSERT returns early and
// would leave them in force for the tests that follow.
TEST(BodyFile, ASaveThatFailsHalfWayLeavesTheOldFileIntact) {
  // A body far larger than the file size limit set below.
  TObj big;
  big.SetDim(3);
  for (int i = 0; i < 2000; ++i) AddVertex(big, {1.0 * i, 2.0, 3.0});

  // Over an existing file, which keeps its bytes and its permissions, and
  // where there was none, which stays so.
  for (const bool existing : {true, false}) {
    TTempDir dir;
    const std::string target = dir.File("body.body");
    if (existing) {
      WriteFileBytes(target, SquareFileText);
      // An unusual mode, checked after the failed save to show the permissions were kept.
      ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    }

    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<TMessage> message = FileErrorOf([&] { big.SaveToFile(target); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // The message is built from the target and the errno of the failing write.
    EXPECT_EQ(message, Msg::CannotSave(target, EFBIG));
    if (existing) {
      EXPECT_EQ(ReadFileBytes(target), SquareFileText);
      struct stat info {};
      ASSERT_EQ(::stat(target.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, 0604u);
      EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"body.body"});
    } else {
      EXPECT_TRUE(DirectoryEntries(dir.Path()).empty());
    }
  }
}

// The folder stays writable, so a save that replaces the file from the folder could still succeed;
// EACCES shows the file's own protection is honoured.
TEST(BodyFile, AWriteProtectedFileIsNotReplaced) {
  // The superuser may write anything; the protection only holds for others.
  if (::geteuid() == 0) GTEST_SKIP() << "running as the superuser";
  TTempDir dir;
  const std::string target = dir.File("locked.body");
  WriteFileBytes(target, "old content");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  EXPECT_EQ(FileErrorOf([&] { MakeSquare()->SaveToFile(target); }), Msg::CannotSave(target, EACCES));
  EXPECT_EQ(ReadFileBytes(target), "old content");
  EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"locked.body"});
}

// The missing folder's ENOENT is reported against the target path.
TEST(BodyFile, SaveFailsCleanlyWhenTheDirectoryIsMissing) {
  auto body = MakeSquare();
  EXPECT_EQ(FileErrorOf([&] { body->SaveToFile("/nonexistent/dir/x.body"); }),
            Msg::CannotSave("/nonexistent/dir/x.body", ENOENT));
}

// The old content is longer than the new, so leftover old bytes would show. Mode 0640 must
// survive, and no other file may remain.
TEST(BodyFile, SaveReplacesTheFileAndKeepsItsPermissions) {
  TTempDir dir;
  const std::string target = dir.File("perm.body");
  WriteFileBytes(target, "a much longer old content than the new one will be ........................................"
                         "..............................................................................................."
                         "...............................................................................................");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  MakeSquare()->SaveToFile(target);
  EXPECT_EQ(ReadFileBytes(target), SquareFileText);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"perm.body"});
}

// The link stays a link, and its relative target, resolved in the same folder, gets the new bytes.
TEST(BodyFile, SaveThroughASymbolicLinkWritesTheFileItPointsAt) {
  TTempDir dir;
  WriteFileBytes(dir.File("real.body"), "old");
  std::filesystem::create_symlink("real.body", dir.File("link.body"));
  MakeSquare()->SaveToFile(dir.File("link.body"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.body")));
  EXPECT_EQ(ReadFileBytes(dir.File("real.body")), SquareFileText);
}

// Saving assigns each element's Number as its 1-based position in its list; SaveToText is called
// here only for that effect.
TEST(BodyFile, SaveNumbersTheElementsInListOrder) {
  auto body = MakeSquare();
  body->SaveToText();
  for (int k = 0; k <= 2; ++k)
    for (std::size_t i = 0; i < body->Lists[k].size(); ++i) EXPECT_EQ(body->Lists[k][i]->Number, static_cast<int32_t>(i + 1));
}

// The 1-cell without bounds is written as an empty line after its count, followed by the blank
// line that comes before the vertex list.
TEST(BodyFile, AnElementWithoutBoundsIsWrittenAsAnEmptyLine) {
  TObj body;
  body.SetDim(1);
  AddVertex(body, {1});
  AddCell(body, 1, {});
  EXPECT_EQ(body.SaveToText(), "1\r\n\r\n1\r\n\r\n\r\n1\r\n  1.00000000000000E+0000\r\n");
}

}  // namespace
