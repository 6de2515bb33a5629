#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "render/Progress.h"

class TObj;

// Whether an SVG picture has a white background or none.
enum class TSvgBackground { White, Transparent };

// The frame of an SVG picture: its size in pixels (the viewBox), its
// background, and the screen scale about the centre (TFrameOptions::Zoom).
struct TSvgOptions {
  uint32_t Width = 800;
  uint32_t Height = 600;
  TSvgBackground Background = TSvgBackground::White;
  double Zoom = 1.0;
};

// The frame that RenderFrame draws, as an SVG 1.1 document drawn from the
// projected coordinates themselves rather than from pixels: the body's edges
// thin (stroke width 1) in their colours, then the edges of every overlay bold
// (stroke width 2) in pure red, each on a white rectangle covering the viewBox
// "0 0 Width Height" unless the background is transparent.
//
// A vertex whose Screen vector is (x, y) lies at (Width / 2 + Zoom x + 0.5,
// Height / 2 + Zoom y + 0.5), Width / 2 and Height / 2 rounded down: the
// centre of the pixel that the rasteriser lights for it (for x, y >= 0; the
// rasteriser truncates toward zero). Zoomed coordinates beyond +-ScreenLimit
// are clamped to it, as the rasteriser does. The depth cue and the axes
// overlay of a frame's options are not drawn: the edges keep their colours.
//
// There is one <path> per colour and weight, each edge one "Mx y Lx y"
// segment on a line of its own, in list order, coordinates with three
// decimals. An edge is left out where the rasteriser skips it (fewer than two
// Bounds entries, an end without a usable screen position) and when it lies
// wholly beyond one side of the viewBox. Reports progress per edge of the
// body and the overlays; throws TCancelled when asked to stop.
std::string FrameToSvg(const TObj& body, std::span<const TObj* const> overlays, const TSvgOptions& options,
                       const TProgress& progress = {});
