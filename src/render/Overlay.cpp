/*
 * Draws on a locked surface in three ways. It finds a zoom at which a body's projected vertices
 * fit the frame, and draws a body's edges in greys that follow their depth beyond the first two
 * view axes. It also paints a small axes diagram with labels near the bottom-left corner.
 * DrawDepthCuedEdges first numbers and projects every vertex, then walks the edges and asks
 * DepthGrey for each edge's grey. Labels come from a 5 x 7 bitmap font, drawn pixel by pixel
 * through Plot, which drops pixels that fall off the surface.
 */
#include "render/Overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/Body.h"
#include "render/DrawEdges.h"
#include "render/Project.h"

// Returns the smallest room / reach over the four directions, so that every vertex lands inside
// the margin. A body with no vertex off the centre gets 1.0; any other result is clamped to
// MinZoom .. MaxZoom.
double FitZoom(const TObj& body, uint32_t width, uint32_t height) {
  // The pixel of a screen position s is trunc(s * zoom) + centre, with the
  // centre at (width / 2, height / 2) rounded down: the room to the right and
  // below is one pixel less than to the left and above on an even side.
  const double margin = std::floor(FitMargin * std::min(width, height));
  // For width 100 the centre is column 50: the right room is 49 and the left room 50, each less
  // the margin. A negative room counts as zero below.
  const double room[4] = {
      static_cast<double>(width - 1 - width / 2) - margin,   // right
      static_cast<double>(width / 2) - margin,               // left
      static_cast<double>(height - 1 - height / 2) - margin, // below
      static_cast<double>(height / 2) - margin,              // above
  };
  double reach[4] = {};  // The farthest screen position in each direction.
  for (const TElement* v : body.Lists[0]) {
    if (!v || !HasScreenPosition(*v)) continue;
    const double x = v->Screen->X[0], y = v->Screen->X[1];
    reach[0] = std::max(reach[0], x);
    reach[1] = std::max(reach[1], -x);
    reach[2] = std::max(reach[2], y);
    reach[3] = std::max(reach[3], -y);
  }
  double zoom = INFINITY;
  for (int i = 0; i < 4; ++i)
    if (reach[i] > 0) zoom = std::min(zoom, std::max(room[i], 0.0) / reach[i]);
  // No direction had a positive reach, so no ratio was taken.
  if (zoom == INFINITY) return 1.0;
  return std::clamp(zoom, MinZoom, MaxZoom);
}

uint8_t DepthGrey(double t) {
  // t = 0.5 gives lround(0.5 * DepthCueFar); t outside 0 .. 1 is clamped first.
  return static_cast<uint8_t>(std::lround(std::clamp(t, 0.0, 1.0) * DepthCueFar));
}

void DrawDepthCuedEdges(const TObj& body, TDrawState& state) {
  const int d = body.GetDim();
  // Bodies of this dimension draw through DrawEdges with no depth cueing.
  if (d <= 2 || d > MaxDim) {
    DrawEdges(body, state, false);
    return;
  }
  if (!state.Writable) return;
  // Each vertex's depth, by its Number (the drawing numbers the vertices).
  const TElementList& vertices = body.Lists[0];
  std::vector<double> depth(vertices.size(), 0.0);
  double nearest = INFINITY, farthest = -INFINITY;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    TElement* v = vertices[i];
    if (!v) continue;
    // Number is index + 1 so that depthOf can find the depth of an edge's bound without a search.
    v->Number = static_cast<int32_t>(i + 1);
    if (!v->Coords) continue;
    TVector s = *v->Coords;
    s.Count = std::clamp(s.Count, 0, MaxDim);
    for (int k = 0; k < s.Count; ++k) s.X[k] += body.Position[k];
    ApplyMatrix(s, body.View);
    double sum = 0;
    for (int k = 2; k < d; ++k) sum += k < s.Count ? s.X[k] : 0.0;
    // Depth is the mean of view coordinates 2 .. d-1, and a coordinate the vector lacks counts as
    // 0. For d = 4 with z = 1 and w = 3, the depth is 2.
    depth[i] = sum / (d - 2);
    if (std::isfinite(depth[i])) {
      nearest = std::min(nearest, depth[i]);
      farthest = std::max(farthest, depth[i]);
    }
  }
  const double range = farthest - nearest;
  // A bound whose Number does not lead back to itself in the vertex list takes the nearest depth.
  auto depthOf = [&](const TElement* v) {
    const auto index = static_cast<std::size_t>(v->Number) - 1;
    return index < vertices.size() && vertices[index] == v ? depth[index] : nearest;
  };
  for (const TElement* edge : body.Lists[1]) {
    if (!edge || !edge->HasBounds || edge->Bounds.size() < 2) continue;
    const TElement* a = edge->Bounds[0];
    const TElement* b = edge->Bounds[1];
    int32_t x1, y1, x2, y2;
    if (!VertexPixel(state, a, x1, y1) || !VertexPixel(state, b, x2, y2)) continue;
    const double mean = (depthOf(a) + depthOf(b)) / 2;
    // When every finite depth is equal, or none is finite, range is not positive and every edge
    // gets t = 0.
    const double t = range > 0 && std::isfinite(range) ? (mean - nearest) / range : 0.0;
    const uint8_t grey = DepthGrey(t);
    DrawLine(state, x1, y1, x2, y2, grey, grey, grey, false);
  }
}

