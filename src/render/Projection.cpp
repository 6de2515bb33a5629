#include "render/Projection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "render/Project.h"
#include "render/Workers.h"

namespace {

// A stereographic pole this much beyond the farthest vertex, so that no
// vertex lies on it.
constexpr double PoleMargin = 1.0 / 64;
// Below this many vertices the images are worked out on the calling thread.
constexpr std::size_t SplitImagesFrom = 8192;

// The points of one frame: every vertex moved by position, through view, with
// `count` coordinates, side by side; NaN rows for vertices without coordinates.
struct TPoints {
  int Count = 0;
  std::vector<double> X;

  std::size_t Size() const { return Count == 0 ? 0 : X.size() / static_cast<std::size_t>(Count); }
  double* Row(std::size_t i) { return X.data() + i * static_cast<std::size_t>(Count); }
  const double* Row(std::size_t i) const { return X.data() + i * static_cast<std::size_t>(Count); }
};

// Fills points with the body's vertices moved by Position, through View,
// shared among the drawing's threads.
void ViewPoints(const TObj& body, TPoints& points) {
  const TElementList& vertices = body.Lists[0];
  points.Count = std::clamp(body.GetDim(), 0, MaxDim);
  points.X.assign(vertices.size() * static_cast<std::size_t>(points.Count), std::numeric_limits<double>::quiet_NaN());
  TWorkers& workers = TWorkers::Shared();
  const std::size_t count = vertices.size();
  const std::size_t parts = count < SplitImagesFrom ? 1 : 2 * workers.Threads();
  workers.Split(parts, [&](std::size_t part) {
    for (std::size_t i = count * part / parts; i < count * (part + 1) / parts; ++i) {
      const TElement* v = vertices[i];
      if (!v || !v->Coords) continue;
      TVector s = *v->Coords;
      s.Count = std::clamp(s.Count, 0, MaxDim);
      for (int a = 0; a < s.Count; ++a) s.X[a] += body.Position[a];
      ApplyMatrix(s, body.View);
      for (int a = s.Count; a < points.Count; ++a) s.X[a] = 0.0;
      std::copy_n(s.X, points.Count, points.Row(i));
    }
  });
}

// The frame of a body without usable facets: the eye on the last axis, a
// twentieth of the depth before the nearest point, looking at the hyperplane
// through that point squarely. A body without depth keeps its places.
TSchlegelFrame AxisFrame(const TPoints& points) {
  const int last = points.Count - 1;
  double low = INFINITY, high = -INFINITY;
  for (std::size_t i = 0; i < points.Size(); ++i) {
    const double x = points.Row(i)[last];
    if (std::isfinite(x)) {
      low = std::min(low, x);
      high = std::max(high, x);
    }
  }
  TSchlegelFrame frame;
  frame.Dim = points.Count;
  frame.Normal[last] = -1;
  if (low <= high) {
    frame.Centre[last] = low;
    const double margin = (high - low) * SchlegelMargin;
    if (margin > 0) frame.Distance = margin;
  }
  return frame;
}

// The frame that the map draws the points with: its own, one found for a
// Schlegel diagram (from the body's facets where it has them), or none.
std::shared_ptr<const TSchlegelFrame> FrameFor(const TObj* body, const TPoints& points, int keep,
                                               const TProjectionMap& map, TFacetPlanes* facets) {
  if (map.Frame) return map.Frame;
  if (map.Kind != TProjection::Schlegel || points.Count <= keep) return nullptr;
  if (body) {
    TFacetPlanes own;
    std::optional<TSchlegelFrame> found = (facets ? *facets : own).Frame(*body, points.X.data(), points.Count);
    if (found) return std::make_shared<const TSchlegelFrame>(*found);
  }
  return std::make_shared<const TSchlegelFrame>(AxisFrame(points));
}

// The reduction of the other kinds: the last axis first by the kind's own
// rule (a Schlegel diagram's by its frame), then the perspective on
// (Orthographic drops all of them).
class TReducer {
public:
  TReducer(const TPoints& points, int keep, TProjection kind, const TSchlegelFrame* frame)
      : Count(points.Count), Keep(keep), Kind(kind) {
    if (frame && frame->Dim > keep && points.Count <= frame->Dim) Frame = frame;
    if (kind != TProjection::Stereographic || points.Count - 1 < keep) return;
    double radius = 0;
    for (std::size_t i = 0; i < points.Size(); ++i) {
      const double* p = points.Row(i);
      double norm = 0;
      for (int a = 0; a < points.Count; ++a) norm += p[a] * p[a];
      if (std::isfinite(norm)) radius = std::max(radius, std::sqrt(norm));
    }
    Pole = radius * (1 + PoleMargin);
  }

