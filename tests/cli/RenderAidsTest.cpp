#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

namespace {

using TArgs = std::vector<std::string>;

// Runs the verbs of a pipeline in turn, each reading what the one before wrote.
std::string Pipeline(const std::vector<TArgs>& verbs) {
  std::string data;
  for (const TArgs& verb : verbs) {
    const TCliResult result = RunCli(verb, data);
    if (result.Status != 0) throw std::runtime_error("pipeline step failed: " + result.Err);
    data = result.Out;
  }
  return data;
}

// One frame of the table: a body made by a pipeline and the render arguments.
// Its reference picture in tests/data/frames was drawn before the drawing
// aids existed.
struct TFrameCase {
  const char* Name;
  std::vector<TArgs> Body;
  TArgs Render;
};

class FrameWithoutAids : public ::testing::TestWithParam<TFrameCase> {};

bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

}  // namespace

// With every aid off, and with zoom 1 given explicitly, the frame is pixel for
// pixel the one drawn before the aids were added.
TEST_P(FrameWithoutAids, IsTheFrameOfBefore) {
  const TFrameCase& c = GetParam();
  TTempDir dir;
  const std::string body = Pipeline(c.Body);
  const QImage reference(QString::fromStdString(DataFile(std::string("frames/") + c.Name + ".png")));
  ASSERT_FALSE(reference.isNull());
  for (const TArgs& extra : {TArgs{}, TArgs{"--zoom", "1"}}) {
    const std::string output = dir.File("frame.png");
    TArgs args{"render", "-", "-o", output};
    args.insert(args.end(), c.Render.begin(), c.Render.end());
    args.insert(args.end(), extra.begin(), extra.end());
    ASSERT_EQ(RunCli(args, body).Status, 0);
    EXPECT_TRUE(SamePixels(QImage(QString::fromStdString(output)), reference)) << c.Name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, FrameWithoutAids,
    ::testing::Values(
        TFrameCase{"cube3",
                   {{"generate", "cube", "--dim", "3", "-o", "-"},
                    {"rotate", "-", "--plane", "0,2", "--degrees", "30", "-o", "-"},
                    {"rotate", "-", "--plane", "1,2", "--degrees", "20", "-o", "-"}},
                   {"--size", "160x120"}},
        TFrameCase{"sphere4-section",
                   {{"generate", "sphere", "--dim", "4", "--size", "60", "--detail", "8", "-o", "-"},
                    {"rotate", "-", "--plane", "1,3", "--degrees", "20", "-o", "-"}},
                   {"--size", "160x120", "--section", "3"}},
        TFrameCase{"simplex5",
                   {{"generate", "simplex", "--dim", "5", "--size", "80", "-o", "-"},
                    {"rotate", "-", "--plane", "0,4", "--degrees", "40", "-o", "-"}},
                   {"--size", "161x121"}},
        TFrameCase{"toroid3",
                   {{"generate", "toroid", "--dim", "3", "--size", "50", "--detail", "8", "-o", "-"},
                    {"rotate", "-", "--plane", "1,2", "--degrees", "60", "-o", "-"}},
                   {"--size", "160x120"}},
        TFrameCase{"cone3-position",
                   {{"generate", "cone", "--dim", "3", "--size", "40", "-o", "-"}},
                   {"--size", "160x120", "--position", "10,20,30"}},
        TFrameCase{"segment", {{"generate", "cube", "--dim", "1", "--size", "50", "-o", "-"}}, {"--size", "90x40"}},
        TFrameCase{"cube6-sections",
                   {{"generate", "cube", "--dim", "6", "--size", "200", "-o", "-"},
                    {"rotate", "-", "--plane", "0,5", "--degrees", "25", "-o", "-"},
                    {"rotate", "-", "--plane", "1,4", "--degrees", "15", "-o", "-"}},
                   {"--size", "120x90", "--section", "5", "--section", "3"}}),
    [](const ::testing::TestParamInfo<TFrameCase>& info) {
      std::string name = info.param.Name;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

// The square of side 100 from the origin, in a 301 x 201 picture: zoom 0.5
// puts its far corner at (150 + 50, 100 + 50); fit scales it so that it reaches
// the margin (5 % of the smaller side, 10 pixels) below: zoom (201 - 1 - 100 - 10) / 100,
// far corner at (150 + 90, 100 + 90).
TEST(RenderAids, ZoomAndFitScaleAboutTheCentre) {
  TTempDir dir;
  const std::string square = DataFile("square.body");
  const std::string output = dir.File("zoom.png");
  ASSERT_EQ(RunCli({"render", square, "-o", output, "--size", "301x201", "--zoom", "0.5"}).Status, 0);
  QImage picture(QString::fromStdString(output));
  EXPECT_EQ(picture.pixel(200, 150), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(200, 100), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(201, 100), qRgb(255, 255, 255));

  ASSERT_EQ(RunCli({"render", square, "-o", output, "--size", "301x201", "--fit"}).Status, 0);
  picture.load(QString::fromStdString(output));
  EXPECT_EQ(picture.pixel(240, 190), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(240, 100), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(241, 190), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(240, 191), qRgb(255, 255, 255));

  for (const TArgs& bad : {TArgs{"--zoom", "0"}, TArgs{"--zoom", "nan"}, TArgs{"--zoom", "65"},
                           TArgs{"--zoom", "2", "--fit"}}) {
    TArgs args{"render", square, "-o", dir.File("bad.png")};
    args.insert(args.end(), bad.begin(), bad.end());
    EXPECT_EQ(RunCli(args).Status, 2) << bad[0] << " " << bad[1];
    EXPECT_FALSE(std::filesystem::exists(dir.File("bad.png")));
  }
}
