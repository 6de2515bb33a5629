#pragma once

#include <cstddef>
#include <cstdint>
#include <climits>
#include <functional>

#include "render/Rasteriser.h"

// A drawing of many items (a body's edges) in order, where a later item's
// pixel replaces an earlier one's, shared among the drawing's threads
// (render/Workers.h) with the very pixels of the drawing in one thread.
//
// The items are cut into consecutive ranges, one per part. The first part
// draws into the drawing's own surface; every other part into a buffer of
// its own, of the surface's size, that starts filled with PartBackground.
// The buffers are then laid over the surface in the order of their parts,
// every pixel that is not PartBackground replacing the surface's: a pixel
// ends in the colour of the last item that lit it, as in one thread. A part
// that draws in PartBackground itself cannot be told from its background: it
// says so, and then the parts after the first are drawn again on the surface
// in order, after the first.
//
// The buffers are kept from drawing to drawing (about one surface per helper
// thread); a drawing of fewer than SplitFrom items, or on one thread, draws
// on the surface directly.
inline constexpr uint32_t PartBackground = 0x03FE01;  // Red 3, green 254, blue 1.

// Draws items first .. last - 1 into state (a drawing in progress, writable);
// returns true when one of them was drawn in PartBackground.
using TPartDrawer = std::function<bool(TDrawState& state, std::size_t first, std::size_t last)>;

// Draws items 0 .. count - 1 through draw, in parts when there are at least
// splitFrom of them. state must be writable.
void DrawInParts(TDrawState& state, std::size_t count, std::size_t splitFrom, const TPartDrawer& draw);

// Largest surface, in pixels, that DrawOneColourInParts takes: its masks, a
// byte per pixel and one per part, are kept from drawing to drawing.
inline constexpr std::size_t MaxMaskPixels = std::size_t{1} << 24;

// Marks the pixels of items first .. last - 1 in mask, a drawing state of one
// byte per pixel over the drawing's width and height (Pitch the width,
// BytesPerPixel 1), with the drawing's centre and Zoom: each pixel an item
// lights is set to a value other than 0 (render/LineSteps.h: TMaskPen).
using TMaskDrawer = std::function<void(TDrawState& mask, std::size_t first, std::size_t last)>;

// The pixels, inclusive, within which a drawing's items light pixels: for
// lines, the bounds of their ends' pixels (and one more to the right and
// below for bold ones). Empty when Right < Left or Bottom < Top.
struct TPixelBox {
  int32_t Left = INT32_MAX;
  int32_t Top = INT32_MAX;
  int32_t Right = INT32_MIN;
  int32_t Bottom = INT32_MIN;

  void Add(int32_t x, int32_t y) {
    Left = x < Left ? x : Left;
    Right = x > Right ? x : Right;
    Top = y < Top ? y : Top;
    Bottom = y > Bottom ? y : Bottom;
  }
  void Add(const TPixelBox& box) {
    if (box.Left > box.Right || box.Top > box.Bottom) return;
    Add(box.Left, box.Top);
    Add(box.Right, box.Bottom);
  }
};

// Draws items 0 .. count - 1 that all light their pixels in one colour, rgb
// (0xRRGGBB), with the very pixels of drawing them one after the other: in
// one colour their order cannot change a pixel. Each part marks the pixels of
// its items in a mask of its own, and every pixel marked in any mask is then
// set to the colour on the drawing's surface. In parts on the drawing's
// threads when there are at least splitFrom items. Returns false, drawing
// nothing, for a surface above MaxMaskPixels pixels. state must be writable.
// With within, the items light no pixel outside it: only that part of the
// masks is cleared and read (a body in the middle of a large frame).
bool DrawOneColourInParts(TDrawState& state, std::size_t count, std::size_t splitFrom, uint32_t rgb,
                          const TMaskDrawer& draw, const TPixelBox* within = nullptr);
