// The filled faces: a table of the faces as they are on the screen, then the
// table drawn in bands of rows.
#include "render/DrawFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"
#include "render/DrawEdges.h"
#include "render/FillPolygon.h"
#include "render/Projection.h"
#include "render/Workers.h"

namespace {

// Where a vertex lies this frame: its pixel (the one its edges are drawn
// from), its depth and its image in three coordinates.
struct TFaceVertex {
  bool Placed = false;
  int32_t X = 0;
  int32_t Y = 0;
  double Depth = 0;
  double Image[3] = {};
};

// A face ready to be drawn: its edges in the edge table, the rows it may
// cover, its depth across the screen (A x + B y + C at pixel (x, y)), its mean
// depth and its colour, shaded.
struct TFaceRecord {
  std::size_t FirstEdge = 0;
  std::size_t EdgeCount = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
  double A = 0, B = 0, C = 0;
  double Depth = 0;
  uint8_t Red = 0, Green = 0, Blue = 0;
};

struct TFaceTable {
  std::vector<TFaceVertex> Vertices;
  std::vector<TFillEdge> Edges;
  std::vector<TFaceRecord> Faces;
};

// The table is kept from frame to frame, so that a drawing allocates nothing
// once it has met its largest body.
TFaceTable& Scratch() {
  thread_local TFaceTable table;
  return table;
}

// The pixel of a screen coordinate as the edges take it (render/DrawEdges.h:
// VertexPixel): clamped to ScreenLimit, truncated, around the centre.
bool ScreenPixel(double screen, int32_t centre, int32_t& pixel) {
  if (!(std::fabs(screen) <= ScreenLimit)) {
    if (!std::isfinite(screen)) return false;
    screen = screen < 0 ? -ScreenLimit : ScreenLimit;
  }
  pixel = static_cast<int32_t>(screen) + centre;
  return true;
}

// The depth of an image's third coordinate z (see the header).
double DepthOf(double z, bool orthographic) {
  return orthographic ? z : 1.0 - EyeDistance / (z + EyeDistance);
}

// Fills the vertex table from the screen positions (two per vertex, NaN where
// there is none) and the images of three coordinates.
void PlaceVertices(const TDrawState& state, const double* screen, std::size_t count,
                   const std::vector<double>& images, bool orthographic, std::vector<TFaceVertex>& vertices) {
  vertices.assign(count, TFaceVertex{});
  // A body of no dimension (a section down to a point) has no images: its
  // vertices stay unplaced, and it has no faces to draw.
  if (images.size() < 3 * count) return;
  for (std::size_t i = 0; i < count; ++i) {
    TFaceVertex& v = vertices[i];
    const double sx = screen[2 * i] * state.Zoom;
    const double sy = screen[2 * i + 1] * state.Zoom;
    const double* image = &images[3 * i];
    if (!ScreenPixel(sx, state.SurfaceCentre.X, v.X) || !ScreenPixel(sy, state.SurfaceCentre.Y, v.Y)) continue;
    if (!std::isfinite(image[0]) || !std::isfinite(image[1]) || !std::isfinite(image[2])) continue;
    v.Depth = DepthOf(image[2], orthographic);
    if (!std::isfinite(v.Depth)) continue;
    std::copy_n(image, 3, v.Image);
    v.Placed = true;
  }
}

// Completes the record of a face whose edges join the vertices ends[0] and
// ends[1], ends[2] and ends[3], ...: its shade, rows, mean depth and depth
// across the screen. False when it cannot be drawn (no area in three
// coordinates, or wholly off the surface).
bool FinishFace(TFaceTable& table, const TDrawState& state, const uint32_t* ends, std::size_t endCount,
                TFaceRecord& face) {
  const std::vector<TFaceVertex>& vertices = table.Vertices;
  // The normal: the cross product of two sides of the triangle of three
  // corners that spans the face as widely as its vertices allow (any vertex,
  // the one farthest from it, and the one farthest from the line of those
  // two), in three coordinates.
  const TFaceVertex& p0 = vertices[ends[0]];
  auto difference = [](const TFaceVertex& a, const TFaceVertex& b, double (&d)[3]) {
    for (int k = 0; k < 3; ++k) d[k] = a.Image[k] - b.Image[k];
  };
  std::size_t far = 0;
  double farthest = -1;
  for (std::size_t i = 0; i < endCount; ++i) {
    double d[3];
    difference(vertices[ends[i]], p0, d);
    const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (length > farthest) {
      farthest = length;
      far = i;
    }
  }
  const TFaceVertex& p1 = vertices[ends[far]];
  double u[3];
  difference(p1, p0, u);
  double normal[3] = {};
  double widest = 0;
  for (std::size_t i = 0; i < endCount; ++i) {
    double w[3];
    difference(vertices[ends[i]], p0, w);
    const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    const double area = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    if (area > widest) {
      widest = area;
      std::copy_n(n, 3, normal);
    }
  }
  if (!(widest > 0)) return false;

  const double shade = FaceShade(normal[0], normal[1], normal[2]);
  face.Red = static_cast<uint8_t>(std::lround(face.Red * shade));
  face.Green = static_cast<uint8_t>(std::lround(face.Green * shade));
  face.Blue = static_cast<uint8_t>(std::lround(face.Blue * shade));

  int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
  double depth = 0;
  for (std::size_t i = 0; i < endCount; ++i) {
    const TFaceVertex& v = vertices[ends[i]];
    left = std::min(left, v.X);
    right = std::max(right, v.X);
    top = std::min(top, v.Y);
    bottom = std::max(bottom, v.Y);
    depth += v.Depth;
  }
  if (right < 0 || bottom < 0 || left >= static_cast<int64_t>(state.Width) ||
      top >= static_cast<int64_t>(state.Height))
    return false;
  face.Top = top;
  face.Bottom = bottom;
  face.Depth = depth / static_cast<double>(endCount);

  // The depth across the screen: the plane through three corners as wide
  // apart on the screen as the face's pixels allow, in the very pixels that
  // the polygon is filled from, so that two faces that share an edge meet
  // exactly along it (the nearer one wins on either side of a silhouette). A
  // face seen edge-on covers (almost) no pixels and takes its mean depth.
  const TFaceVertex& q0 = vertices[ends[0]];
  const TFaceVertex* q1 = &q0;
  double span = 0;
  for (std::size_t i = 0; i < endCount; ++i) {
    const TFaceVertex& v = vertices[ends[i]];
    const double dx = double(v.X) - q0.X, dy = double(v.Y) - q0.Y;
    if (dx * dx + dy * dy > span) {
      span = dx * dx + dy * dy;
      q1 = &v;
    }
  }
  const double x1 = double(q1->X) - q0.X, y1 = double(q1->Y) - q0.Y, d1 = q1->Depth - q0.Depth;
  double x2 = 0, y2 = 0, d2 = 0, det = 0;
  for (std::size_t i = 0; i < endCount; ++i) {
    const TFaceVertex& v = vertices[ends[i]];
    const double x = double(v.X) - q0.X, y = double(v.Y) - q0.Y;
    const double area = x1 * y - x * y1;
    if (std::fabs(area) > std::fabs(det)) {
      det = area;
      x2 = x;
      y2 = y;
      d2 = v.Depth - q0.Depth;
    }
  }
  if (det != 0) {
    face.A = (d1 * y2 - d2 * y1) / det;
    face.B = (x1 * d2 - x2 * d1) / det;
    face.C = q0.Depth - face.A * q0.X - face.B * q0.Y;
  } else {
    face.A = face.B = 0;
    face.C = face.Depth;
  }
  return true;
}

// Colours by class: the colour of each class, and whether it is hidden, by
// its place; keys below Direct looked up in an array.
class TClassColours {
public:
  TClassColours(const TFaceClasses& classes, std::span<const uint32_t> hidden) : Classes(classes) {
    Places.fill(-1);
    for (std::size_t i = 0; i < classes.List.size(); ++i)
      if (classes.List[i].Key < Direct) Places[classes.List[i].Key] = static_cast<int>(i);
    Hidden.assign(classes.List.size(), false);
    for (const uint32_t key : hidden) {
      const int place = classes.IndexOf(key);
      if (place >= 0) Hidden[static_cast<std::size_t>(place)] = true;
    }
  }

