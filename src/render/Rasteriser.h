#pragma once

#include <cstddef>
#include <cstdint>

#include "render/Surface.h"

// The largest surface side that is drawn on. Screen coordinates are clamped to
// +-ScreenLimit before they are converted to whole pixels, so that every
// coordinate that reaches the clipper, plus the surface centre, fits in 32 bits.
inline constexpr uint32_t MaxSurfaceSide = 1u << 30;
inline constexpr double ScreenLimit = 1073741824.0;  // 2^30

// The state of one drawing, from BeginDrawing to EndDrawing: the locked surface,
// its description, a pixel cursor and the surface centre. One drawing at a time
// per state; drawings are never nested.
//
// Pixel (x, y) begins at byte x * BytesPerPixel + y * Pitch from Pixels. Every
// pixel written is three bytes, blue, green, red; a fourth byte is left as it was.
struct TDrawState {
  struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
  };

  TSurface* Surface = nullptr;  // The locked surface; nil outside a drawing.
  // The surface description taken at the lock.
  uint8_t* Pixels = nullptr;    // Address of pixel (0, 0).
  std::ptrdiff_t Pitch = 0;
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t BitsPerPixel = 0;
  int32_t BytesPerPixel = 0;    // BitsPerPixel >> 3.
  std::ptrdiff_t Cursor = 0;    // Byte offset of the current pixel from Pixels.
  TPoint SurfaceCentre;         // (Width >> 1, Height >> 1): where the origin is drawn.
  // Whether lines are written at all: the lock succeeded, the description is
  // sound and a pixel has at least 3 bytes. Otherwise every drawing call is a no-op.
  bool Writable = false;
  // The screen scale about the centre: every Screen coordinate is multiplied
  // by it before it becomes a pixel. BeginDrawing sets 1, under which the
  // pixels are exactly those of the unscaled projection.
  double Zoom = 1.0;

  // Cursor = x * BytesPerPixel + y * Pitch.
  void SeekPixel(int32_t x, int32_t y) {
    Cursor = static_cast<std::ptrdiff_t>(x) * BytesPerPixel + static_cast<std::ptrdiff_t>(y) * Pitch;
  }
  void StepLeft() { Cursor -= BytesPerPixel; }
  void StepRight() { Cursor += BytesPerPixel; }
  void StepUp() { Cursor -= Pitch; }
  void StepDown() { Cursor += Pitch; }

  // Writes blue, green, red at the cursor; the cursor does not move. Writes
  // nothing when the drawing is not writable or the cursor is outside the
  // locked memory.
  void PutPixel(uint8_t red, uint8_t green, uint8_t blue);

private:
  friend bool BeginDrawing(TDrawState&, TSurface&, uint32_t, uint32_t);
  std::ptrdiff_t LowestCursor = 0;   // Bounds of a cursor whose 3 bytes lie in
  std::ptrdiff_t HighestCursor = -1; // the locked memory.
};

// Locks the rectangle (0, 0) .. (width, height) of the surface (clipped to the
// surface) and sets up the state for it; the cursor starts at 0. Returns whether
// the drawing can write: false when the lock hook refuses (nothing is locked and
// the drawing calls do nothing), and also when the surface has no memory, fewer
// than 3 bytes per pixel, a side above MaxSurfaceSide or a pitch smaller than a
// row (the surface then stays locked until EndDrawing, but nothing is written).
// The state must not be in a drawing already.
bool BeginDrawing(TDrawState& state, TSurface& surface, uint32_t width, uint32_t height);

// The same on the whole surface.
bool BeginDrawing(TDrawState& state, TSurface& surface);

// Unlocks the surface that BeginDrawing locked, if any, and ends the drawing.
void EndDrawing(TDrawState& state);

// Clips the line (x1, y1)-(x2, y2) to the columns 0 .. width-1, then to the rows
// 0 .. height-1, with exact 64-bit integer arithmetic and quotients truncated
// toward zero. Returns true when part of the line lies on the surface; the four
// values then hold the ends of that part (possibly exchanged). Returns false
// when the line misses (the values are then unspecified) and for a surface of
// zero width or height.
bool ClipLine(uint32_t width, uint32_t height, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);

// Draws the line between two points of the surface, both ends included: thin in
// the given colour, or, when bold, as a 2 x 2 block of pure red at every pixel
// (the block's pixels off the surface are dropped). Parts outside the surface
// are clipped away.
void DrawLine(TDrawState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t red,
              uint8_t green, uint8_t blue, bool bold);

// The same pixels as DrawLine marked in a mask: a drawing state of one byte
// per pixel (BytesPerPixel 1, as render/DrawInParts.h gives its parts), each
// pixel of the line (or of its 2 x 2 blocks, when bold) set to a value other
// than 0. Does nothing when the state is not writable.
void MarkLine(TDrawState& mask, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool bold);
