#include "model/PointsFile.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Errors.h"
#include "support/TempFiles.h"

namespace {

using TPoints = std::vector<std::vector<double>>;

struct TPointsCase {
  const char* Name;
  const char* Text;
  TPoints Points;
};

void PrintTo(const TPointsCase& c, std::ostream* out) { *out << c.Name; }

class PointsText : public ::testing::TestWithParam<TPointsCase> {};

}  // namespace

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
  const char* Message;  // The whole message.
};

void PrintTo(const TBadPoints& c, std::ostream* out) { *out << c.Name; }

class BadPointsText : public ::testing::TestWithParam<TBadPoints> {};

}  // namespace

TEST_P(BadPointsText, IsRefusedNamingTheLine) {
  try {
    ReadPointsText(GetParam().Text, "points.txt");
    FAIL() << "read";
  } catch (const TFileError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reader, BadPointsText,
    ::testing::Values(
        TBadPoints{"NotANumber", "1 2\n3 x4\n", "'points.txt', line 2: \"x4\" is not a number"},
        TBadPoints{"Infinity", "1 inf\n", "'points.txt', line 1: \"inf\" is not a finite number"},
        TBadPoints{"OutOfRange", "# big\n1e999 0\n", "'points.txt', line 2: \"1e999\" is too large for a coordinate"},
        TBadPoints{"DecimalComma", "1 2,5 3\n1 2\n", "'points.txt', line 2: 2 coordinates, but the first point has 4: all points need the same number"},
        TBadPoints{"MixedCounts", "1 2 3\n\n# x\n4 5\n", "'points.txt', line 4: 2 coordinates, but the first point has 3: all points need the same number"},
        TBadPoints{"ElevenCoordinates", "1 2 3 4 5 6 7 8 9 10 11\n", "'points.txt', line 1: more than 10 coordinates; points have at most 10"},
        TBadPoints{"EmptyBetweenCommas", "1,,2\n", "'points.txt', line 1: a coordinate is missing before a comma"},
        TBadPoints{"LeadingComma", ",1,2\n", "'points.txt', line 1: a coordinate is missing before a comma"},
        TBadPoints{"TrailingComma", "1,2,\n", "'points.txt', line 1: a coordinate is missing after the last comma"},
        TBadPoints{"NoPoints", "# nothing\n\n", "'points.txt' holds no points"},
        TBadPoints{"Empty", "", "'points.txt' holds no points"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PointsFile, ReadsAFileAndNamesAMissingOne) {
  TTempDir dir;
  const std::string path = dir.File("points.txt");
  WriteFileBytes(path, "0 0\n1 0\n0 1\n");
  EXPECT_EQ(ReadPointsFile(path), (TPoints{{0, 0}, {1, 0}, {0, 1}}));
  try {
    ReadPointsFile(dir.File("missing.txt"));
    FAIL() << "read";
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos) << e.what();
  }
}
