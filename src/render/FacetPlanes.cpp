#include "render/FacetPlanes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "render/Workers.h"

namespace {

// Below this many facets they are walked on the calling thread.
constexpr std::size_t SplitFacetsFrom = 4096;
// The vertices that decide the relation are taken from at most this many.
constexpr std::size_t AnchorCandidates = 4096;
// How many vertices besides them check it.
constexpr std::size_t SampleCount = 16;
// How far a vertex may lie outside a facet's half-space, in parts of the
// extent, in a body that counts as convex (the facets of a body made by
// revolution are flat only up to rounding).
constexpr double ConvexTolerance = 1e-6;
// Below this part of the extent a direction counts as none.
constexpr double FlatTolerance = 1e-9;
// How far the relation may stray from a turn times a scale, and a sample from
// its place, in parts of the scale and of the extent: a drag's turns, each
// orthogonal to the last bit, keep far within it.
constexpr double RelationTolerance = 1e-6;

double Dot(const double* a, const double* b, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

bool FiniteRow(const double* p, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(p[i])) return false;
  return true;
}

// The unit normal of the hyperplane through centre that the points (rows of
// n) span best: n - 1 directions taken one at a time, each the point farthest
// from the directions before, then the direction left over. False when the
// points span less than n - 1 directions beyond tolerance.
bool NormalOf(const std::vector<const double*>& points, const double* centre, int n, double tolerance,
              double* normal) {
  std::vector<double> rest(points.size() * static_cast<std::size_t>(n));
  for (std::size_t k = 0; k < points.size(); ++k)
    for (int i = 0; i < n; ++i) rest[k * n + i] = points[k][i] - centre[i];
  double basis[MaxDim][MaxDim];
  for (int rank = 0; rank < n - 1; ++rank) {
    std::size_t best = 0;
    double bestNorm = -1;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const double norm = Dot(&rest[k * n], &rest[k * n], n);
      if (norm > bestNorm) {
        bestNorm = norm;
        best = k;
      }
    }
    if (!(std::sqrt(bestNorm) > tolerance)) return false;
    const double length = std::sqrt(bestNorm);
    for (int i = 0; i < n; ++i) basis[rank][i] = rest[best * n + i] / length;
    for (std::size_t k = 0; k < points.size(); ++k) {
      double* r = &rest[k * n];
      const double along = Dot(r, basis[rank], n);
      for (int i = 0; i < n; ++i) r[i] -= along * basis[rank][i];
    }
  }
  // The axis that the basis covers least leaves the best conditioned rest.
  int axis = 0;
  double least = INFINITY;
  for (int a = 0; a < n; ++a) {
    double covered = 0;
    for (int r = 0; r < n - 1; ++r) covered += basis[r][a] * basis[r][a];
    if (covered < least) {
      least = covered;
      axis = a;
    }
  }
  for (int i = 0; i < n; ++i) normal[i] = i == axis ? 1.0 : 0.0;
  for (int r = 0; r < n - 1; ++r) {
    const double along = basis[r][axis];
    for (int i = 0; i < n; ++i) normal[i] -= along * basis[r][i];
  }
  const double length = std::sqrt(Dot(normal, normal, n));
  if (!(length > 0)) return false;
  for (int i = 0; i < n; ++i) normal[i] /= length;
  return true;
}