  // The colour of the class of key into face; false when it is hidden.
  bool Colour(uint32_t key, TFaceRecord& face) const {
    const int place = key < Direct ? Places[key] : Classes.IndexOf(key);
    if (place < 0 || Hidden[static_cast<std::size_t>(place)]) return false;
    const TFaceClass& c = Classes.List[static_cast<std::size_t>(place)];
    face.Red = c.Red;
    face.Green = c.Green;
    face.Blue = c.Blue;
    return true;
  }

private:
  static constexpr uint32_t Direct = 256;
  const TFaceClasses& Classes;
  std::array<int, Direct> Places;
  std::vector<bool> Hidden;
};

// Adds the face whose edges join the vertices ends[0], ends[1]; ends[2],
// ends[3]; ... (vertex indices) to the table, in the colour already in face;
// nothing when a vertex has no position or the face cannot be drawn.
void AddFace(TFaceTable& table, const TDrawState& state, const std::vector<uint32_t>& ends, TFaceRecord face) {
  if (ends.size() < 6) return;
  for (const uint32_t end : ends)
    if (!table.Vertices[end].Placed) return;
  face.FirstEdge = table.Edges.size();
  face.EdgeCount = ends.size() / 2;
  if (!FinishFace(table, state, ends.data(), ends.size(), face)) return;
  for (std::size_t i = 0; i < ends.size(); i += 2) {
    const TFaceVertex& a = table.Vertices[ends[i]];
    const TFaceVertex& b = table.Vertices[ends[i + 1]];
    table.Edges.push_back({{a.X, a.Y}, {b.X, b.Y}});
  }
  table.Faces.push_back(face);
}

// The colour of a face of key, or false when it is not drawn.
bool FaceColour(const TFaceFill& fill, const TClassColours* colours, uint32_t key, TFaceRecord& face) {
  if (fill.OneColour) {
    face.Red = fill.Red;
    face.Green = fill.Green;
    face.Blue = fill.Blue;
    return true;
  }
  return colours && colours->Colour(key, face);
}

// The faces of a body object into the table.
void TableOf(const TObj& body, const TProjectionMap& map, const TDrawState& state, const TFaceFill& fill,
             const TClassColours* colours, bool byOrbit, TFaceTable& table) {
  const TElementList& vertices = body.Lists[0];
  std::vector<double> screen(2 * vertices.size(), std::numeric_limits<double>::quiet_NaN());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    TElement* v = vertices[i];
    if (!v) continue;
    v->Number = static_cast<int32_t>(i + 1);
    if (v->Screen && v->Screen->Count >= 2) {
      screen[2 * i] = v->Screen->X[0];
      screen[2 * i + 1] = v->Screen->X[1];
    }
  }
  std::vector<double> images;
  VertexImagesAs(body, 3, map, images);
  PlaceVertices(state, screen.data(), vertices.size(), images, map.Kind == TProjection::Orthographic,
                table.Vertices);
  auto indexOf = [&](const TElement* v, uint32_t& index) {
    if (!v) return false;
    const auto i = static_cast<std::size_t>(v->Number) - 1;
    if (i >= vertices.size() || vertices[i] != v) return false;
    index = static_cast<uint32_t>(i);
    return true;
  };
  std::vector<uint32_t> ends;
  for (const TElement* f : body.Lists[2]) {
    if (!f || !f->HasBounds) continue;
    TFaceRecord face;
    if (!FaceColour(fill, colours, FaceKey(*f, byOrbit), face)) continue;
    ends.clear();
    bool sound = true;
    for (const TElement* e : f->Bounds) {
      uint32_t a, b;
      sound = e && e->HasBounds && e->Bounds.size() >= 2 && indexOf(e->Bounds[0], a) && indexOf(e->Bounds[1], b);
      if (!sound) break;
      ends.push_back(a);
      ends.push_back(b);
    }
    if (sound) AddFace(table, state, ends, face);
  }
}

