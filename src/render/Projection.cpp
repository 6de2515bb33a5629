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
// The Schlegel eye lies this part of the body's depth beyond its nearest point.
constexpr double SchlegelMargin = 1.0 / 20;

// The points of one frame: every vertex moved by position, through view, with
// `count` coordinates, side by side; NaN rows for vertices without coordinates.
struct TPoints {
  int Count = 0;
  std::vector<double> X;

  std::size_t Size() const { return Count == 0 ? 0 : X.size() / static_cast<std::size_t>(Count); }
  double* Row(std::size_t i) { return X.data() + i * static_cast<std::size_t>(Count); }
};

// The reduction of the other kinds: the last axis first by the kind's own
// rule, then the perspective on (Orthographic drops all of them).
class TReducer {
public:
  TReducer(TPoints& points, int keep, TProjection kind) : Points(points), Keep(keep), Kind(kind) {
    const int last = points.Count - 1;
    if (last < keep) return;
    double radius = 0, low = INFINITY, high = -INFINITY;
    for (std::size_t i = 0; i < points.Size(); ++i) {
      const double* p = points.Row(i);
      double norm = 0;
      for (int a = 0; a < points.Count; ++a) norm += p[a] * p[a];
      if (std::isfinite(norm)) radius = std::max(radius, std::sqrt(norm));
      if (std::isfinite(p[last])) {
        low = std::min(low, p[last]);
        high = std::max(high, p[last]);
      }
    }
    Pole = radius * (1 + PoleMargin);
    Near = low;
    Margin = (high - low) * SchlegelMargin;
  }

  // The factor that the last axis's rule gives the other coordinates of a
  // point at last coordinate 0 (the hyperplane of the live sections).
  double SectionScale() const {
    if (Kind != TProjection::Schlegel || Points.Count - 1 < Keep || !(Margin > 0)) return 1.0;
    return Margin / (Margin - Near);
  }

  // s becomes the image of the point p, its coordinates first multiplied by scale.
  void Reduce(const double* p, double scale, TVector& s) const {
    const int count = Points.Count;
    s.Count = std::max(count, Keep);
    for (int a = 0; a < count; ++a) s.X[a] = p[a] * scale;
    for (int a = count; a < Keep; ++a) s.X[a] = 0.0;
    if (count > Keep && Kind == TProjection::Perspective) {
      PerspectiveDrop(s, Keep);
    } else if (count > Keep && Kind != TProjection::Orthographic) {
      const int last = count - 1;
      double factor = 1.0;
      if (Kind == TProjection::Stereographic) {
        factor = Pole > 0 ? Pole / (Pole + s.X[last]) : 1.0;
      } else if (Margin > 0) {
        factor = Margin / (s.X[last] - Near + Margin);
      }
      for (int a = 0; a < last; ++a) s.X[a] *= factor;
      s.Count = last;
      PerspectiveDrop(s, Keep);
    }
    s.Count = Keep;
  }

private:
  TPoints& Points;
  int Keep;
  TProjection Kind;
  double Pole = 0;
  double Near = 0;
  double Margin = 0;
};

TProjectionMap SectionMap(const TProjectionMap& map, double scale) {
  // A section seen orthographically stays orthographic; the other kinds leave
  // the hyperplane of the sections as the perspective does, up to a scale.
  if (map.Kind == TProjection::Orthographic) return map;
  return {TProjection::Perspective, map.Scale * scale};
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

const char* ProjectionName(TProjection projection) {
  switch (projection) {
    case TProjection::Orthographic: return "orthographic";
    case TProjection::Stereographic: return "stereographic";
    case TProjection::Schlegel: return "schlegel";
    case TProjection::Perspective: break;
  }
  return "perspective";
}

TProjectionMap ProjectAs(TObj& body, int keep, const TProjectionMap& map) {
  keep = std::clamp(keep, 0, MaxDim);
  if (map.IsPlainPerspective()) {
    // The designed chain, untouched.
    Project(body, keep);
    return map;
  }
  const TElementList& vertices = body.Lists[0];
  TPoints points;
  points.Count = std::clamp(body.GetDim(), 0, MaxDim);
  points.X.assign(vertices.size() * static_cast<std::size_t>(points.Count), std::numeric_limits<double>::quiet_NaN());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const TElement* v = vertices[i];
    if (!v->Coords) continue;
    TVector s = *v->Coords;
    s.Count = std::clamp(s.Count, 0, MaxDim);
    for (int a = 0; a < s.Count; ++a) s.X[a] += body.Position[a];
    ApplyMatrix(s, body.View);
    for (int a = s.Count; a < points.Count; ++a) s.X[a] = 0.0;
    std::copy_n(s.X, points.Count, points.Row(i));
  }
  const TReducer reducer(points, keep, map.Kind);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    TElement* v = vertices[i];
    if (!v->Screen) v->Screen.reset(NewVector());
    TVector& s = *v->Screen;
    if (!v->Coords) {
      MarkWithoutPosition(s, keep);
      continue;
    }
    reducer.Reduce(points.Row(i), map.Scale, s);
    if (!Finite(s, keep)) MarkWithoutPosition(s, keep);
  }
  return SectionMap(map, reducer.SectionScale());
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
  const TReducer reducer(points, 2, map.Kind);
  body.Screen.resize(2 * body.VertexCount());
  TVector s;
  for (std::size_t i = 0; i < body.VertexCount(); ++i) {
    reducer.Reduce(points.Row(i), map.Scale, s);
    if (!Finite(s, 2)) MarkWithoutPosition(s, 2);
    body.Screen[2 * i] = s.X[0];
    body.Screen[2 * i + 1] = s.X[1];
  }
  return SectionMap(map, reducer.SectionScale());
}

namespace {

// Below this many vertices the images are worked out on the calling thread.
constexpr std::size_t SplitImagesFrom = 8192;

// Reduces every row of points into images, keep values per row, the rows
// shared among the drawing's threads: each row on its own.
void ReduceAll(TPoints& points, int keep, const TProjectionMap& map, std::vector<double>& images) {
  const TReducer reducer(points, keep, map.Kind);
  const std::size_t count = points.Size();
  const auto width = static_cast<std::size_t>(keep);
  images.resize(count * width);
  TWorkers& workers = TWorkers::Shared();
  const std::size_t parts = count < SplitImagesFrom ? 1 : 2 * workers.Threads();
  workers.Split(parts, [&](std::size_t part) {
    TVector s;
    for (std::size_t i = count * part / parts; i < count * (part + 1) / parts; ++i) {
      double* image = images.data() + i * width;
      reducer.Reduce(points.Row(i), map.Scale, s);
      if (!Finite(s, keep)) MarkWithoutPosition(s, keep);
      std::copy_n(s.X, keep, image);
    }
  });
}

}  // namespace

void VertexImagesAs(const TObj& body, int keep, const TProjectionMap& map, std::vector<double>& images) {
  keep = std::clamp(keep, 0, MaxDim);
  const TElementList& vertices = body.Lists[0];
  TPoints points;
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
  ReduceAll(points, keep, map, images);
}

void FlatVertexImagesAs(const TFlatBody& body, int keep, const TProjectionMap& map, std::vector<double>& images) {
  keep = std::clamp(keep, 0, MaxDim);
  TPoints points;
  points.Count = std::clamp(body.Dim, 0, MaxDim);
  points.X = body.Coords;
  points.X.resize(body.VertexCount() * static_cast<std::size_t>(points.Count));
  ReduceAll(points, keep, map, images);
}
