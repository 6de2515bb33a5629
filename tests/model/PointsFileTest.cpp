/*
 * Tests the point-text reader. Parameterised tables feed text to ReadPointsText and compare either
 * the parsed rows of coordinates or the message of the TFileError it throws, which names
 * "points.txt" and, for most faults, the line. The cases show that blanks, tabs and commas all
 * separate numbers, '#' starts a comment, and a CR before the LF is accepted. A last test reads a
 * real file through ReadPointsFile and checks the message for a missing one.
 */
#include "model/PointsFile.h"

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "support/MessageChecks.h"
#include "support/TempFiles.h"

namespace {

using TPoints = std::vector<std::vector<double>>;

struct TPointsCase {
  const char* Name;
  const char* Text;
  TPoints Points;
};

// Lets gtest print only the case name for a failing parameter.
void PrintTo(const TPointsCase& c, std::ostream* out) { *out << c.Name; }

class PointsText : public ::testing::TestWithParam<TPointsCase> {};

}  // namespace

// The rows are compared with exact double equality, so each expected value must parse to the same
// double.
TEST_P(PointsText, Reads) { EXPECT_EQ(ReadPointsText(GetParam().Text, "points.txt"), GetParam().Points); }

INSTANTIATE_TEST_SUITE_P(
    Reader, PointsText,
    ::testing::Values(
        TPointsCase{"Blanks", "1 2 3\n4\t5  6\n", {{1, 2, 3}, {4, 5, 6}}},
        TPointsCase{"Commas", "1,2,3\n4 , 5,\t6\n", {{1, 2, 3}, {4, 5, 6}}},
        TPointsCase{"CommentsAndBlankLines",
                    "# a triangle\n\n0 0   # the origin\n   \n1 0\n# done\n0 1",
                    {{0, 0}, {1, 0}, {0, 1}}},
        TPointsCase{"CrLfLines", "1 2\r\n3 4\r\n", {{1, 2}, {3, 4}}},
        TPointsCase{"NumberForms", "-1.5 +2 .5 1e2 -3E-1 7.\n", {{-1.5, 2, 0.5, 100, -0.3, 7}}},
        TPointsCase{"OneCoordinate", "3\n-1\n", {{3}, {-1}}},
        TPointsCase{"TenCoordinates", "1 2 3 4 5 6 7 8 9 10", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct TBadPoints {
  const char* Name;
  const char* Text;
  TMessage Message;
};

void PrintTo(const TBadPoints& c, std::ostream* out) { *out << c.Name; }

// Each case gives the text and the full expected message.
class BadPointsText : public ::testing::TestWithParam<TBadPoints> {};

}  // namespace

TEST_P(BadPointsText, IsRefusedNamingTheLine) {
  // The expected message is compared with the message of the TFileError that the reader throws.
  EXPECT_EQ(MessageOf<TFileError>([] { ReadPointsText(GetParam().Text, "points.txt"); }), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, BadPointsText,
    ::testing::Values(
        TBadPoints{"NotANumber", "1 2\n3 x4\n", Msg::FileLine("points.txt", 2, Msg::PointsNotANumber("x4"))},
        TBadPoints{"Infinity", "1 inf\n", Msg::FileLine("points.txt", 1, Msg::PointsNotFinite("inf"))},
        TBadPoints{"OutOfRange", "# big\n1e999 0\n", Msg::FileLine("points.txt", 2, Msg::PointsTooLarge("1e999"))},
        TBadPoints{"DecimalComma", "1 2,5 3\n1 2\n", Msg::FileLine("points.txt", 2, Msg::PointsMixedCount(2, 4))},
        TBadPoints{"MixedCounts", "1 2 3\n\n# x\n4 5\n", Msg::FileLine("points.txt", 4, Msg::PointsMixedCount(2, 3))},
        TBadPoints{"ElevenCoordinates", "1 2 3 4 5 6 7 8 9 10 11\n", Msg::FileLine("points.txt", 1, Msg::PointsTooMany(10))},
        TBadPoints{"EmptyBetweenCommas", "1,,2\n", Msg::FileLine("points.txt", 1, TMessageId::PointsMissingBeforeComma)},
        TBadPoints{"LeadingComma", ",1,2\n", Msg::FileLine("points.txt", 1, TMessageId::PointsMissingBeforeComma)},
        TBadPoints{"TrailingComma", "1,2,\n", Msg::FileLine("points.txt", 1, TMessageId::PointsMissingAfterComma)},
        TBadPoints{"NoPoints", "# nothing\n\n", Msg::PointsNone("points.txt")},
        TBadPoints{"Empty", "", Msg::PointsNone("points.txt")}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PointsFile, ReadsAFileAndNamesAMissingOne) {
  TTempDir dir;
  const std::string path = dir.File("points.txt");
  WriteFileBytes(path, "0 0\n1 0\n0 1\n");
  EXPECT_EQ(ReadPointsFile(path), (TPoints{{0, 0}, {1, 0}, {0, 1}}));
  // The missing-file message carries the full path and ENOENT.
  EXPECT_EQ(MessageOf<TFileError>([&] { ReadPointsFile(dir.File("missing.txt")); }),
            Msg::CannotOpen(dir.File("missing.txt"), ENOENT));
}
