#include "render/Frame.h"

#include "model/Body.h"
#include "render/Overlay.h"
#include "render/Rasteriser.h"

bool RenderFrame(TSurface& surface, const TObj& body, std::span<const TObj* const> overlays,
                 const TFrameOptions& options) {
  FillSurface(surface, 0xFFFFFF);
  TDrawState state;
  const bool drawn = BeginDrawing(state, surface);
  state.Zoom = options.Zoom;
  if (options.DepthCue)
    DrawDepthCuedEdges(body, state);
  else
    DrawEdges(body, state, false);
  for (const TObj* overlay : overlays)
    if (overlay) DrawEdges(*overlay, state, true);
  if (options.Axes) DrawAxesOverlay(state, options.AxesPicture);
  EndDrawing(state);
  return drawn;
}