// The vertices of a facet, walked down its boundary lists level by level;
// false for a facet whose lists reach an element of another dimension, none
// at all, or a vertex outside the body's list.
bool FacetVerticesOf(const TElement* facet, int dim,
                     const std::unordered_map<const TElement*, uint32_t>& numbers,
                     std::vector<const TElement*>& level, std::vector<const TElement*>& next,
                     std::vector<uint32_t>& vertices) {
  level.assign(1, facet);
  for (int k = dim; k >= 1; --k) {
    next.clear();
    for (const TElement* e : level) {
      if (!e || e->Dim != k || !e->HasBounds) return false;
      next.insert(next.end(), e->Bounds.begin(), e->Bounds.end());
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    level.swap(next);
  }
  vertices.clear();
  for (const TElement* v : level) {
    const auto found = numbers.find(v);
    if (found == numbers.end()) return false;
    vertices.push_back(found->second);
  }
  return !vertices.empty();
}

// inverse = the inverse of the n x n matrix m; false when it is singular.
bool Invert(const double (&m)[MaxDim][MaxDim], int n, double (&inverse)[MaxDim][MaxDim]) {
  double a[MaxDim][2 * MaxDim];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      a[i][j] = m[i][j];
      a[i][n + j] = i == j ? 1.0 : 0.0;
    }
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    if (!(std::abs(a[pivot][c]) > 0)) return false;
    if (pivot != c)
      for (int j = 0; j < 2 * n; ++j) std::swap(a[c][j], a[pivot][j]);
    const double p = a[c][c];
    for (int j = 0; j < 2 * n; ++j) a[c][j] /= p;
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[r][c];
      if (f == 0) continue;
      for (int j = 0; j < 2 * n; ++j) a[r][j] -= f * a[c][j];
    }
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) inverse[i][j] = a[i][n + j];
  return true;
}

}  // namespace

void TFacetPlanes::Forget() {
  Built = false;
  Usable = false;
  Dim = 0;
  VertexTotal = FacetTotal = 0;
  FirstVertex = FirstFacet = nullptr;
  for (std::vector<double>* v : {&Centres, &Normals, &Offsets, &AnchorPoints, &SamplePoints}) {
    v->clear();
    v->shrink_to_fit();
  }
  for (std::vector<uint32_t>* v : {&VertexOffsets, &FacetVertices, &Anchors, &Samples}) {
    v->clear();
    v->shrink_to_fit();
  }
}

bool TFacetPlanes::SameOutline(const TObj& body, int dim) const {
  const TElementList& facets = body.Lists[dim - 1];
  return Built && Dim == dim && VertexTotal == body.Lists[0].size() && FacetTotal == facets.size() &&
         FirstVertex == (VertexTotal ? body.Lists[0][0] : nullptr) &&
         FirstFacet == (FacetTotal ? facets[0] : nullptr);
}

bool TFacetPlanes::ChooseAnchors(const double* points, std::size_t count, const double* centroid) {
  const int n = Dim;
  std::vector<std::size_t> candidates;
  const std::size_t step = std::max<std::size_t>(1, count / AnchorCandidates);
  for (std::size_t i = 0; i < count; i += step)
    if (FiniteRow(points + i * n, n)) candidates.push_back(i);
  if (candidates.size() < static_cast<std::size_t>(n) + 1) return false;
  // The first anchor is the candidate farthest from the centroid; each next
  // one the farthest from the span of those before, so that the differences
  // are as far from singular as the candidates allow.
  std::size_t first = candidates[0];
  double farthest = -1;
  for (std::size_t i : candidates) {
    double d2 = 0;
    for (int a = 0; a < n; ++a) d2 += (points[i * n + a] - centroid[a]) * (points[i * n + a] - centroid[a]);
    if (d2 > farthest) {
      farthest = d2;
      first = i;
    }
  }
  Extent = std::sqrt(farthest);
  if (!(Extent > 0)) return false;
  Anchors.assign(1, static_cast<uint32_t>(first));
  double basis[MaxDim][MaxDim];
  double differences[MaxDim][MaxDim];
  for (int rank = 0; rank < n; ++rank) {
    std::size_t best = first;
    double bestNorm = -1;
    double bestRest[MaxDim];
    for (std::size_t i : candidates) {
      double rest[MaxDim];
      for (int a = 0; a < n; ++a) rest[a] = points[i * n + a] - points[first * n + a];
      for (int r = 0; r < rank; ++r) {
        const double along = Dot(rest, basis[r], n);
        for (int a = 0; a < n; ++a) rest[a] -= along * basis[r][a];
      }
      const double norm = Dot(rest, rest, n);
      if (norm > bestNorm) {
        bestNorm = norm;
        best = i;
        std::copy_n(rest, n, bestRest);
      }
    }
    const double length = std::sqrt(bestNorm);
    if (!(length > FlatTolerance * Extent)) return false;
    for (int a = 0; a < n; ++a) {
      basis[rank][a] = bestRest[a] / length;
      differences[rank][a] = points[best * n + a] - points[first * n + a];
    }
    Anchors.push_back(static_cast<uint32_t>(best));
  }
  if (!Invert(differences, n, AnchorInverse)) return false;
  AnchorPoints.clear();
  for (uint32_t i : Anchors) AnchorPoints.insert(AnchorPoints.end(), points + i * n, points + (i + 1) * n);
  Samples.clear();
  SamplePoints.clear();
  for (std::size_t k = 0; k < SampleCount && k < candidates.size(); ++k) {
    const std::size_t i = candidates[k * candidates.size() / SampleCount];
    Samples.push_back(static_cast<uint32_t>(i));
    SamplePoints.insert(SamplePoints.end(), points + i * n, points + (i + 1) * n);
  }
  return true;
}

