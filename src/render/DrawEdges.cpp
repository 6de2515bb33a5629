// The walk over a body's edges: each vertex converted to a pixel once, each
// edge drawn from its ends' pixels (render/LineSteps.h).
#include "render/DrawEdges.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"
#include "render/DrawInParts.h"
#include "render/EdgeIndex.h"
#include "render/LineSteps.h"
#include "render/Workers.h"

namespace {

// x * 1 is x for every double, so a zoom of 1 changes no pixel.
inline bool EndPixel(const TDrawState& state, const TElement* vertex, int32_t& x, int32_t& y) {
  if (!vertex) return false;
  const TVector* screen = vertex->Screen.get();
  return screen && screen->Count >= 2 && ToPixel(screen->X[0] * state.Zoom, state.SurfaceCentre.X, x) &&
         ToPixel(screen->X[1] * state.Zoom, state.SurfaceCentre.Y, y);
}

inline void DrawEdgeOn(const TDrawState& state, const TElement& edge, bool bold) {
  if (!edge.HasBounds || edge.Bounds.size() < 2) return;
  int32_t x1, y1, x2, y2;
  if (!EndPixel(state, edge.Bounds[0], x1, y1) || !EndPixel(state, edge.Bounds[1], x2, y2)) return;
  const TColour colour = bold ? TColour(255, 0, 0) : TColour(edge.Color[0], edge.Color[1], edge.Color[2]);
  DrawLineOn(state, x1, y1, x2, y2, colour, bold);
}

// How many vertices or edges ahead DrawEdges fetches each stage of its walks.
constexpr std::size_t Ahead = 4;

// The pixel positions of a body's vertices during one pass of DrawEdges, by
// their index in the vertex list. A vertex's Number is its index + 1, as
// saving numbers it; an edge end whose Number does not lead back to it (a
// vertex outside the body's list) is converted from its Screen vector.
constexpr int32_t NoPixel = INT32_MIN;  // Never a converted coordinate.

// Calls add(e, p, q) for each edge e of first .. last - 1 of an edge list in
// index form whose two first ends both have pixels (from pixelAt).
template <class TPixelAt, class TAdd>
void ForEachDrawnEdge(const uint32_t* offsets, const uint32_t* ends, std::size_t first, std::size_t last,
                      const TPixelAt& pixelAt, TAdd&& add) {
  for (std::size_t e = first; e < last; ++e) {
    const uint32_t begin = offsets[e];
    if (offsets[e + 1] - begin < 2) continue;
    const TDrawState::TPoint p = pixelAt(ends[begin]), q = pixelAt(ends[begin + 1]);
    if (p.X == NoPixel || q.X == NoPixel) continue;
    add(e, p, q);
  }
}

class TVertexPixels {
public:
  // The vertices are converted in ranges that the drawing's threads share.
  TVertexPixels(const TDrawState& state, const TElementList& vertices) : State(state), Vertices(vertices) {
    Scratch().resize(vertices.size());
    Pixels = Scratch().data();
    const std::size_t count = vertices.size();
    TWorkers& workers = TWorkers::Shared();
    const std::size_t parts = count < SplitVerticesFrom ? 1 : 2 * workers.Threads();
    std::vector<TPixelBox> boxes(parts);
    workers.Split(parts, [&](std::size_t part) {
      boxes[part] = Convert(count * part / parts, count * (part + 1) / parts);
    });
    for (const TPixelBox& box : boxes) Bounds.Add(box);
  }

  // The bounds of the vertices' pixels.
  const TPixelBox& Box() const { return Bounds; }

  bool PixelOf(const TElement* vertex, int32_t& x, int32_t& y) const {
    if (!vertex) return false;
    const auto index = static_cast<std::size_t>(vertex->Number) - 1;
    if (index >= Vertices.size() || Vertices[index] != vertex) return EndPixel(State, vertex, x, y);
    x = Pixels[index].X;
    y = Pixels[index].Y;
    return x != NoPixel;
  }

  // The pixel of the vertex at index i of the list.
  TDrawState::TPoint At(std::size_t i) const { return Pixels[i]; }

private:
  static constexpr std::size_t SplitVerticesFrom = 8192;

