// The walk over a body's edges: each vertex converted to a pixel once, each
// edge drawn from its ends' pixels (render/LineSteps.h).
#include "render/DrawEdges.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"
#include "render/LineSteps.h"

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

class TVertexPixels {
public:
  TVertexPixels(const TDrawState& state, const TElementList& vertices) : State(state), Vertices(vertices) {
    Scratch().resize(vertices.size());
    Pixels = Scratch().data();
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (i + 2 * Ahead < count) __builtin_prefetch(vertices[i + 2 * Ahead]);
      if (i + Ahead < count && vertices[i + Ahead]) __builtin_prefetch(vertices[i + Ahead]->Screen.get());
      TElement* v = vertices[i];
      TDrawState::TPoint& p = Pixels[i];
      if (v) v->Number = static_cast<int32_t>(i + 1);
      if (!EndPixel(state, v, p.X, p.Y)) p.X = NoPixel;
    }
  }

  bool PixelOf(const TElement* vertex, int32_t& x, int32_t& y) const {
    if (!vertex) return false;
    const auto index = static_cast<std::size_t>(vertex->Number) - 1;
    if (index >= Vertices.size() || Vertices[index] != vertex) return EndPixel(State, vertex, x, y);
    x = Pixels[index].X;
    y = Pixels[index].Y;
    return x != NoPixel;
  }

private:
  // Kept from pass to pass, so that a drawing allocates nothing once it has
  // met its largest body.
  static std::vector<TDrawState::TPoint>& Scratch() {
    thread_local std::vector<TDrawState::TPoint> scratch;
    return scratch;
  }

  const TDrawState& State;
  const TElementList& Vertices;
  TDrawState::TPoint* Pixels;
};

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
  const std::size_t count = edges.size();
  TLineQueue lines(state);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 3 * Ahead < count) __builtin_prefetch(edges[i + 3 * Ahead]);
    if (i + 2 * Ahead < count && edges[i + 2 * Ahead]) __builtin_prefetch(edges[i + 2 * Ahead]->Bounds.data());
    if (i + Ahead < count && edges[i + Ahead]) {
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
    lines.Add(x1, y1, x2, y2, colour, bold);
  }
}

void DrawEdges(const TFlatBody& body, TDrawState& state, bool bold) {
  if (!state.Writable) return;
  const std::size_t vertexCount = body.VertexCount();
  if (body.Screen.size() != 2 * vertexCount) return;
  thread_local std::vector<TDrawState::TPoint> scratch;
  scratch.resize(vertexCount);
  TDrawState::TPoint* pixels = scratch.data();
  for (std::size_t v = 0; v < vertexCount; ++v) {
    TDrawState::TPoint& p = pixels[v];
    if (!ToPixel(body.Screen[2 * v] * state.Zoom, state.SurfaceCentre.X, p.X) ||
        !ToPixel(body.Screen[2 * v + 1] * state.Zoom, state.SurfaceCentre.Y, p.Y))
      p.X = NoPixel;
  }
  const std::vector<uint32_t>& offsets = body.Incidence.Offsets[1];
  const std::vector<uint32_t>& ends = body.Incidence.Bounds[1];
  const std::size_t count = body.Incidence.Count(1);
  const TColour colour = bold ? TColour(255, 0, 0) : TColour(0, 0, 0);
  TLineQueue lines(state);
  for (std::size_t e = 0; e < count; ++e) {
    const uint32_t first = offsets[e];
    if (offsets[e + 1] - first < 2) continue;
    const TDrawState::TPoint a = pixels[ends[first]];
    const TDrawState::TPoint b = pixels[ends[first + 1]];
    if (a.X == NoPixel || b.X == NoPixel) continue;
    lines.Add(a.X, a.Y, b.X, b.Y, colour, bold);
  }
}
