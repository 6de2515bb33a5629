// The line rasteriser: the drawing state and its surface, the clipper and the
// lines themselves (render/LineSteps.h).
#include "render/Rasteriser.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "render/LineSteps.h"

// The cursor bounds set by BeginDrawing admit only offsets whose three bytes lie inside the locked
// rows, so a step past an edge writes nothing instead of touching other memory.
void TDrawState::PutPixel(uint8_t red, uint8_t green, uint8_t blue) {
  if (!Writable || Cursor < LowestCursor || Cursor > HighestCursor) return;
  uint8_t* p = Pixels + Cursor;
  p[0] = blue;
  p[1] = green;
  p[2] = red;
}

bool BeginDrawing(TDrawState& state, TSurface& surface, uint32_t width, uint32_t height) {
  assert(!state.Surface && "drawings do not nest");
  // A fresh state has Writable false and empty cursor bounds (0 above -1), so every early return
  // below leaves a drawing that writes nothing.
  state = TDrawState{};
  // When the hook refuses, Surface stays null, so EndDrawing calls no Unlock for a lock that never
  // happened.
  if (surface.Lock && !surface.Lock()) return false;
  state.Surface = &surface;
  state.Pixels = surface.Pixels;
  state.Pitch = surface.Pitch;
  state.Width = std::min(width, surface.Width);
  state.Height = std::min(height, surface.Height);
  state.BitsPerPixel = surface.BitsPerPixel;
  state.BytesPerPixel = static_cast<int32_t>(surface.BitsPerPixel >> 3);
  state.Cursor = 0;
  // Width 801 and height 600 put the centre at (400, 300).
  state.SurfaceCentre = {static_cast<int32_t>(state.Width >> 1), static_cast<int32_t>(state.Height >> 1)};

  const std::ptrdiff_t rowBytes = std::ptrdiff_t{state.Width} * state.BytesPerPixel;
  const bool sound = state.Pixels && state.BytesPerPixel >= 3 && state.Width > 0 && state.Height > 0 &&
                     state.Width <= MaxSurfaceSide && state.Height <= MaxSurfaceSide &&
                     (state.Height == 1 || std::abs(state.Pitch) >= rowBytes);
  if (sound) {
    const std::ptrdiff_t lastRow = std::ptrdiff_t{state.Height - 1} * state.Pitch;
    state.LowestCursor = std::min<std::ptrdiff_t>(0, lastRow);
    // With a negative pitch the last row lies lowest in memory: width 4, height 2, 3 bytes per
    // pixel and pitch -12 give the bounds -12 .. 9.
    state.HighestCursor = std::max<std::ptrdiff_t>(0, lastRow) + rowBytes - state.BytesPerPixel;
    state.Writable = true;
  }
  return state.Writable;
}

bool BeginDrawing(TDrawState& state, TSurface& surface) {
  return BeginDrawing(state, surface, surface.Width, surface.Height);
}

void EndDrawing(TDrawState& state) {
  TSurface* surface = state.Surface;
  // The surface pointer is read before the reset clears it, and the state is already idle when
  // Unlock runs.
  state = TDrawState{};
  if (surface && surface->Unlock) surface->Unlock();
}

bool ClipLine(uint32_t width, uint32_t height, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  return ClipEnds(width, height, x1, y1, x2, y2);
}

void DrawLine(TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t red,
              uint8_t green, uint8_t blue, bool bold) {
  if (!state.Writable) return;
  // Bold ignores the given colour.
  if (bold) red = 255, green = 0, blue = 0;
  DrawLineOn(state, x1, y1, x2, y2, TColour(red, green, blue), bold);
}

void MarkLine(TDrawState& mask, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool bold) {
  if (!mask.Writable) return;
  assert(mask.BytesPerPixel == 1);
  if (CommonLine(mask, x1, y1, x2, y2, bold))
    ThinSteps(TDirection(mask, x1, y1, x2, y2).Steps, TMaskPen{});
  else
    ClipAndRasterLine(mask, x1, y1, x2, y2, TMaskPen{}, bold);
}
