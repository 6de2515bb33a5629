#include "render/Frame.h"

#include "model/Body.h"
#include "render/Rasteriser.h"

bool RenderFrame(TSurface& surface, const TObj& body, std::span<const TObj* const> overlays) {
  FillSurface(surface, 0xFFFFFF);
  TDrawState state;
  const bool drawn = BeginDrawing(state, surface);
  DrawEdges(body, state, false);
  for (const TObj* overlay : overlays)
    if (overlay) DrawEdges(*overlay, state, true);
  EndDrawing(state);
  return drawn;
}
