// `tessarim-cli render --faces`: the faces of the desktop program under the
// wireframe's own pixels.

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "support/TempFiles.h"

namespace {

using TArgs = std::vector<std::string>;

// Builds the body both tests draw: a 4-dimensional cube of size 100 generated to standard output,
// then fed as standard input to a 25 degree turn in the plane of axes 0 and 3. A failed step is
// recorded as a non-fatal failure with its error text, and the turned output is returned
// regardless.
std::string TurnedTesseract() {
  TCliResult made = RunCli({"generate", "cube", "--dim", "4", "--size", "100", "-o", "-"});
  EXPECT_EQ(made.Status, 0) << made.Err;
  TCliResult turned = RunCli({"rotate", "-", "--plane", "0,3", "--degrees", "25", "-o", "-"}, made.Out);
  EXPECT_EQ(turned.Status, 0) << turned.Err;
  return turned.Out;
}

// Renders the body from standard input at 200 x 160 with the extra options appended. Every call
// overwrites the same frame.png, so each picture is loaded before the next render. Converting to
// RGB32 keeps pixel and equality comparisons from depending on the format the PNG was read in.
QImage Render(const TTempDir& dir, const std::string& body, const TArgs& extra) {
  const std::string output = dir.File("frame.png");
  TArgs args{"render", "-", "-o", output, "--size", "200x160"};
  args.insert(args.end(), extra.begin(), extra.end());
  const TCliResult result = RunCli(args, body);
  EXPECT_EQ(result.Status, 0) << result.Err;
  return QImage(QString::fromStdString(output)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The thin edges keep their pixels (a section, drawn as a red solid over the
// body, would tint those behind it).
TEST(RenderFaces, FillsUnderTheWireframe) {
  TTempDir dir;
  const std::string body = TurnedTesseract();
  const QImage wire = Render(dir, body, {});
  // "--faces off" must give exactly the default picture.
  EXPECT_EQ(Render(dir, body, {"--faces", "off"}), wire);
  for (const char* faces : {"translucent", "opaque"}) {
    const QImage filled = Render(dir, body, {"--faces", faces});
    ASSERT_EQ(filled.size(), wire.size());
    int changed = 0;
    for (int y = 0; y < wire.height(); ++y)
      for (int x = 0; x < wire.width(); ++x) {
        // A pixel the wireframe drew (anything not white) must stay unchanged. Only white
        // background pixels may change, and those are counted.
        if (wire.pixel(x, y) != qRgb(255, 255, 255))
          ASSERT_EQ(filled.pixel(x, y), wire.pixel(x, y)) << faces << " at " << x << ", " << y;
        else if (filled.pixel(x, y) != wire.pixel(x, y))
          ++changed;
      }
    // More than 1000 of the 32000 pixels must change, so the faces were actually filled.
    EXPECT_GT(changed, 1000) << faces;
  }
}

// An unknown way of drawing faces is an argument error: status 2, a message naming the value, and
// no picture written.
TEST(RenderFaces, RefusesAnUnknownWay) {
  TTempDir dir;
  const TCliResult result =
      RunCli({"render", "-", "-o", dir.File("frame.png"), "--faces", "solid"}, TurnedTesseract());
  EXPECT_EQ(result.Status, 2);
  EXPECT_NE(result.Err.find("--faces: 'solid' is not a way of drawing faces"), std::string::npos) << result.Err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("frame.png")));
}
