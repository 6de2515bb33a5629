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

class RenderVerb : public testing::Test {
protected:
  // Runs `render args...` and returns its exit status.
  static int Render(const TArgs& args) {
    TArgs all{"render"};
    all.insert(all.end(), args.begin(), args.end());
    return RunCli(all).Status;
  }

  TTempDir Dir;
  std::string Square = DataFile("square.body");
  std::string Output = Dir.File("render.png");
};

QRgb Black() { return qRgb(0, 0, 0); }
QRgb White() { return qRgb(255, 255, 255); }

TEST_F(RenderVerb, DrawsTheSquareAroundTheCentre) {
  ASSERT_EQ(Render({Square, "-o", Output, "--size", "301x201"}), 0);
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
  ASSERT_EQ(Render({Square, "-o", Output, "--position=-50,-50"}), 0);
  QImage picture(QString::fromStdString(Output));
  EXPECT_EQ(picture.size(), QSize(800, 600));
  EXPECT_EQ(picture.pixel(350, 250), Black());
  EXPECT_EQ(picture.pixel(450, 350), Black());
  EXPECT_EQ(picture.pixel(400, 300), White());
}

TEST_F(RenderVerb, RefusesBadArguments) {
  for (const TArgs& args : {TArgs{Square}, TArgs{Square, "-o", Output, "--size", "0x10"},
                            TArgs{Square, "-o", Output, "--size", "10"},
                            TArgs{Square, "-o", Output, "--size", "10x20x"},
                            TArgs{Square, "-o", Output, "--position", "1,2,3,4,5,6,7,8,9,10,11"},
                            TArgs{Square, "-o", Output, "--position", "1,x"},
                            TArgs{"/nonexistent/body", "-o", Output}}) {
    std::string shown = "render";
    for (const std::string& arg : args) shown += " " + arg;
    EXPECT_EQ(Render(args), 2) << shown;
    EXPECT_FALSE(std::filesystem::exists(Output)) << shown;
  }
}

QRgb Red() { return qRgb(255, 0, 0); }

TEST_F(RenderVerb, DrawsSectionsBoldRedOverTheBody) {
  const std::string cube = DataFile("section-cube.body");
  ASSERT_EQ(Render({cube, "-o", Output, "--section", "2"}), 0);
  QImage picture(QString::fromStdString(Output));
  // The cut of the centred cube of side 100 is the square (+-50, +-50), drawn
  // with its own projection around the centre (400, 300), two pixels wide.
  EXPECT_EQ(picture.pixel(400, 250), Red());
  EXPECT_EQ(picture.pixel(400, 251), Red());
  EXPECT_EQ(picture.pixel(350, 300), Red());
  EXPECT_EQ(picture.pixel(400, 300), White());

  // Shifted past the cube along its last axis, the cut is empty.
  ASSERT_EQ(Render({cube, "-o", Output, "--section", "2", "--position", "0,0,60"}), 0);
  picture.load(QString::fromStdString(Output));
  EXPECT_EQ(picture.pixel(400, 250), White());

  EXPECT_EQ(Render({cube, "-o", Output, "--section", "3"}), 2);
}

}  // namespace