  TPixelBox Convert(std::size_t first, std::size_t last) {
    TPixelBox box;
    for (std::size_t i = first; i < last; ++i) {
      if (i + 2 * Ahead < last) __builtin_prefetch(Vertices[i + 2 * Ahead]);
      if (i + Ahead < last && Vertices[i + Ahead]) __builtin_prefetch(Vertices[i + Ahead]->Screen.get());
      TElement* v = Vertices[i];
      TDrawState::TPoint& p = Pixels[i];
      if (v) v->Number = static_cast<int32_t>(i + 1);
      if (EndPixel(State, v, p.X, p.Y))
        box.Add(p.X, p.Y);
      else
        p.X = NoPixel;
    }
    return box;
  }

  // Kept from pass to pass, so that a drawing allocates nothing once it has
  // met its largest body.
  static std::vector<TDrawState::TPoint>& Scratch() {
    thread_local std::vector<TDrawState::TPoint> scratch;
    return scratch;
  }

  const TDrawState& State;
  const TElementList& Vertices;
  TDrawState::TPoint* Pixels;
  TPixelBox Bounds;
};

// The pixels that lines between vertices within box may light: a bold line's
// blocks reach one pixel further right and down.
TPixelBox LineBox(TPixelBox box, bool bold) {
  if (bold && box.Right >= box.Left) {
    box.Right = box.Right == INT32_MAX ? box.Right : box.Right + 1;
    box.Bottom = box.Bottom == INT32_MAX ? box.Bottom : box.Bottom + 1;
  }
  return box;
}

// Below this many edges a body is drawn on one thread.
constexpr std::size_t SplitEdgesFrom = 16384;

// The colour that DrawInParts cannot tell from a part's background.
const TColour Background(PartBackground >> 16, (PartBackground >> 8) & 0xFF, PartBackground & 0xFF);

bool IsBackground(TColour colour) {
  return colour.BlueGreen == Background.BlueGreen && colour.Red == Background.Red;
}

}  // namespace

bool VertexPixel(const TDrawState& state, const TElement* vertex, int32_t& x, int32_t& y) {
  return EndPixel(state, vertex, x, y);
}

void DrawEdge(TDrawState& state, const TElement& edge, bool bold) {
  if (state.Writable) DrawEdgeOn(state, edge, bold);
}

void DrawEdges(const TObj& body, TDrawState& state, bool bold) {
  if (!state.Writable) return;
  // Each vertex is converted to a pixel once, and the edges then read their
  // ends from those: an edge has about two ends per vertex, and the walk from
  // edge to end is what a frame of short lines spends most on besides the
  // pixels.
  const TVertexPixels pixels(state, body.Lists[0]);
  // The edge records, their boundary lists and their ends are fetched a few
  // edges ahead, each a stage after the one it is reached through, so that
  // the cache misses overlap.
  const TElementList& edges = body.Lists[1];
  DrawInParts(state, edges.size(), SplitEdgesFrom, [&](TDrawState& part, std::size_t first, std::size_t last) {
    bool background = false;
    TLineQueue lines(part);
    for (std::size_t i = first; i < last; ++i) {
      if (i + 3 * Ahead < last) __builtin_prefetch(edges[i + 3 * Ahead]);
      if (i + 2 * Ahead < last && edges[i + 2 * Ahead]) __builtin_prefetch(edges[i + 2 * Ahead]->Bounds.data());
      if (i + Ahead < last && edges[i + Ahead]) {
        const TBounds& bounds = edges[i + Ahead]->Bounds;
        if (bounds.size() >= 2) {
          __builtin_prefetch(bounds[0]);
          __builtin_prefetch(bounds[1]);
        }
      }
      if (!edges[i]) continue;
      const TElement& edge = *edges[i];
      if (!edge.HasBounds || edge.Bounds.size() < 2) continue;
      int32_t x1, y1, x2, y2;
      if (!pixels.PixelOf(edge.Bounds[0], x1, y1) || !pixels.PixelOf(edge.Bounds[1], x2, y2)) continue;
      const TColour colour = bold ? TColour(255, 0, 0) : TColour(edge.Color[0], edge.Color[1], edge.Color[2]);
      background = background || IsBackground(colour);
      lines.Add(x1, y1, x2, y2, colour, bold);
    }
    return background;
  });
}