// The faces of a body in flat form into the table.
void TableOf(const TFlatBody& body, const TProjectionMap& map, const TDrawState& state, const TFaceFill& fill,
             const TClassColours* colours, TFaceTable& table) {
  const std::size_t count = body.VertexCount();
  if (body.Screen.size() != 2 * count) return;
  std::vector<double> images;
  FlatVertexImagesAs(body, 3, map, images);
  PlaceVertices(state, body.Screen.data(), count, images, map.Kind == TProjection::Orthographic, table.Vertices);
  const std::vector<uint32_t>& faceOffsets = body.Incidence.Offsets[2];
  const std::vector<uint32_t>& faceEdges = body.Incidence.Bounds[2];
  const std::vector<uint32_t>& edgeOffsets = body.Incidence.Offsets[1];
  const std::vector<uint32_t>& edgeEnds = body.Incidence.Bounds[1];
  std::vector<uint32_t> ends;
  for (std::size_t f = 0; f < body.Incidence.Count(2); ++f) {
    TFaceRecord face;
    if (!FaceColour(fill, colours, faceOffsets[f + 1] - faceOffsets[f], face)) continue;
    ends.clear();
    bool sound = true;
    for (uint32_t i = faceOffsets[f]; i < faceOffsets[f + 1] && sound; ++i) {
      const uint32_t e = faceEdges[i];
      sound = edgeOffsets[e + 1] - edgeOffsets[e] >= 2;
      if (!sound) break;
      ends.push_back(edgeEnds[edgeOffsets[e]]);
      ends.push_back(edgeEnds[edgeOffsets[e] + 1]);
    }
    if (sound) AddFace(table, state, ends, face);
  }
}

