#include "render/GifWriter.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Errors.h"
#include "support/GifReader.h"
#include "support/TempFiles.h"

namespace {

// A frame of its own colours: pixel (x, y) gets colour(x, y), 0xRRGGBB,
// stored blue, green, red.
template <class TColour>
std::unique_ptr<TPixelBuffer> GifFrame(uint32_t width, uint32_t height, TColour colour, uint32_t bits = 24) {
  auto frame = std::make_unique<TPixelBuffer>(width, height, bits);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      uint8_t* p = frame->PixelAt(x, y);
      p[0] = c & 0xFF;
      p[1] = c >> 8 & 0xFF;
      p[2] = c >> 16;
    }
  return frame;
}

std::vector<uint32_t> RgbPixels(const TPixelBuffer& frame) {
  std::vector<uint32_t> pixels;
  for (uint32_t y = 0; y < frame.Surface.Height; ++y)
    for (uint32_t x = 0; x < frame.Surface.Width; ++x) {
      const uint8_t* p = frame.PixelAt(x, y);
      pixels.push_back(uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
    }
  return pixels;
}

}  // namespace

// Frames of a few colours come back exactly, in order, at their size, with
// the delay and the loop; a frame with a colour the first lacked included,
// and a 32-bit surface too.
TEST(GifWriter, KeepsFramesOfFewColoursExactly) {
  TTempDir dir;
  const std::string path = dir.File("turn.gif");
  std::vector<std::unique_ptr<TPixelBuffer>> frames;
  frames.push_back(GifFrame(7, 5, [](uint32_t x, uint32_t y) { return x == y ? 0x000000u : 0xFFFFFFu; }));
  frames.push_back(GifFrame(7, 5, [](uint32_t x, uint32_t) { return x < 3 ? 0xFF0000u : 0xFFFFFFu; }));
  frames.push_back(GifFrame(7, 5, [](uint32_t x, uint32_t y) { return (x + y) % 3 ? 0x123456u : 0xFFFFFFu; }));
  frames.push_back(GifFrame(7, 5, [](uint32_t x, uint32_t) { return x % 2 ? 0x000000u : 0xFF0000u; }, 32));
  {
    TGifWriter gif(path, 7, 5, 4);
    for (const auto& f : frames) gif.AddFrame(f->Surface);
    EXPECT_FALSE(std::filesystem::exists(path));
    gif.Commit();
  }
  const TGifFrames read(path);
  EXPECT_EQ(read.Width, 7);
  EXPECT_EQ(read.Height, 5);
  EXPECT_TRUE(read.Loops);
  ASSERT_EQ(read.Frames.size(), frames.size());
  for (std::size_t k = 0; k < frames.size(); ++k) {
    EXPECT_EQ(read.Frames[k], RgbPixels(*frames[k])) << "frame " << k;
    EXPECT_EQ(read.Delays[k], 4);
  }
}

// A frame of more than 256 colours is reduced to a palette of its own; the
// picture stays close and the frames around it stay exact.
TEST(GifWriter, QuantisesAFrameOfManyColours) {
  TTempDir dir;
  const std::string path = dir.File("many.gif");
  auto few = GifFrame(32, 32, [](uint32_t x, uint32_t) { return x ? 0xFFFFFFu : 0u; });
  auto many = GifFrame(32, 32, [](uint32_t x, uint32_t y) { return (x * 8) << 16 | (y * 8) << 8 | 0x40; });
  {
    TGifWriter gif(path, 32, 32, 10);
    gif.AddFrame(few->Surface);
    gif.AddFrame(many->Surface);
    gif.AddFrame(few->Surface);
    gif.Commit();
  }
  const TGifFrames read(path);
  ASSERT_EQ(read.Frames.size(), 3u);
  EXPECT_EQ(read.Frames[0], RgbPixels(*few));
  EXPECT_EQ(read.Frames[2], RgbPixels(*few));
  const std::vector<uint32_t> original = RgbPixels(*many);
  int worst = 0;
  for (std::size_t i = 0; i < original.size(); ++i)
    for (int shift : {0, 8, 16})
      worst = std::max(worst, std::abs(int(original[i] >> shift & 0xFF) - int(read.Frames[1][i] >> shift & 0xFF)));
  EXPECT_LE(worst, 32);
}

// Nothing carries the name before Commit: a writer dropped half-way leaves
// no file, and an old file stays as it was. A folder that cannot be written
// is refused at once, and a recording without frames at the end.
TEST(GifWriter, LeavesNothingUnlessCommitted) {
  TTempDir dir;
  const std::string path = dir.File("old.gif");
  WriteFileBytes(path, "old");
  auto frame = GifFrame(4, 4, [](uint32_t, uint32_t) { return 0xFFFFFFu; });
  {
    TGifWriter gif(path, 4, 4, 4);
    gif.AddFrame(frame->Surface);
  }
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

  EXPECT_THROW(TGifWriter(dir.File("missing/x.gif"), 4, 4, 4), TFileError);
  TGifWriter empty(dir.File("empty.gif"), 4, 4, 4);
  EXPECT_THROW(empty.Commit(), TRefusedError);
  EXPECT_FALSE(std::filesystem::exists(dir.File("empty.gif")));
}
