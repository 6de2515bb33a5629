#pragma once

#include <span>

#include "render/FrameOptions.h"
#include "render/Surface.h"

class TObj;

// Draws one frame the way a document window does, from the bodies' last
// projection: clears the surface to white, locks it, draws the body's edges
// thin in their colours, then the edges of every overlay body (the live
// sections) bold in red over them, all around the surface centre, and unlocks.
// Returns false when the surface could not be locked for the lines (it is then
// white, or untouched when it cannot be filled either).
//
// The options add the aids: every position scaled by Zoom about the centre,
// the thin edges in depth grey, the axes overlay drawn last. With the
// defaults the frame is exactly the plain one.
bool RenderFrame(TSurface& surface, const TObj& body, std::span<const TObj* const> overlays = {},
                 const TFrameOptions& options = {});