void DrawEdges(const TObj& body, const TEdgeIndex& index, TDrawState& state, bool bold) {
  if (!state.Writable) return;
  const TVertexPixels pixels(state, body.Lists[0]);
  const uint32_t* offsets = index.Offsets();
  const uint32_t* ends = index.Bounds();
  const std::size_t count = index.EdgeCount();
  const auto pixelAt = [&](uint32_t v) { return pixels.At(v); };
  if (bold || index.OneColour()) {
    const std::array<uint8_t, 4>& c = index.Colour();
    const uint32_t rgb = bold ? 0xFF0000u : uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
    const TPixelBox box = LineBox(pixels.Box(), bold);
    const bool drawn = DrawOneColourInParts(
        state, count, SplitEdgesFrom, rgb,
        [&](TDrawState& mask, std::size_t first, std::size_t last) {
          TMaskQueue lines(mask);
          ForEachDrawnEdge(offsets, ends, first, last, pixelAt, [&](std::size_t, auto p, auto q) {
            lines.Add(p.X, p.Y, q.X, q.Y, bold);
          });
        },
        &box);
    if (drawn) return;
  }
  DrawInParts(state, count, SplitEdgesFrom, [&](TDrawState& part, std::size_t first, std::size_t last) {
    bool background = false;
    TLineQueue lines(part);
    ForEachDrawnEdge(offsets, ends, first, last, pixelAt, [&](std::size_t e, auto p, auto q) {
      const std::array<uint8_t, 4>& c = index.OneColour() ? index.Colour() : index.ColourOf(e);
      const TColour colour = bold ? TColour(255, 0, 0) : TColour(c[0], c[1], c[2]);
      background = background || IsBackground(colour);
      lines.Add(p.X, p.Y, q.X, q.Y, colour, bold);
    });
    return background;
  });
}

void DrawEdges(const TFlatBody& body, TDrawState& state, bool bold) {
  if (!state.Writable) return;
  const std::size_t vertexCount = body.VertexCount();
  if (body.Screen.size() != 2 * vertexCount) return;
  thread_local std::vector<TDrawState::TPoint> scratch;
  scratch.resize(vertexCount);
  TDrawState::TPoint* pixels = scratch.data();
  TPixelBox box;
  for (std::size_t v = 0; v < vertexCount; ++v) {
    TDrawState::TPoint& p = pixels[v];
    if (!ToPixel(body.Screen[2 * v] * state.Zoom, state.SurfaceCentre.X, p.X) ||
        !ToPixel(body.Screen[2 * v + 1] * state.Zoom, state.SurfaceCentre.Y, p.Y))
      p.X = NoPixel;
    else
      box.Add(p.X, p.Y);
  }
  box = LineBox(box, bold);
  const uint32_t* offsets = body.Incidence.Offsets[1].data();
  const uint32_t* ends = body.Incidence.Bounds[1].data();
  const std::size_t count = body.Incidence.Count(1);
  const auto pixelAt = [pixels](uint32_t v) { return pixels[v]; };
  if (count >= SplitEdgesFrom &&
      DrawOneColourInParts(state, count, SplitEdgesFrom, bold ? 0xFF0000u : 0x000000u,
                           [&](TDrawState& mask, std::size_t first, std::size_t last) {
                             TMaskQueue lines(mask);
                             ForEachDrawnEdge(offsets, ends, first, last, pixelAt,
                                              [&](std::size_t, auto a, auto b) { lines.Add(a.X, a.Y, b.X, b.Y, bold); });
                           },
                           &box))
    return;
  const TColour colour = bold ? TColour(255, 0, 0) : TColour(0, 0, 0);
  DrawInParts(state, count, SplitEdgesFrom, [&](TDrawState& part, std::size_t first, std::size_t last) {
    TLineQueue lines(part);
    ForEachDrawnEdge(offsets, ends, first, last, pixelAt,
                     [&](std::size_t, auto a, auto b) { lines.Add(a.X, a.Y, b.X, b.Y, colour, bold); });
    return false;  // Black or red, never the background.
  });
}
