#pragma once

#include <cstdint>
#include <vector>

#include "model/Body.h"
#include "render/Faces.h"

// What Body.render draws: the options of `tessarim-cli render` for a PNG.
struct TRenderRequest {
  uint32_t Width = 800;
  uint32_t Height = 600;
  std::vector<int> Sections;  // Live sections, drawn bold red, one per dimension listed.
  TPosition Position;
  double Zoom = 1.0;
  bool Fit = false;           // Zoom so that the projected body fills the picture (Zoom is then unused).
  bool Axes = false;
  bool DepthCue = false;
  TFaces Faces = TFaces::Off;
};

// The picture that `tessarim-cli render` writes as PNG for the same body and
// options, drawn by the same document operations and frame composer, as
// Height rows of Width pixels of red, green and blue bytes. Draws a copy of
// the body, which keeps everything but its elements' scratch links. Requires
// the core lock, the sides in 1 .. MaxPictureSide and the zoom in MinZoom ..
// MaxZoom. Throws TRefusedError for a section dimension outside 0 .. the
// body's dimension - 1 (PySectionRange) or more sections than a document
// holds (SectionLimit).
std::vector<uint8_t> RenderPicture(TObj& body, const TRenderRequest& request);
