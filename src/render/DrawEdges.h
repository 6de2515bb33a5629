#pragma once

#include <cstdint>

#include "render/Rasteriser.h"

class TObj;
struct TElement;
struct TFlatBody;
class TEdgeIndex;

// The walk over a body's edges into a drawing in progress (render/
// Rasteriser.h), from the bodies' last projection (render/Project.h).

// Draws one edge from the Screen positions of the first two entries of its
// Bounds, around the surface centre, in the edge's colour (or bold red). An
// edge with fewer than two entries, a nil entry, or an end without a usable
// screen position is skipped.
void DrawEdge(TDrawState& state, const TElement& edge, bool bold);

// The pixel of a vertex's Screen position around the surface centre, scaled
// by the drawing's Zoom, as DrawEdge takes it. False for a nil vertex or one
// without a usable screen position.
bool VertexPixel(const TDrawState& state, const TElement* vertex, int32_t& x, int32_t& y);

// Draws every edge of the body into the drawing in progress, in list order,
// as DrawEdge does. Numbers the vertices 1, 2, ... in list order, as saving
// does.
void DrawEdges(const TObj& body, TDrawState& state, bool bold);

// The same through the body's edge index (render/EdgeIndex.h), which must
// be prepared for the body as it is (Prepare said yes, and nothing has
// changed the body's structure since): the same pixels, from arrays rather
// than through the edges' records.
void DrawEdges(const TObj& body, const TEdgeIndex& index, TDrawState& state, bool bold);

// Draws every edge of a body in flat form from its last projection (its
// Screen), black or, when bold, bold red, in list order, as DrawEdges draws
// the edges of MakeBody(body). Draws nothing when the body was never
// projected.
void DrawEdges(const TFlatBody& body, TDrawState& state, bool bold);