void TFacetPlanes::Build(const TObj& body, const double* points, int dim) {
  Forget();
  Built = true;
  Dim = dim;
  const TElementList& vertices = body.Lists[0];
  const TElementList& facets = body.Lists[dim - 1];
  VertexTotal = vertices.size();
  FacetTotal = facets.size();
  FirstVertex = VertexTotal ? vertices[0] : nullptr;
  FirstFacet = FacetTotal ? facets[0] : nullptr;
  if (FacetTotal < 2 || VertexTotal >= std::numeric_limits<uint32_t>::max()) return;

  const int n = dim;
  double centroid[MaxDim] = {};
  std::size_t finite = 0;
  for (std::size_t i = 0; i < VertexTotal; ++i) {
    const double* p = points + i * n;
    if (!FiniteRow(p, n)) continue;
    for (int a = 0; a < n; ++a) centroid[a] += p[a];
    ++finite;
  }
  if (finite == 0) return;
  for (int a = 0; a < n; ++a) centroid[a] /= static_cast<double>(finite);
  if (!ChooseAnchors(points, VertexTotal, centroid)) return;

  std::unordered_map<const TElement*, uint32_t> numbers;
  numbers.reserve(VertexTotal);
  for (std::size_t i = 0; i < VertexTotal; ++i)
    if (vertices[i]) numbers.emplace(vertices[i], static_cast<uint32_t>(i));

  // The facets are walked in parts side by side (the walk waits mostly on
  // memory), each part into arrays of its own, joined in list order after.
  struct TPart {
    std::vector<double> Centres, Normals, Offsets;
    std::vector<uint32_t> Counts, Vertices;
  };
  TWorkers& workers = TWorkers::Shared();
  const std::size_t parts = FacetTotal < SplitFacetsFrom ? 1 : 2 * workers.Threads();
  std::vector<TPart> results(parts);
  const double extent = Extent;
  workers.Split(parts, [&](std::size_t part) {
    TPart& out = results[part];
    std::vector<const TElement*> level, next;
    std::vector<uint32_t> indices;
    std::vector<const double*> rows;
    for (std::size_t f = FacetTotal * part / parts; f < FacetTotal * (part + 1) / parts; ++f) {
      if (!FacetVerticesOf(facets[f], dim - 1, numbers, level, next, indices)) continue;
      rows.clear();
      double centre[MaxDim] = {};
      for (uint32_t v : indices) rows.push_back(points + static_cast<std::size_t>(v) * n);
      bool sound = true;
      for (const double* p : rows) {
        sound = sound && FiniteRow(p, n);
        for (int a = 0; a < n; ++a) centre[a] += p[a];
      }
      if (!sound) continue;
      for (int a = 0; a < n; ++a) centre[a] /= static_cast<double>(rows.size());
      double normal[MaxDim];
      if (!NormalOf(rows, centre, n, FlatTolerance * extent, normal)) continue;
      // Outward is away from the vertices' centroid; a facet through it has
      // no outside.
      double outward = 0;
      for (int a = 0; a < n; ++a) outward += normal[a] * (centre[a] - centroid[a]);
      if (!(std::abs(outward) > FlatTolerance * extent)) continue;
      if (outward < 0)
        for (int a = 0; a < n; ++a) normal[a] = -normal[a];
      out.Centres.insert(out.Centres.end(), centre, centre + n);
      out.Normals.insert(out.Normals.end(), normal, normal + n);
      out.Offsets.push_back(Dot(normal, centre, n));
      out.Counts.push_back(static_cast<uint32_t>(indices.size()));
      out.Vertices.insert(out.Vertices.end(), indices.begin(), indices.end());
    }
  });
  VertexOffsets.assign(1, 0);
  for (const TPart& part : results) {
    Centres.insert(Centres.end(), part.Centres.begin(), part.Centres.end());
    Normals.insert(Normals.end(), part.Normals.begin(), part.Normals.end());
    Offsets.insert(Offsets.end(), part.Offsets.begin(), part.Offsets.end());
    FacetVertices.insert(FacetVertices.end(), part.Vertices.begin(), part.Vertices.end());
    for (uint32_t count : part.Counts) VertexOffsets.push_back(VertexOffsets.back() + count);
  }
  Usable = Offsets.size() >= 2;
}

