#pragma once

#include <cstdint>

#include "render/FrameOptions.h"
#include "render/Rasteriser.h"

class TObj;

// The zoom limits of a document window and of `tessarim-cli render --zoom`.
inline constexpr double MinZoom = 1.0 / 64;
inline constexpr double MaxZoom = 64.0;

// The zoom at which every vertex of the body's last projection lands on a
// surface of this size, FitMargin of the smaller side inside its border,
// within MinZoom .. MaxZoom. 1 when no vertex has a screen position away from
// the centre.
inline constexpr double FitMargin = 0.05;
double FitZoom(const TObj& body, uint32_t width, uint32_t height);

// The grey of an edge whose depth lies at t (0 nearest, 1 farthest) of the
// body's range: from black to DepthCueFar.
inline constexpr int DepthCueFar = 200;
uint8_t DepthGrey(double t);

// Draws the body's edges thin, as DrawEdges does, but each in the grey of its
// depth: the mean of its two ends' dropped coordinates (2 .. dimension - 1,
// after Position and View, before the perspective reduction), where smaller
// is nearer to the eye. A body without dropped coordinates (dimension 2 or
// less) is drawn in its own colours.
void DrawDepthCuedEdges(const TObj& body, TDrawState& state);

// Draws the axes overlay in the lower left corner: from a common centre, one
// line per axis i of the picture's turn to where that axis now points on the
// screen (its first two components times AxesRadius), labelled "b<i>" beyond
// its end; the horizontal drag plane's axes in blue, the vertical one's in
// green, an axis of both in purple, the others grey. Nothing on a surface
// smaller than AxesMinimumSide.
inline constexpr int AxesRadius = 28;
inline constexpr uint32_t AxesMinimumSide = 96;
void DrawAxesOverlay(TDrawState& state, const TAxesPicture& picture);

// Draws text of the characters 'b' and '0' .. '9' (others leave a gap) in a
// 5 x 7 pixel font, its top left corner at (x, y), clipped to the surface.
void DrawLabel(TDrawState& state, int32_t x, int32_t y, const char* text, uint8_t red, uint8_t green,
               uint8_t blue);
