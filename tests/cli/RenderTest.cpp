#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "construct/Section.h"
#include "model/Body.h"
#include "render/Project.h"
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

// An SVG picture read back with QXmlStreamReader: the root's attributes, the
// number of background rectangles and the paths with their segments.
struct TSvgRead {
  struct TPath {
    QString Stroke;
    QString Width;
    std::vector<std::array<double, 4>> Segments;
  };
  QXmlStreamAttributes Root;
  int Backgrounds = 0;
  std::vector<TPath> Paths;
  QString Error;

  explicit TSvgRead(const std::string& text) {
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == QStringLiteral("svg")) Root = a;
      if (xml.name() == QStringLiteral("rect")) ++Backgrounds;
      if (xml.name() != QStringLiteral("path")) continue;
      TPath path{a.value("stroke").toString(), a.value("stroke-width").toString(), {}};
      // "Mx yLx y" segments, one per line.
      static const QRegularExpression segment(QStringLiteral("M(-?[0-9.]+) (-?[0-9.]+)L(-?[0-9.]+) (-?[0-9.]+)"));
      for (const QRegularExpressionMatch& m : segment.globalMatch(a.value("d").toString()))
        path.Segments.push_back(
            {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
      Paths.push_back(path);
    }
    if (xml.hasError()) Error = xml.errorString();
  }
};

// The path has one segment per edge of the body, in order, from the ends'
// screen positions placed as the rasteriser places them (pixel centres).
void ExpectSegments(const TSvgRead::TPath& path, const TObj& body, uint32_t width, uint32_t height) {
  ASSERT_EQ(path.Segments.size(), body.Lists[1].size());
  for (std::size_t i = 0; i < path.Segments.size(); ++i) {
    const TElement& edge = *body.Lists[1][i];
    const double expected[4] = {edge.Bounds[0]->Screen->X[0] + (width >> 1) + 0.5,
                                edge.Bounds[0]->Screen->X[1] + (height >> 1) + 0.5,
                                edge.Bounds[1]->Screen->X[0] + (width >> 1) + 0.5,
                                edge.Bounds[1]->Screen->X[1] + (height >> 1) + 0.5};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(path.Segments[i][k], expected[k], 6e-4) << "edge " << i;
  }
}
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
                            TArgs{"/nonexistent/body", "-o", Output},
                            TArgs{Square, "-o", Dir.File("render.jpg")},
                            TArgs{Square, "-o", Dir.File("render")},
                            TArgs{Square, "-o", Output, "--transparent"},
                            TArgs{Square, "-o", Dir.File("missing/render.svg")},
                            TArgs{Square, "-o", Dir.File("render.svg"), "--size", "16385x10"},
                            TArgs{Square, "-o", Output, "--projection", "fisheye"}}) {
    std::string shown = "render";
    for (const std::string& arg : args) shown += " " + arg;
    EXPECT_EQ(Render(args), 2) << shown;
    EXPECT_TRUE(std::filesystem::is_empty(Dir.Path())) << shown;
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

// The centred cube of side 100: in perspective its front face is larger and
// its back face smaller than the square (+-50, +-50); orthographically both
// are that square. Every projection draws a recording too.
TEST_F(RenderVerb, ProjectsAsAsked) {
  const std::string cube = DataFile("section-cube.body");
  ASSERT_EQ(Render({cube, "-o", Output}), 0);
  EXPECT_EQ(QImage(QString::fromStdString(Output)).pixel(350, 300), White());
  ASSERT_EQ(Render({cube, "-o", Output, "--projection", "orthographic"}), 0);
  EXPECT_EQ(QImage(QString::fromStdString(Output)).pixel(350, 300), Black());
  for (const char* projection : {"perspective", "orthographic", "stereographic", "schlegel"}) {
    const TCliResult run = RunCli({"record", DataFile("tesseract.off"), "-o", Dir.File(std::string(projection) + ".gif"),
                                   "--turn", "0,3", "--frames", "2", "--size", "64x48", "--section", "3",
                                   "--projection", projection});
    EXPECT_EQ(run.Status, 0) << projection << run.Err;
  }
  const TCliResult wrong = RunCli({"render", cube, "-o", Output, "--projection", "fisheye"});
  EXPECT_EQ(wrong.Err,
            "tessarim-cli: --projection: 'fisheye' is not a projection (perspective, orthographic, stereographic or "
            "schlegel)\n");
}

// The SVG picture, read back as XML: one segment per edge between the
// projected ends, the body thin in black, the section bold in red, the
// viewBox the frame; with --transparent no background.
TEST_F(RenderVerb, WritesSvgFromTheProjectedCoordinates) {
  const std::string cube = DataFile("section-cube.body");
  const std::string svgFile = Dir.File("cube.SVG");
  ASSERT_EQ(Render({cube, "-o", svgFile, "--section", "2", "--size", "301x201", "--position", "3.25,-7.5,1"}), 0);

  // What the segments must be: the body and its section projected as a
  // document window projects them.
  auto body = std::make_unique<TObj>();
  body->LoadFromFile(cube);
  body->Position[0] = 3.25;
  body->Position[1] = -7.5;
  body->Position[2] = 1;
  auto section = std::make_unique<TObj>();
  SectionInto(*body, section, 2);
  Project(*body, 2);
  Project(*section, 2);

  const TSvgRead svg(ReadFileBytes(svgFile));
  EXPECT_TRUE(svg.Error.isEmpty()) << svg.Error.toStdString();
  EXPECT_EQ(svg.Root.value("version"), QStringLiteral("1.1"));
  EXPECT_EQ(svg.Root.value("viewBox"), QStringLiteral("0 0 301 201"));
  EXPECT_EQ(svg.Backgrounds, 1);
  ASSERT_EQ(svg.Paths.size(), 2u);
  EXPECT_EQ(svg.Paths[0].Stroke, QStringLiteral("#000000"));
  EXPECT_EQ(svg.Paths[0].Width, QStringLiteral("1"));
  ExpectSegments(svg.Paths[0], *body, 301, 201);
  EXPECT_EQ(svg.Paths[1].Stroke, QStringLiteral("#ff0000"));
  EXPECT_EQ(svg.Paths[1].Width, QStringLiteral("2"));
  ExpectSegments(svg.Paths[1], *section, 301, 201);

  ASSERT_EQ(Render({cube, "-o", svgFile, "--transparent"}), 0);
  EXPECT_EQ(TSvgRead(ReadFileBytes(svgFile)).Backgrounds, 0);
}

}  // namespace
