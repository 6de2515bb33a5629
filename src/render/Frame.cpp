/*
 * Composes a frame in three passes, each beginning its own drawing state on the surface and ending
 * it: the body (surface cleared to white, faces filled when on, then edges thin or depth-cued),
 * the overlays (translucent red faces, then bold edges), and the axes aid. RenderFrame runs them
 * in that order, so each pass draws over the ones before it.
 */
#include "render/Frame.h"

#include <utility>

#include "model/Body.h"
#include "model/FlatBody.h"
#include "render/DrawEdges.h"
#include "render/DrawFaces.h"
#include "render/Overlay.h"

namespace {

// A flat form wins over the object; an object is drawn through its edge index only when one was
// given. A body with neither draws nothing.
void DrawBodyEdges(TFrameBody body, TDrawState& state, bool bold) {
  if (body.Flat)
    DrawEdges(*body.Flat, state, bold);
  else if (body.Object && body.Edges)
    DrawEdges(*body.Object, *body.Edges, state, bold);
  else if (body.Object)
    DrawEdges(*body.Object, state, bold);
}

}  // namespace

bool DrawFrameBody(TSurface& surface, TFrameBody body, const TFrameOptions& options, TFaceClasses* classes) {
  FillSurface(surface, 0xFFFFFF);
  TDrawState state;
  const bool drawn = BeginDrawing(state, surface);
  state.Zoom = options.Zoom;
  // Emptied first, so that with Faces off the caller still gets an empty set.
  if (classes) *classes = {};
  if (options.Faces != TFaces::Off) {
    TFaceFill fill;
    fill.Mode = options.Faces;
    fill.Hidden = options.HiddenFaceClasses;
    TFaceClasses found = DrawFaces(state, body, fill);
    if (classes) *classes = std::move(found);
  }
  // The depth cue needs the object: a flat body falls back to the plain edges.
  if (options.DepthCue && body.Object)
    DrawDepthCuedEdges(*body.Object, state);
  else
    DrawBodyEdges(body, state, false);
  EndDrawing(state);
  return drawn;
}

void DrawFrameOverlays(TSurface& surface, std::span<const TFrameBody> overlays, const TFrameOptions& options) {
  if (overlays.empty()) return;
  TDrawState state;
  BeginDrawing(state, surface);
  state.Zoom = options.Zoom;
  if (options.Faces != TFaces::Off) {
    // The sections lie inside their source: translucent, so that both show.
    TFaceFill fill;
    fill.Mode = TFaces::Translucent;
    fill.OneColour = true;
    fill.Red = SectionRed[0];
    fill.Green = SectionRed[1];
    fill.Blue = SectionRed[2];
    // Every overlay's faces are filled before any bold edge, so that no translucent face covers
    // another overlay's edges.
    for (const TFrameBody& overlay : overlays) DrawFaces(state, overlay, fill);
  }
  for (const TFrameBody& overlay : overlays) DrawBodyEdges(overlay, state, true);
  EndDrawing(state);
}

void DrawFrameAids(TSurface& surface, const TFrameOptions& options) {
  if (!options.Axes) return;
  TDrawState state;
  BeginDrawing(state, surface);
  DrawAxesOverlay(state, options.AxesPicture);
  EndDrawing(state);
}

bool RenderFrame(TSurface& surface, TFrameBody body, std::span<const TFrameBody> overlays,
                 const TFrameOptions& options) {
  // Only the body pass's lock result is returned; the overlay and aid passes report nothing.
  const bool drawn = DrawFrameBody(surface, body, options);
  DrawFrameOverlays(surface, overlays, options);
  DrawFrameAids(surface, options);
  return drawn;
}
