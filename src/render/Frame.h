#pragma once

#include <span>

#include "render/FrameOptions.h"
#include "render/Surface.h"

class TEdgeIndex;
class TObj;
struct TFlatBody;

// A body as a frame draws it, from its last projection: a body object, or a
// body in flat form (model/FlatBody.h), which a live section is between its
// recuts.
struct TFrameBody {
  TFrameBody(const TObj& body) : Object(&body) {}       // NOLINT: either form is a frame's body.
  TFrameBody(const TFlatBody& body) : Flat(&body) {}   // NOLINT
  // A body object drawn through its edge index (render/EdgeIndex.h), which
  // must be prepared for it as it is.
  TFrameBody(const TObj& body, const TEdgeIndex& edges) : Object(&body), Edges(&edges) {}

  const TObj* Object = nullptr;
  const TFlatBody* Flat = nullptr;
  const TEdgeIndex* Edges = nullptr;
};

// The one composer of a frame, which document windows, pictures, recordings
// and the command line all draw through: clears the surface to white, draws
// the body's edges thin in their colours, then the edges of every overlay
// body (the live sections) bold in red over them, all around the surface
// centre, then the aids. Returns false when the surface could not be locked
// for the body's lines (it is then white, or untouched when it cannot be
// filled either).
//
// The options add the aids: every position scaled by Zoom about the centre,
// the thin edges in depth grey, the axes overlay drawn last. With the
// defaults the frame is exactly the plain one. The depth cue needs the body
// object: a body in flat form is drawn in black (its edges' only colour).
bool RenderFrame(TSurface& surface, TFrameBody body, std::span<const TFrameBody> overlays = {},
                 const TFrameOptions& options = {});

// RenderFrame in its three steps, each locking the surface for itself, for a
// drawing that makes its overlays while its body is drawn (a document cuts
// its live sections meanwhile): the white surface and the body (the result
// of RenderFrame), the overlays bold red, and the axes overlay of the options.
bool DrawFrameBody(TSurface& surface, TFrameBody body, const TFrameOptions& options);
void DrawFrameOverlays(TSurface& surface, std::span<const TFrameBody> overlays, const TFrameOptions& options);
void DrawFrameAids(TSurface& surface, const TFrameOptions& options);