// A translucent face's blend, byte by byte: dst = (dst * Keep + Add) >> 8
// with the weights of each byte's channel, repeated over Period bytes (a whole
// number of pixels of 3 or 4 bytes), so that a run of pixels blends as a
// plain loop over bytes in 16-bit arithmetic that the compiler vectorises. A
// fourth byte keeps its value (weight 256, nothing added).
struct TBlend {
  static constexpr std::size_t Period = 48;
  alignas(16) uint16_t Keep[Period];
  alignas(16) uint16_t Add[Period];

  // Whether the blend serves pixels of the given size.
  static bool Serves(std::ptrdiff_t bytes) { return bytes >= 3 && Period % static_cast<std::size_t>(bytes) == 0; }

  TBlend(const TFaceRecord& face, std::ptrdiff_t bytes) {
    // dst + (src - dst) * opacity, rounded: the same in every band.
    const uint16_t channel[3] = {static_cast<uint16_t>(face.Blue * FaceOpacity + 128),
                                 static_cast<uint16_t>(face.Green * FaceOpacity + 128),
                                 static_cast<uint16_t>(face.Red * FaceOpacity + 128)};
    std::ptrdiff_t c = 0;
    for (std::size_t k = 0; k < Period; ++k) {
      Keep[k] = c < 3 ? 256 - FaceOpacity : 256;
      Add[k] = c < 3 ? channel[c] : 0;
      if (++c == bytes) c = 0;
    }
  }

  // Blends the n bytes from p, which begin a pixel: in blocks of 16 bytes
  // (the runs of most faces are short), the pattern's place moving on by 16
  // each time, then the rest.
  void Run(uint8_t* p, std::size_t n) const {
    std::size_t i = 0;
    std::size_t at = 0;
    for (; i + Block <= n; i += Block) {
      BlendBlock<TBytes, TWords>(p + i, Keep + at, Add + at);
      at = at + Block == Period ? 0 : at + Block;
    }
    // Then a half block (at is a multiple of 16: the pattern goes on past
    // it), then byte by byte.
    if (i + Block / 2 <= n) {
      BlendBlock<THalfBytes, THalfWords>(p + i, Keep + at, Add + at);
      i += Block / 2;
      at += Block / 2;
    }
    for (std::size_t k = 0; i + k < n; ++k)
      p[i + k] = static_cast<uint8_t>(static_cast<uint16_t>(p[i + k] * Keep[at + k] + Add[at + k]) >> 8);
  }

private:
  // One block of bytes as vectors of the compiler (GCC and Clang): the bytes
  // may lie anywhere, the weights too as far as a plain loop could tell, and
  // such a loop would stay scalar.
  template <class TByteVector, class TWordVector>
  static void BlendBlock(uint8_t* p, const uint16_t* keep, const uint16_t* add) {
    TByteVector bytes;
    TWordVector keeps, adds;
    std::memcpy(&bytes, p, sizeof bytes);
    std::memcpy(&keeps, keep, sizeof keeps);
    std::memcpy(&adds, add, sizeof adds);
    const TWordVector blended = (__builtin_convertvector(bytes, TWordVector) * keeps + adds) >> 8;
    bytes = __builtin_convertvector(blended, TByteVector);
    std::memcpy(p, &bytes, sizeof bytes);
  }

