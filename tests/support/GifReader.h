#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// An animated GIF decoded with giflib: the screen size and every frame as
// 0xRRGGBB pixels, row by row. Header-only, for the core and the command-line
// tests. Throws std::runtime_error when the file is not a GIF giflib reads.
struct TGifFrames {
  int Width = 0;
  int Height = 0;
  std::vector<std::vector<uint32_t>> Frames;
  std::vector<int> Delays;  // Hundredths of a second, per frame.
  bool Loops = false;       // Whether a NETSCAPE2.0 block asks to loop.

  explicit TGifFrames(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) throw std::runtime_error("cannot open " + path);
    if (DGifSlurp(gif) != GIF_OK) {
      DGifCloseFile(gif, &error);
      throw std::runtime_error("cannot decode " + path);
    }
    Width = gif->SWidth;
    Height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
      std::vector<uint32_t> pixels(static_cast<std::size_t>(Width) * Height, 0);
      const GifImageDesc& d = image.ImageDesc;
      for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
          const GifColorType c = map->Colors[image.RasterBits[y * d.Width + x]];
          pixels[static_cast<std::size_t>(d.Top + y) * Width + d.Left + x] =
              uint32_t{c.Red} << 16 | uint32_t{c.Green} << 8 | c.Blue;
        }
      Frames.push_back(std::move(pixels));
      GraphicsControlBlock control{};
      Delays.push_back(DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK ? control.DelayTime : -1);
      for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = image.ExtensionBlocks[e];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0")
          Loops = true;
      }
    }
    DGifCloseFile(gif, &error);
  }
};
