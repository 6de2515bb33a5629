#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Matrix.h"
#include "render/Faces.h"

// The axes overlay's picture of a body's own axes: where each axis that the
// body had when it was opened or generated now points (row i of Turn's linear
// part is the direction of axis i), and the two drag planes, whose axes are
// highlighted (an axis outside 0 .. Turn.Dim - 1 highlights nothing).
struct TAxesPicture {
  TMatrix Turn;  // Dim is the body's dimension; the identity when not turned.
  int Horizontal[2] = {-1, -1};
  int Vertical[2] = {-1, -1};
};

// How a frame is drawn beyond the wireframe itself: what a document window
// shows and what `tessarim-cli render` takes. The defaults draw exactly the
// plain frame.
struct TFrameOptions {
  // Screen scale about the surface centre (1 draws the projection as it is).
  double Zoom = 1.0;
  // Thin edges in a grey ramp by depth (the mean of the dropped coordinates),
  // dark near the eye and light far from it; the section overlays stay bold red.
  bool DepthCue = false;
  // The axes overlay in the lower left corner.
  bool Axes = false;
  TAxesPicture AxesPicture;
  // The filled faces (render/DrawFaces.h), and the keys of the classes of the
  // body's faces that are left out (render/FaceClasses.h).
  TFaces Faces = TFaces::Off;
  std::vector<uint32_t> HiddenFaceClasses;
};