  static constexpr std::size_t Block = 16;
  using TBytes = uint8_t __attribute__((vector_size(Block)));
  using TWords = uint16_t __attribute__((vector_size(2 * Block)));
  using THalfBytes = uint8_t __attribute__((vector_size(Block / 2)));
  using THalfWords = uint16_t __attribute__((vector_size(Block)));
};

// A bound below every depth that the opaque fill computes along a run of n
// pixels from depth d0 in steps of a (each step a rounded addition): the
// smaller end of the exact line, less the rounding that n additions can
// gather (each at most half a unit in the last place of the largest value on
// the way), generously. NaN when d0 or a is not finite.
double LowestDepth(double d0, double a, int32_t n) {
  const double d1 = d0 + a * (n - 1);
  const double largest = std::max(std::fabs(d0), std::fabs(d1));
  const double error = (largest + std::fabs(a)) * (n + 2) * 0x1p-50;
  return std::min(d0, d1) - error;
}

// The rows first .. last - 1 of the faces in the given order.
void DrawBand(const TDrawState& state, const TFaceTable& table, const std::vector<uint32_t>& order, TFaces mode,
              float* depths, int32_t first, int32_t last) {
  const auto width = static_cast<int32_t>(state.Width);
  const std::ptrdiff_t bytes = state.BytesPerPixel;
  if (mode == TFaces::Opaque)
    std::fill(depths + std::size_t(first) * std::size_t(width), depths + std::size_t(last) * std::size_t(width),
              std::numeric_limits<float>::infinity());
  for (const uint32_t index : order) {
    const TFaceRecord& face = table.Faces[index];
    if (face.Bottom < first || face.Top >= last) continue;
    const TFillEdge* edges = table.Edges.data() + face.FirstEdge;
    if (mode == TFaces::Opaque) {
      FillPolygon(edges, face.EdgeCount, width, first, last, [&](int32_t y, int32_t x0, int32_t x1) {
        float* z = depths + std::size_t(y) * std::size_t(width);
        double depth = face.A * x0 + face.B * y + face.C;
        // A run hidden whole behind nearer faces (the most, drawn nearest
        // first) is passed over after a look at its depths alone, which
        // costs far less than stepping its depth pixel by pixel.
        const auto lowest = static_cast<float>(LowestDepth(depth, face.A, x1 - x0));
        bool hidden = true;
        for (int32_t x = x0; x < x1; ++x) hidden &= z[x] <= lowest;
        if (hidden) return;
        uint8_t* p = state.Pixels + y * state.Pitch + x0 * bytes;
        for (int32_t x = x0; x < x1; ++x, p += bytes, depth += face.A) {
          const auto d = static_cast<float>(depth);
          if (!(d < z[x])) continue;
          z[x] = d;
          p[0] = face.Blue;
          p[1] = face.Green;
          p[2] = face.Red;
        }
      });
    } else if (TBlend::Serves(bytes)) {
      const TBlend blend(face, bytes);
      FillPolygon(edges, face.EdgeCount, width, first, last, [&](int32_t y, int32_t x0, int32_t x1) {
        blend.Run(state.Pixels + y * state.Pitch + x0 * bytes, std::size_t(x1 - x0) * std::size_t(bytes));
      });
    } else {
      constexpr int Keep = 256 - FaceOpacity;
      const int blue = face.Blue * FaceOpacity + 128;
      const int green = face.Green * FaceOpacity + 128;
      const int red = face.Red * FaceOpacity + 128;
      FillPolygon(edges, face.EdgeCount, width, first, last, [&](int32_t y, int32_t x0, int32_t x1) {
        uint8_t* p = state.Pixels + y * state.Pitch + x0 * bytes;
        for (int32_t x = x0; x < x1; ++x, p += bytes) {
          p[0] = static_cast<uint8_t>((p[0] * Keep + blue) >> 8);
          p[1] = static_cast<uint8_t>((p[1] * Keep + green) >> 8);
          p[2] = static_cast<uint8_t>((p[2] * Keep + red) >> 8);
        }
      });
    }
  }
}