namespace {

// Rows of 5 pixels, the leftmost in bit 4.
constexpr uint8_t Glyphs[11][7] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
    {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1E},  // b
};
constexpr int GlyphWidth = 5, GlyphHeight = 7, GlyphAdvance = 6;

void Plot(TDrawState& state, int32_t x, int32_t y, uint8_t red, uint8_t green, uint8_t blue) {
  // The test comes before SeekPixel, so labels near a border are clipped pixel by pixel.
  if (x < 0 || y < 0 || static_cast<uint32_t>(x) >= state.Width || static_cast<uint32_t>(y) >= state.Height) return;
  state.SeekPixel(x, y);
  state.PutPixel(red, green, blue);
}

bool InPlane(const int (&plane)[2], int axis) { return plane[0] != plane[1] && (plane[0] == axis || plane[1] == axis); }

}  // namespace

void DrawLabel(TDrawState& state, int32_t x, int32_t y, const char* text, uint8_t red, uint8_t green,
               uint8_t blue) {
  if (!state.Writable) return;
  // x advances even for a character with no glyph, which leaves a gap.
  for (; *text; ++text, x += GlyphAdvance) {
    const char c = *text;
    const int glyph = c == 'b' ? 10 : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (glyph < 0) continue;
    for (int row = 0; row < GlyphHeight; ++row)
      for (int column = 0; column < GlyphWidth; ++column)
        if (Glyphs[glyph][row] >> (GlyphWidth - 1 - column) & 1) Plot(state, x + column, y + row, red, green, blue);
  }
}

void DrawAxesOverlay(TDrawState& state, const TAxesPicture& picture) {
  if (!state.Writable || state.Width < AxesMinimumSide || state.Height < AxesMinimumSide) return;
  const int d = std::clamp(picture.Turn.Dim, 0, MaxDim);
  // Room for a label beyond the longest line on every side.
  const int32_t room = AxesRadius + 2 + GlyphAdvance * 2 + 2;
  const int32_t cx = room;
  const int32_t cy = static_cast<int32_t>(state.Height) - 1 - room;
  for (int i = 0; i < d; ++i) {
    const double dx = picture.Turn.M[i][0];
    const double dy = d > 1 ? picture.Turn.M[i][1] : 0.0;
    // Each axis ends at the first two entries of its row of Turn, scaled by AxesRadius. A
    // one-dimensional turn has no second entry and draws flat.
    const int32_t ex = cx + static_cast<int32_t>(std::lround(dx * AxesRadius));
    const int32_t ey = cy + static_cast<int32_t>(std::lround(dy * AxesRadius));
    const bool horizontal = InPlane(picture.Horizontal, i);
    const bool vertical = InPlane(picture.Vertical, i);
    uint8_t r = 128, g = 128, b = 128;
    if (horizontal && vertical) r = 160, g = 0, b = 160;
    else if (horizontal) r = 0, g = 0, b = 255;
    else if (vertical) r = 0, g = 150, b = 0;
    DrawLine(state, cx, cy, ex, ey, r, g, b, false);
    // The label's centre a little beyond the end, along the same direction
    // (below and to the right of the centre when the axis points at the eye).
    const double length = std::hypot(dx, dy);
    const double ux = length > 1e-9 ? dx / length : 0.7, uy = length > 1e-9 ? dy / length : 0.7;
    const std::string text = "b" + std::to_string(i);
    const int32_t width = static_cast<int32_t>(text.size()) * GlyphAdvance - 1;
    // For "b3" the width is 11. An axis ending at (50, 100) and pointing right (ux 1, uy 0) puts
    // the label at lx = 50 + lround(8.5) - 5 = 54 and ly = 100 - 3 = 97, so its left edge lies 4
    // pixels beyond the end.
    const int32_t lx = ex + static_cast<int32_t>(std::lround(ux * (width / 2.0 + 3))) - width / 2;
    const int32_t ly = ey + static_cast<int32_t>(std::lround(uy * (GlyphHeight / 2.0 + 3))) - GlyphHeight / 2;
    DrawLabel(state, lx, ly, text.c_str(), r, g, b);
  }
}
