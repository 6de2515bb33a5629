#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/AtomicFile.h"
#include "render/FrameSink.h"

// An animated GIF that loops for ever, written through giflib frame by frame
// into a temporary file beside the target (TAtomicFile).
//
// A GIF frame has at most 256 colours. A wireframe has a handful (white, the
// edge colours, red), so every frame is normally kept exactly: the colours of
// the first frame make the global palette, and a frame with a colour outside
// it gets a palette of its own. Only a frame of more than 256 colours is
// reduced to 256 by giflib's median-cut quantiser.
class TGifWriter : public TFrameSink {
public:
  // Frames of width x height pixels (1 .. 65535), each shown for delay
  // hundredths of a second. Throws TFileError naming the file when it cannot
  // be created.
  TGifWriter(const std::string& fileName, uint32_t width, uint32_t height, int delay);
  ~TGifWriter() override;

  // Throws TFileError; a frame of another size is a programming error.
  void AddFrame(const TSurface& frame) override;
  void Commit() override;

  // Frames added so far.
  int Frames() const { return Count; }

private:
  struct TGif;
  void Check(int result);

  std::string FileName;
  TAtomicFile File;
  uint32_t Width;
  uint32_t Height;
  int Delay;
  int Count = 0;
  std::unique_ptr<TGif> Gif;
};