  // Whether a frame draws the points.
  bool Framed() const { return Frame != nullptr; }

  // s becomes the image of the point p.
  void Reduce(const double* p, TVector& s) const {
    if (Frame) {
      double x[MaxDim] = {};
      std::copy_n(p, Count, x);
      Frame->Map(x, s.X);
      s.Count = Frame->Dim - 1;
      PerspectiveDrop(s, Keep);
      return;
    }
    s.Count = std::max(Count, Keep);
    std::copy_n(p, Count, s.X);
    for (int a = Count; a < Keep; ++a) s.X[a] = 0.0;
    if (Count > Keep && Kind == TProjection::Perspective) {
      PerspectiveDrop(s, Keep);
    } else if (Count > Keep && Kind == TProjection::Stereographic) {
      const int last = Count - 1;
      const double factor = Pole > 0 ? Pole / (Pole + s.X[last]) : 1.0;
      for (int a = 0; a < last; ++a) s.X[a] *= factor;
      s.Count = last;
      PerspectiveDrop(s, Keep);
    }
    s.Count = Keep;
  }

private:
  int Count;
  int Keep;
  TProjection Kind;
  const TSchlegelFrame* Frame = nullptr;
  double Pole = 0;
};

TProjectionMap SectionMap(const TProjectionMap& map, const std::shared_ptr<const TSchlegelFrame>& frame) {
  // The sections of a Schlegel diagram go through its frame; a section seen
  // orthographically stays orthographic; the other kinds leave the
  // hyperplane of the sections as the perspective does.
  if (frame) return {TProjection::Perspective, frame};
  if (map.Kind == TProjection::Orthographic) return map;
  return {};
}

void MarkWithoutPosition(TVector& s, int keep) {
  s.Count = keep;
  for (int a = 0; a < keep; ++a) s.X[a] = std::numeric_limits<double>::quiet_NaN();
}

bool Finite(const TVector& s, int keep) {
  for (int a = 0; a < keep; ++a)
    if (!std::isfinite(s.X[a])) return false;
  return true;
}

}  // namespace

std::optional<TProjection> ProjectionNamed(std::string_view name) {
  for (TProjection p : {TProjection::Perspective, TProjection::Orthographic, TProjection::Stereographic,
                        TProjection::Schlegel})
    if (name == ProjectionName(p)) return p;
  return std::nullopt;
}

bool SameMap(const TProjectionMap& a, const TProjectionMap& b) {
  return a.Kind == b.Kind && (a.Frame == b.Frame || (a.Frame && b.Frame && *a.Frame == *b.Frame));
}

const char* ProjectionName(TProjection projection) {
  switch (projection) {
    case TProjection::Orthographic: return "orthographic";
    case TProjection::Stereographic: return "stereographic";
    case TProjection::Schlegel: return "schlegel";
    case TProjection::Perspective: break;
  }
  return "perspective";
}

