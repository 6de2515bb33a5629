#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "support/Fixtures.h"
#include "support/GifReader.h"
#include "support/TempFiles.h"

namespace {

namespace fs = std::filesystem;
using TArgs = std::vector<std::string>;

class RecordVerb : public testing::Test {
protected:
  static TCliResult Cli(const TArgs& args) { return RunCli(args); }

  // The picture that `render` draws of the body turned by degrees in the
  // plane 0,3, with its 3-dimensional section, as 0xRRGGBB pixels.
  std::vector<uint32_t> RenderTurned(const std::string& degrees) {
    const std::string turned = Dir.File("turned.body");
    const std::string picture = Dir.File("turned.png");
    EXPECT_EQ(Cli({"rotate", Cube, "--plane", "0,3", "--degrees", degrees, "-o", turned}).Status, 0);
    EXPECT_EQ(Cli({"render", turned, "-o", picture, "--size", "120x90", "--section", "3"}).Status, 0);
    std::vector<uint32_t> pixels = PixelsOf(QImage(QString::fromStdString(picture)));
    fs::remove(turned);
    fs::remove(picture);
    return pixels;
  }

  static std::vector<uint32_t> PixelsOf(const QImage& image) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y) & 0xFFFFFF);
    return pixels;
  }

  void SetUp() override {
    ASSERT_EQ(Cli({"generate", "cube", "--dim", "4", "--size", "60", "-o", Cube}).Status, 0);
  }

  TTempDir Dir;
  TTempDir Work;
  std::string Cube = Work.File("cube4.body");
};

// Frame k of a turn by X degrees over N frames is `render` of the body
// turned by k X / N degrees: frame 0 unturned, the whole turn not repeated.
// The GIF has N frames of the size asked for and loops; standard error stays
// silent when it is not a terminal.
TEST_F(RecordVerb, GifFrameKIsTheBodyTurnedByItsShare) {
  const std::string gif = Dir.File("turn.gif");
  const TCliResult result = Cli({"record", Cube, "-o", gif, "--turn", "0,3", "--degrees", "90", "--frames", "3",
                                 "--size", "120x90", "--section", "3"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Err, "");
  const TGifFrames read(gif);
  EXPECT_EQ(read.Width, 120);
  EXPECT_EQ(read.Height, 90);
  EXPECT_TRUE(read.Loops);
  ASSERT_EQ(read.Frames.size(), 3u);
  const char* const degrees[] = {"0", "30", "60"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(read.Frames[k], RenderTurned(degrees[k])) << "frame " << k;
}

// A folder gets the same frames as numbered PNG pictures, and nothing else.
TEST_F(RecordVerb, FolderHoldsNumberedPngFrames) {
  const std::string folder = Dir.File("frames");
  fs::create_directory(folder);
  ASSERT_EQ(Cli({"record", Cube, "-o", folder, "--turn", "0,3", "--degrees", "-90", "--frames", "2", "--size",
                 "120x90", "--section", "3"})
                .Status,
            0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  EXPECT_EQ(PixelsOf(QImage(QString::fromStdString(folder + "/frame-00000.png"))), RenderTurned("0"));
  EXPECT_EQ(PixelsOf(QImage(QString::fromStdString(folder + "/frame-00001.png"))), RenderTurned("-45"));
}

// A sweep records its frames too.
TEST_F(RecordVerb, SweepsTheSection) {
  const std::string gif = Dir.File("sweep.gif");
  ASSERT_EQ(Cli({"record", Cube, "-o", gif, "--sweep", "--frames", "4", "--size", "60x40", "--section", "3"}).Status,
            0);
  EXPECT_EQ(TGifFrames(gif).Frames.size(), 4u);
}

struct TRefusal {
  const char* Name;
  // After "record CUBE"; OUT... names a file in the test's folder, FULL a
  // folder there that holds a file.
  TArgs Args;
  int Status;
};

class RecordRefusal : public RecordVerb, public testing::WithParamInterface<TRefusal> {};

// Each bad input is refused with one line, and nothing is written.
TEST_P(RecordRefusal, WritesNothing) {
  fs::create_directory(Dir.File("full"));
  WriteFileBytes(Dir.File("full/old.png"), "old");
  TArgs args{"record", Cube};
  for (const std::string& arg : GetParam().Args)
    args.push_back(arg == "FULL" ? Dir.File("full") : arg.rfind("OUT", 0) == 0 ? Dir.File(arg) : arg);
  const TCliResult result = Cli(args);
  EXPECT_EQ(result.Status, GetParam().Status) << result.Err;
  EXPECT_EQ(LineCount(result.Err), 1) << result.Err;
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path()), fs::directory_iterator()), 1);
  EXPECT_EQ(ReadFileBytes(Dir.File("full/old.png")), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordRefusal,
    testing::Values(TRefusal{"UnknownExtension", {"-o", "OUT.mp4", "--turn", "0,1"}, 2},
                    TRefusal{"PngFile", {"-o", "OUT.png", "--turn", "0,1"}, 2},
                    TRefusal{"MissingFolder", {"-o", "OUTmissing/turn.gif", "--turn", "0,1"}, 2},
                    TRefusal{"FolderNotEmpty", {"-o", "FULL", "--turn", "0,1"}, 2},
                    TRefusal{"ZeroSide", {"-o", "OUT.gif", "--turn", "0,1", "--size", "0x10"}, 2},
                    TRefusal{"HugeSide", {"-o", "OUT.gif", "--turn", "0,1", "--size", "10x16385"}, 2},
                    TRefusal{"NoFrames", {"-o", "OUT.gif", "--turn", "0,1", "--frames", "0"}, 2},
                    TRefusal{"NoMotion", {"-o", "OUT.gif"}, 2},
                    TRefusal{"TurnAndSweep", {"-o", "OUT.gif", "--turn", "0,1", "--sweep"}, 2},
                    TRefusal{"BadAngle", {"-o", "OUT.gif", "--turn", "0,1", "--degrees", "x"}, 2},
                    TRefusal{"PlaneOutside", {"-o", "OUT.gif", "--turn", "0,4"}, 1},
                    TRefusal{"SectionOutside", {"-o", "OUT.gif", "--turn", "0,1", "--section", "4"}, 2}),
    [](const testing::TestParamInfo<TRefusal>& info) { return std::string(info.param.Name); });

}  // namespace
