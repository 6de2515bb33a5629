#include "render/Frame.h"

#include "model/Body.h"
#include "model/FlatBody.h"
#include "render/DrawEdges.h"
#include "render/Overlay.h"

namespace {

void DrawBodyEdges(TFrameBody body, TDrawState& state, bool bold) {
  if (body.Flat)
    DrawEdges(*body.Flat, state, bold);
  else if (body.Object && body.Edges)
    DrawEdges(*body.Object, *body.Edges, state, bold);
  else if (body.Object)
    DrawEdges(*body.Object, state, bold);
}

}  // namespace

bool DrawFrameBody(TSurface& surface, TFrameBody body, const TFrameOptions& options) {
  FillSurface(surface, 0xFFFFFF);
  TDrawState state;
  const bool drawn = BeginDrawing(state, surface);
  state.Zoom = options.Zoom;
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
  const bool drawn = DrawFrameBody(surface, body, options);
  DrawFrameOverlays(surface, overlays, options);
  DrawFrameAids(surface, options);
  return drawn;
}
