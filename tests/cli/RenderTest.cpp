#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Runs tessarim-cli with the arguments; returns its exit status.
int RunCli(const std::string& arguments) {
  const std::string command = std::string(TESSARIM_CLI) + " " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RenderVerb : public testing::Test {
protected:
  void TearDown() override { std::filesystem::remove(Output); }

  std::string Square = std::string(TESSARIM_TEST_DATA) + "/square.body";
  std::string Output = (std::filesystem::temp_directory_path() /
                        ("tessarim-render-" + std::to_string(::getpid()) + ".png"))
                           .string();
};

QRgb Black() { return qRgb(0, 0, 0); }
QRgb White() { return qRgb(255, 255, 255); }

TEST_F(RenderVerb, DrawsTheSquareAroundTheCentre) {
  ASSERT_EQ(RunCli("render " + Square + " -o " + Output + " --size 301x201"), 0);
  QImage picture(QString::fromStdString(Output));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(301, 201));
  EXPECT_FALSE(picture.hasAlphaChannel());
  // Corners (0, 0), (100, 0), (100, 100) land at the centre (150, 100) and to its
  // right and below; the bottom side lies beyond the last row.
  EXPECT_EQ(picture.pixel(150, 100), Black());
  EXPECT_EQ(picture.pixel(250, 100), Black());
  EXPECT_EQ(picture.pixel(200, 100), Black());
  EXPECT_EQ(picture.pixel(150, 200), Black());
  EXPECT_EQ(picture.pixel(250, 150), Black());
  EXPECT_EQ(picture.pixel(200, 150), White());
  EXPECT_EQ(picture.pixel(0, 0), White());
  EXPECT_EQ(picture.pixel(149, 100), White());
}

TEST_F(RenderVerb, DefaultsTo800By600AndShiftsByThePosition) {
  ASSERT_EQ(RunCli("render " + Square + " -o " + Output + " --position=-50,-50"), 0);
  QImage picture(QString::fromStdString(Output));
  EXPECT_EQ(picture.size(), QSize(800, 600));
  EXPECT_EQ(picture.pixel(350, 250), Black());
  EXPECT_EQ(picture.pixel(450, 350), Black());
  EXPECT_EQ(picture.pixel(400, 300), White());
}

TEST_F(RenderVerb, RefusesBadArguments) {
  for (const std::string& arguments :
       {"render " + Square, "render " + Square + " -o " + Output + " --size 0x10",
        "render " + Square + " -o " + Output + " --size 10",
        "render " + Square + " -o " + Output + " --size 10x20x",
        "render " + Square + " -o " + Output + " --position 1,2,3,4,5,6,7,8,9,10,11",
        "render " + Square + " -o " + Output + " --position 1,x",
        "render /nonexistent/body -o " + Output}) {
    EXPECT_EQ(RunCli(arguments), 2) << arguments;
    EXPECT_FALSE(std::filesystem::exists(Output)) << arguments;
  }
}

}  // namespace

namespace {

QRgb Red() { return qRgb(255, 0, 0); }

TEST_F(RenderVerb, DrawsSectionsBoldRedOverTheBody) {
  const std::string cube = std::string(TESSARIM_TEST_DATA) + "/section-cube.body";
  ASSERT_EQ(RunCli("render " + cube + " -o " + Output + " --section 2"), 0);
  QImage picture(QString::fromStdString(Output));
  // The cut of the centred cube of side 100 is the square (+-50, +-50), drawn
  // with its own projection around the centre (400, 300), two pixels wide.
  EXPECT_EQ(picture.pixel(400, 250), Red());
  EXPECT_EQ(picture.pixel(400, 251), Red());
  EXPECT_EQ(picture.pixel(350, 300), Red());
  EXPECT_EQ(picture.pixel(400, 300), White());

  // Shifted past the cube along its last axis, the cut is empty.
  ASSERT_EQ(RunCli("render " + cube + " -o " + Output + " --section 2 --position 0,0,60"), 0);
  picture.load(QString::fromStdString(Output));
  EXPECT_EQ(picture.pixel(400, 250), White());

  EXPECT_EQ(RunCli("render " + cube + " -o " + Output + " --section 3"), 2);
}

}  // namespace