bool TFacetPlanes::Relate(const double* points, TRelation& relation) const {
  const int n = Dim;
  const double* origin = points + static_cast<std::size_t>(Anchors[0]) * n;
  if (!FiniteRow(origin, n)) return false;
  double differences[MaxDim][MaxDim];
  for (int r = 0; r < n; ++r) {
    const double* p = points + static_cast<std::size_t>(Anchors[r + 1]) * n;
    if (!FiniteRow(p, n)) return false;
    for (int a = 0; a < n; ++a) differences[r][a] = p[a] - origin[a];
  }
  // The differences now are the differences then times L.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double sum = 0;
      for (int k = 0; k < n; ++k) sum += AnchorInverse[i][k] * differences[k][j];
      relation.L[i][j] = sum;
    }
  for (int j = 0; j < n; ++j) {
    double sum = origin[j];
    for (int k = 0; k < n; ++k) sum -= AnchorPoints[k] * relation.L[k][j];
    relation.Shift[j] = sum;
  }
  double trace = 0;
  for (int i = 0; i < n; ++i) trace += Dot(relation.L[i], relation.L[i], n);
  const double square = trace / n;
  if (!(square > 0) || !std::isfinite(square)) return false;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (std::abs(Dot(relation.L[i], relation.L[j], n) - (i == j ? square : 0.0)) > RelationTolerance * square)
        return false;
  relation.Scale = std::sqrt(square);
  for (std::size_t s = 0; s < Samples.size(); ++s) {
    const double* then = &SamplePoints[s * n];
    const double* now = points + static_cast<std::size_t>(Samples[s]) * n;
    double miss = 0;
    for (int j = 0; j < n; ++j) {
      double moved = relation.Shift[j];
      for (int k = 0; k < n; ++k) moved += then[k] * relation.L[k][j];
      miss += (moved - now[j]) * (moved - now[j]);
    }
    if (!(std::sqrt(miss) <= RelationTolerance * relation.Scale * Extent)) return false;
  }
  return true;
}

