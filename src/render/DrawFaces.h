#pragma once

#include <cstdint>
#include <span>

#include "render/FaceClasses.h"
#include "render/Faces.h"
#include "render/Frame.h"
#include "render/Rasteriser.h"

// The filled faces of a frame: every face (element of dimension 2) of a body
// filled by its own polygon rasteriser (render/FillPolygon.h) from the pixels
// of its vertices, the very pixels that its edges are drawn between, and
// flat-shaded by the angle between its normal and a fixed light. The normal
// is that of the face's image in the first three projected coordinates: the
// vertices reduced to three coordinates by the body's projection (for the
// perspective, the drop stops one step before the screen), so that the
// shading follows the picture, whatever the body's dimension.
//
// - Opaque faces are drawn through a depth buffer, from the nearest to the
//   farthest by the mean depth of their vertices: a pixel keeps the nearest
//   face, the first in that order among equally near ones. The depth is the
//   third image coordinate z, as 1 - EyeDistance / (z + EyeDistance) for the
//   perspective (the quantity that is linear across a flat face on the
//   screen), as z for the orthographic view; smaller is nearer to the eye.
// - Translucent faces are blended over the picture at FaceOpacity, from the
//   farthest to the nearest by the mean depth of their vertices (faces of one
//   depth in list order). That order is exact wherever faces do not cross,
//   and the picture depends on nothing but the body: the same body always
//   gives the same pixels, however many threads draw it.
//
// The work is shared among the drawing's threads (render/Workers.h) in bands
// of rows, each band drawing every face in the same order, so that the frame
// is byte for byte the one a single thread draws.

// The light: the direction towards it from the body, up, left and in front
// (screen y grows downwards, z away from the eye), and the part of a face's
// colour that it keeps when it is turned edge-on to the light.
inline constexpr double FaceLight[3] = {-0.4, -0.6, -0.7};
inline constexpr double FaceAmbient = 0.35;

// The brightness of a face with the given normal (any length but 0): between
// FaceAmbient (edge-on to the light) and 1 (facing it), the same for either
// side of the face.
double FaceShade(double nx, double ny, double nz);

// How DrawFaces colours the faces: by their class (render/FaceClasses.h),
// leaving out the classes whose keys are hidden, or all in one colour.
struct TFaceFill {
  TFaces Mode = TFaces::Translucent;
  bool OneColour = false;
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  std::span<const uint32_t> Hidden;
};

// Fills the faces of the body into the drawing in progress, from its last
// projection (the pixels of its vertices' Screen, scaled by the drawing's
// Zoom) and the images of its vertices in the way of body.Map. Does nothing
// for Mode Off, a drawing that is not writable or a body without faces. A face
// is left out when one of its edges is broken (fewer than two ends, an end
// outside the body's vertices) or one of its vertices has no position. A
// body object's vertices are numbered 1, 2, ... in list order, as saving
// numbers them. Returns the classes of the body's faces (every face counted,
// hidden or not); none when filling in one colour.
TFaceClasses DrawFaces(TDrawState& state, const TFrameBody& body, const TFaceFill& fill);
