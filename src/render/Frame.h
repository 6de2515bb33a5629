#pragma once

#include <span>

#include "render/FaceClasses.h"
#include "render/FrameOptions.h"
#include "render/Projection.h"
#include "render/Surface.h"

class TEdgeIndex;

// A body as a frame draws it, from its last projection: a body object, or a
// body in flat form (model/FlatBody.h), which a live section is between its
// recuts; and the way it was projected, which the filled faces follow for
// their depth and shading (the wireframe needs only the last projection).
struct TFrameBody {
  // Not explicit: either form is a frame's body.
  TFrameBody(const TObj& body, TProjectionMap map = {}) : Object(&body), Map(map) {}      // NOLINT
  TFrameBody(const TFlatBody& body, TProjectionMap map = {}) : Flat(&body), Map(map) {}  // NOLINT
  // A body object drawn through its edge index (render/EdgeIndex.h), which
  // must be prepared for it as it is.
  TFrameBody(const TObj& body, const TEdgeIndex& edges, TProjectionMap map = {})
      : Object(&body), Edges(&edges), Map(map) {}

  const TObj* Object = nullptr;
  const TFlatBody* Flat = nullptr;
  const TEdgeIndex* Edges = nullptr;
  TProjectionMap Map;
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
//
// With Faces on, the body's faces are filled before its edges are drawn
// over them (render/DrawFaces.h), coloured by class, the hidden classes left
// out; the overlays' faces are filled translucent in SectionRed over the
// body, before their bold edges.
bool RenderFrame(TSurface& surface, TFrameBody body, std::span<const TFrameBody> overlays = {},
                 const TFrameOptions& options = {});

// The colour of the filled faces of the overlays (before shading).
inline constexpr uint8_t SectionRed[3] = {230, 20, 20};

// RenderFrame in its three steps, each locking the surface for itself, for a
// drawing that makes its overlays while its body is drawn (a document cuts
// its live sections meanwhile): the white surface and the body (the result
// of RenderFrame; classes, when given, receives the classes of the body's
// faces while Faces is on, and is emptied otherwise), the overlays bold red,
// and the axes overlay of the options.
bool DrawFrameBody(TSurface& surface, TFrameBody body, const TFrameOptions& options,
                   TFaceClasses* classes = nullptr);
void DrawFrameOverlays(TSurface& surface, std::span<const TFrameBody> overlays, const TFrameOptions& options);
void DrawFrameAids(TSurface& surface, const TFrameOptions& options);
