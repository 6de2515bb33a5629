#pragma once

#include "render/Surface.h"

// Where the frames of a recording go, one after another, all of one size:
// an animated GIF file or a folder of numbered PNG pictures. Nothing carries
// the target's name until Commit; a sink destroyed without Commit (a failed or
// cancelled recording) leaves nothing behind.
class TFrameSink {
public:
  virtual ~TFrameSink() = default;

  // Adds a frame: a surface of the sink's size, at least 3 bytes per pixel
  // (blue, green, red). Throws TFileError when it cannot be written.
  virtual void AddFrame(const TSurface& frame) = 0;

  // Finishes the recording and gives the target its name. Throws TFileError.
  virtual void Commit() = 0;
};