TProjectionMap ProjectAs(TObj& body, int keep, const TProjectionMap& map, TFacetPlanes* facets) {
  keep = std::clamp(keep, 0, MaxDim);
  if (map.IsPlainPerspective()) {
    // The designed chain, untouched.
    Project(body, keep);
    return map;
  }
  const TElementList& vertices = body.Lists[0];
  TPoints points;
  ViewPoints(body, points);
  const std::shared_ptr<const TSchlegelFrame> frame = FrameFor(&body, points, keep, map, facets);
  const TReducer reducer(points, keep, map.Kind, frame.get());
  // The pool that Screen vectors come from serves one thread
  // (geometry/Pool.h): the missing ones are made here, before the vertices
  // are shared among the drawing's threads.
  for (TElement* v : vertices)
    if (!v->Screen) v->Screen.reset(NewVector());
  const std::size_t count = vertices.size();
  TWorkers& workers = TWorkers::Shared();
  const std::size_t parts = count < SplitImagesFrom ? 1 : 2 * workers.Threads();
  workers.Split(parts, [&](std::size_t part) {
    for (std::size_t i = count * part / parts; i < count * (part + 1) / parts; ++i) {
      TElement* v = vertices[i];
      TVector& s = *v->Screen;
      if (!v->Coords) {
        MarkWithoutPosition(s, keep);
        continue;
      }
      reducer.Reduce(points.Row(i), s);
      if (!Finite(s, keep)) MarkWithoutPosition(s, keep);
    }
  });
  return SectionMap(map, frame);
}

TProjectionMap ProjectFlatAs(TFlatBody& body, const TProjectionMap& map) {
  if (map.IsPlainPerspective()) {
    ProjectFlat(body);
    return map;
  }
  TPoints points;
  points.Count = std::clamp(body.Dim, 0, MaxDim);
  points.X = body.Coords;
  points.X.resize(body.VertexCount() * static_cast<std::size_t>(points.Count));
  const std::shared_ptr<const TSchlegelFrame> frame = FrameFor(nullptr, points, 2, map, nullptr);
  const TReducer reducer(points, 2, map.Kind, frame.get());
  body.Screen.resize(2 * body.VertexCount());
  TVector s;
  for (std::size_t i = 0; i < body.VertexCount(); ++i) {
    reducer.Reduce(points.Row(i), s);
    if (!Finite(s, 2)) MarkWithoutPosition(s, 2);
    body.Screen[2 * i] = s.X[0];
    body.Screen[2 * i + 1] = s.X[1];
  }
  return SectionMap(map, frame);
}

namespace {

// Reduces every row of points into images, keep values per row, the rows
// shared among the drawing's threads: each row on its own.
void ReduceAll(const TObj* body, TPoints& points, int keep, const TProjectionMap& map, std::vector<double>& images) {
  const std::shared_ptr<const TSchlegelFrame> frame = FrameFor(body, points, keep, map, nullptr);
  const TReducer reducer(points, keep, map.Kind, frame.get());
  const std::size_t count = points.Size();
  const auto width = static_cast<std::size_t>(keep);
  images.resize(count * width);
  TWorkers& workers = TWorkers::Shared();
  const std::size_t parts = count < SplitImagesFrom ? 1 : 2 * workers.Threads();
  workers.Split(parts, [&](std::size_t part) {
    TVector s;
    for (std::size_t i = count * part / parts; i < count * (part + 1) / parts; ++i) {
      double* image = images.data() + i * width;
      reducer.Reduce(points.Row(i), s);
      if (!Finite(s, keep)) MarkWithoutPosition(s, keep);
      std::copy_n(s.X, keep, image);
    }
  });
}

}  // namespace

void VertexImagesAs(const TObj& body, int keep, const TProjectionMap& map, std::vector<double>& images) {
  keep = std::clamp(keep, 0, MaxDim);
  TPoints points;
  ViewPoints(body, points);
  ReduceAll(&body, points, keep, map, images);
}

void FlatVertexImagesAs(const TFlatBody& body, int keep, const TProjectionMap& map, std::vector<double>& images) {
  keep = std::clamp(keep, 0, MaxDim);
  TPoints points;
  points.Count = std::clamp(body.Dim, 0, MaxDim);
  points.X = body.Coords;
  points.X.resize(body.VertexCount() * static_cast<std::size_t>(points.Count));
  ReduceAll(nullptr, points, keep, map, images);
}