// Below this many faces a frame's faces are drawn on the calling thread.
constexpr std::size_t SplitFacesFrom = 64;

}  // namespace

double FaceShade(double nx, double ny, double nz) {
  const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  const double light =
      std::sqrt(FaceLight[0] * FaceLight[0] + FaceLight[1] * FaceLight[1] + FaceLight[2] * FaceLight[2]);
  if (!(length > 0)) return FaceAmbient;
  const double cosine = std::fabs(nx * FaceLight[0] + ny * FaceLight[1] + nz * FaceLight[2]) / (length * light);
  return FaceAmbient + (1.0 - FaceAmbient) * std::min(cosine, 1.0);
}

TFaceClasses DrawFaces(TDrawState& state, const TFrameBody& body, const TFaceFill& fill) {
  TFaceClasses classes;
  if (!fill.OneColour && body.Flat) classes = FaceClassesOf(*body.Flat);
  if (!fill.OneColour && body.Object) classes = FaceClassesOf(*body.Object);
  if (fill.Mode == TFaces::Off || !state.Writable || !(body.Flat || body.Object)) return classes;
  const TClassColours colours(classes, fill.Hidden);
  TFaceTable& table = Scratch();
  table.Vertices.clear();
  table.Edges.clear();
  table.Faces.clear();
  if (body.Flat)
    TableOf(*body.Flat, body.Map, state, fill, &colours, table);
  else if (body.Object->GetDim() >= 2)
    TableOf(*body.Object, body.Map, state, fill, &colours, classes.ByOrbit, table);
  if (table.Faces.empty()) return classes;

  // Translucent faces from the farthest to the nearest; opaque ones from the
  // nearest, so that the depth test turns most hidden pixels away before
  // they are written.
  std::vector<uint32_t> order(table.Faces.size());
  std::iota(order.begin(), order.end(), 0u);
  const bool farFirst = fill.Mode == TFaces::Translucent;
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return farFirst ? table.Faces[a].Depth > table.Faces[b].Depth : table.Faces[a].Depth < table.Faces[b].Depth;
  });
  // The caller's buffer, which the bands share by this reference (a
  // thread_local named in the bands would be each helper's own).
  thread_local std::vector<float> depthBuffer;
  std::vector<float>& depths = depthBuffer;
  if (fill.Mode == TFaces::Opaque) depths.resize(std::size_t{state.Width} * state.Height);
  TWorkers& workers = TWorkers::Shared();
  // More bands than threads, so that the threads share the rows where the
  // faces crowd (the middle of the picture) rather than one of them taking
  // them all.
  const std::size_t threads = workers.Threads();
  const std::size_t bands =
      table.Faces.size() < SplitFacesFrom || threads == 1 ? 1 : std::min<std::size_t>(4 * threads, state.Height);
  const auto height = static_cast<int64_t>(state.Height);
  workers.Split(bands, [&](std::size_t band) {
    const auto first = static_cast<int32_t>(height * static_cast<int64_t>(band) / static_cast<int64_t>(bands));
    const auto last = static_cast<int32_t>(height * static_cast<int64_t>(band + 1) / static_cast<int64_t>(bands));
    DrawBand(state, table, order, fill.Mode, depths.data(), first, last);
  });
  return classes;
}