std::optional<TSchlegelFrame> TFacetPlanes::Frame(const TObj& body, const double* points, int dim) {
  if (dim < 2 || dim > MaxDim) return std::nullopt;
  if (!SameOutline(body, dim)) Build(body, points, dim);
  if (!Usable) return std::nullopt;
  TRelation relation;
  if (!Relate(points, relation)) {
    // The vertices moved otherwise than together: the planes are made anew
    // where they are now.
    Build(body, points, dim);
    if (!Usable || !Relate(points, relation)) return std::nullopt;
  }
  const int n = Dim;
  const int last = n - 1;
  const std::size_t facets = Offsets.size();

  // The eye's direction (minus the last axis) in the planes' coordinates: a
  // normal m there is m L / Scale now, and (m L).e = m.(L e).
  double eye[MaxDim];
  for (int i = 0; i < n; ++i) eye[i] = -relation.L[i][last] / relation.Scale;
  // Facets alike within tolerance go by the list order, so that the small
  // errors of the relation do not decide between the facets of a symmetric
  // body.
  std::size_t outer = facets;
  double bestFacing = 0, bestNear = 0;
  for (std::size_t f = 0; f < facets; ++f) {
    const double facing = Dot(&Normals[f * n], eye, n);
    if (outer < facets && facing < bestFacing - FlatTolerance) continue;
    const double near = Dot(&Centres[f * n], eye, n);
    if (outer < facets && facing <= bestFacing + FlatTolerance && near <= bestNear + FlatTolerance * Extent) continue;
    outer = f;
    bestFacing = facing;
    bestNear = near;
  }
  if (outer == facets || !(bestFacing > FlatTolerance)) return std::nullopt;

  // How far the eye may go along the outer facet's normal before it leaves
  // the half-space of another facet. A body that is not convex (another
  // facet's half-space does not hold the outer facet's centroid, or a vertex
  // lies before the outer facet) has no Schlegel diagram: it is seen by the
  // rule for a body without facets.
  const double* centre = &Centres[outer * n];
  const double* normal = &Normals[outer * n];
  double reach = INFINITY;
  for (std::size_t g = 0; g < facets; ++g) {
    if (g == outer) continue;
    const double gap = Offsets[g] - Dot(&Normals[g * n], centre, n);
    if (gap < -ConvexTolerance * Extent) return std::nullopt;
    const double slope = Dot(&Normals[g * n], normal, n);
    if (slope > FlatTolerance && gap > 0) reach = std::min(reach, gap / slope);
  }

  // The outer facet where it is now, from its own vertices.
  TSchlegelFrame frame;
  frame.Dim = n;
  std::vector<const double*> rows;
  for (uint32_t k = VertexOffsets[outer]; k < VertexOffsets[outer + 1]; ++k)
    rows.push_back(points + static_cast<std::size_t>(FacetVertices[k]) * n);
  for (const double* p : rows)
    for (int a = 0; a < n; ++a) frame.Centre[a] += p[a];
  for (int a = 0; a < n; ++a) frame.Centre[a] /= static_cast<double>(rows.size());
  if (!NormalOf(rows, frame.Centre, n, FlatTolerance * Extent * relation.Scale, frame.Normal)) return std::nullopt;
  double moved = 0;
  for (int j = 0; j < n; ++j) {
    double component = 0;
    for (int k = 0; k < n; ++k) component += normal[k] * relation.L[k][j];
    moved += component * frame.Normal[j];
  }
  if (moved < 0)
    for (int a = 0; a < n; ++a) frame.Normal[a] = -frame.Normal[a];
  if (!(frame.Normal[last] < 0)) return std::nullopt;
  double facetRadius = 0;
  for (const double* p : rows) {
    double d2 = 0;
    for (int a = 0; a < n; ++a) d2 += (p[a] - frame.Centre[a]) * (p[a] - frame.Centre[a]);
    facetRadius = std::max(facetRadius, d2);
  }

  // The body's depth behind the facet and its width across the normal.
  double depth = 0, width = 0;
  for (std::size_t i = 0; i < VertexTotal; ++i) {
    const double* p = points + i * n;
    double d[MaxDim];
    double along = 0;
    for (int a = 0; a < n; ++a) {
      d[a] = frame.Centre[a] - p[a];
      along += frame.Normal[a] * d[a];
    }
    if (!std::isfinite(along)) continue;
    if (along < -ConvexTolerance * Extent * relation.Scale) return std::nullopt;
    depth = std::max(depth, along);
    double across = 0;
    for (int a = 0; a < n; ++a) {
      const double c = d[a] - along * frame.Normal[a];
      across += c * c;
    }
    width = std::max(width, across);
  }
  frame.Distance = std::min(depth * SchlegelMargin, reach / 2 * relation.Scale);
  if (!(frame.Distance > 0)) frame.Distance = 0;
  if (facetRadius > 0 && width > facetRadius) frame.Spread = std::sqrt(width) / std::sqrt(facetRadius);
  return frame;
}
