#include "construct/ConvexBody.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "construct/CombineMessages.h"
#include "construct/OperandIndex.h"
#include "model/Errors.h"

// Why these tests suffice. A closed boundary (every ridge in two facets)
// whose facets are flat, which bends outwards at every ridge and which faces
// away from the origin everywhere, covers the directions from the origin a
// whole number of times; when a ray meets it once, it covers them once, and a
// surface that is locally convex and meets every ray from an inner point once
// bounds a convex body (Tietze's theorem: a closed connected set that is
// locally convex is convex). The lattice tests make the dual well formed: a
// ridge in two facets becomes an edge, a face bounding at least n - k faces
// above it a cell with enough boundary, which rules out faces split into
// pieces (the piece boundaries inside a face bound too few).

namespace {

// The vertices under an element, each once, found by walking down its
// boundary with a stamp per element so that no element is walked twice.
class TVertexCollector {
public:
  explicit TVertexCollector(const TBodyIndex& index) : Index(index) {
    for (int k = 0; k < index.Dim; ++k) Seen[k].assign(index.Counts[k], 0);
  }

  void Collect(int k, uint32_t e, std::vector<uint32_t>& out) {
    out.clear();
    if (k == 0) {
      out.push_back(e);
      return;
    }
    ++Visit;
    Stack.clear();
    Stack.emplace_back(k, e);
    while (!Stack.empty()) {
      const auto [d, x] = Stack.back();
      Stack.pop_back();
      for (const uint32_t b : BoundsOf(Index, d, x)) {
        if (Seen[d - 1][b] == Visit) continue;
        Seen[d - 1][b] = Visit;
        if (d == 1) out.push_back(b);
        else Stack.emplace_back(d - 1, b);
      }
    }
  }

private:
  const TBodyIndex& Index;
  std::array<std::vector<uint32_t>, MaxDim + 1> Seen;
  uint32_t Visit = 0;
  std::vector<std::pair<int, uint32_t>> Stack;
};

const double* CoordsOf(const TBodyIndex& index, uint32_t v) { return index.Vertices[v]->Coords->X; }

double Dot(const double* a, const double* b, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

enum class TFit { Flat, Degenerate, NotFlat };

// The hyperplane through points (indices of vertices) of n coordinates: its
// unit normal and the points' centroid. Gram-Schmidt with pivoting on the
// points' offsets from their centroid: the offset left longest after the
// directions found so far are taken out gives the next direction, until n - 1
// are found; what is left of the offsets then lies along the normal.
TFit FitHyperplane(const TBodyIndex& index, const std::vector<uint32_t>& points, int n, double tolerance,
                   double* normal, double* centre) {
  const std::size_t m = points.size();
  std::fill(centre, centre + n, 0.0);
  for (const uint32_t v : points)
    for (int i = 0; i < n; ++i) centre[i] += CoordsOf(index, v)[i];
  for (int i = 0; i < n; ++i) centre[i] /= static_cast<double>(m);
  std::vector<double> rest(m * static_cast<std::size_t>(n));
  for (std::size_t p = 0; p < m; ++p)
    for (int i = 0; i < n; ++i) rest[p * n + i] = CoordsOf(index, points[p])[i] - centre[i];
  std::vector<double> basis;
  auto takeOut = [&](double* v) {
    // Twice, so that rounding leaves no trace of a direction already found.
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t b = 0; b < basis.size(); b += static_cast<std::size_t>(n)) {
        const double along = Dot(v, &basis[b], n);
        for (int i = 0; i < n; ++i) v[i] -= along * basis[b + i];
      }
  };
  for (int found = 0; found < n - 1; ++found) {
    std::size_t longest = 0;
    double length = -1;
    for (std::size_t p = 0; p < m; ++p) {
      takeOut(&rest[p * n]);
      const double l = std::sqrt(Dot(&rest[p * n], &rest[p * n], n));
      if (l > length) {
        length = l;
        longest = p;
      }
    }
    if (!(length > tolerance)) return TFit::Degenerate;
    for (int i = 0; i < n; ++i) basis.push_back(rest[longest * n + i] / length);
  }
  // The normal: the coordinate axis that the directions leave most of.
  double best = -1;
  for (int axis = 0; axis < n; ++axis) {
    std::vector<double> e(static_cast<std::size_t>(n), 0.0);
    e[static_cast<std::size_t>(axis)] = 1;
    takeOut(e.data());
    const double l = std::sqrt(Dot(e.data(), e.data(), n));
    if (l > best) {
      best = l;
      for (int i = 0; i < n; ++i) normal[i] = e[static_cast<std::size_t>(i)] / l;
    }
  }
  for (const uint32_t v : points) {
    double off = 0;
    for (int i = 0; i < n; ++i) off += (CoordsOf(index, v)[i] - centre[i]) * normal[i];
    if (!(std::fabs(off) <= tolerance)) return TFit::NotFlat;
  }
  return TFit::Flat;
}

// Refuses what is not the face lattice of a polytope; fills the cofaces.
void TestLattice(TConvexBody& convex) {
  const TBodyIndex& index = convex.Index;
  const int n = index.Dim;
  if (index.Counts[n] != 1) throw TRefusedError(Msg::ConvexTopCount(n, index.Counts[n]));

  // No element lists a boundary element twice.
  std::vector<std::size_t> stamp;
  for (int k = 1; k <= n; ++k) {
    stamp.assign(index.Counts[k - 1], 0);
    for (std::size_t e = 0; e < index.Counts[k]; ++e)
      for (const uint32_t b : BoundsOf(index, k, e)) {
        if (stamp[b] == e + 1) throw TRefusedError(Msg::ConvexRepeatedBound(e + 1, k));
        stamp[b] = e + 1;
      }
  }
  if (BoundsOf(index, n, 0).size() != index.Counts[n - 1]) throw TRefusedError(Msg::ConvexTopBounds(n));

  for (int k = 0; k < n; ++k) {
    std::vector<uint32_t>& start = convex.CofaceStart[k];
    std::vector<uint32_t>& cofaces = convex.Cofaces[k];
    start.assign(index.Counts[k] + 1, 0);
    for (const uint32_t b : index.Incidence.Bounds[k + 1]) ++start[b + 1];
    for (std::size_t e = 0; e < index.Counts[k]; ++e) start[e + 1] += start[e];
    cofaces.resize(index.Incidence.Bounds[k + 1].size());
    std::vector<uint32_t> at(start.begin(), start.end() - 1);
    for (std::size_t c = 0; c < index.Counts[k + 1]; ++c)
      for (const uint32_t b : BoundsOf(index, k + 1, c)) cofaces[at[b]++] = static_cast<uint32_t>(c);
  }
  for (int k = n - 2; k >= 0; --k) {
    const std::vector<uint32_t>& start = convex.CofaceStart[k];
    for (std::size_t e = 0; e < index.Counts[k]; ++e) {
      const std::size_t count = start[e + 1] - start[e];
      if (k == n - 2 && count != 2) throw TRefusedError(Msg::ConvexRidgeFacets(e + 1, k, count));
      if (count < static_cast<std::size_t>(n - k)) throw TRefusedError(Msg::ConvexTooFewCofaces(e + 1, k, count, n - k));
    }
  }
}

// A direction that no symmetry of a body built by hand or by the generators
// favours: the fractional parts of multiples of an irrational number.
void GenericDirection(int attempt, int n, double* u) {
  const double step = std::sqrt(2.0) + attempt * std::sqrt(3.0) / 7;
  double length = 0;
  for (int i = 0; i < n; ++i) {
    const double x = (i + 1) * step;
    u[i] = x - std::floor(x) - 0.5 + (i == attempt % n ? 0.25 : 0.0);
    length += u[i] * u[i];
  }
  length = std::sqrt(length);
  for (int i = 0; i < n; ++i) u[i] /= length;
}

// The number of facets that a ray from the origin meets, or -1 when the ray
// passes too close to a ridge to tell. The ray meets facet F when it crosses
// F's hyperplane at a point p (n_F . u > 0) that lies inside F's neighbours'
// hyperplanes, which within F's hyperplane bound F once F's ridges are known
// to bend outwards.
long long RayHits(const TConvexBody& convex, const double* u, double tolerance) {
  const TBodyIndex& index = convex.Index;
  const int n = index.Dim;
  const std::size_t facets = index.Counts[n - 1];
  long long hits = 0;
  std::vector<double> p(static_cast<std::size_t>(n));
  for (std::size_t f = 0; f < facets; ++f) {
    const double* normal = &convex.Normals[f * n];
    const double towards = Dot(normal, u, n);
    if (!(towards > 0)) continue;
    for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = u[i] * convex.Offsets[f] / towards;
    bool inside = true;
    if (n >= 2) {
      for (const uint32_t ridge : BoundsOf(index, n - 1, f)) {
        const uint32_t* pair = &convex.Cofaces[n - 2][convex.CofaceStart[n - 2][ridge]];
        const uint32_t other = pair[0] == f ? pair[1] : pair[0];
        const double beyond = Dot(&convex.Normals[other * n], p.data(), n) - convex.Offsets[other];
        if (std::fabs(beyond) <= tolerance) return -1;
        if (beyond > 0) {
          inside = false;
          break;
        }
      }
    }
    hits += inside;
  }
  return hits;
}

}  // namespace

TConvexBody AnalyseConvexBody(const TObj& body) {
  TConvexBody convex;
  convex.Index = IndexOperand(body);
  const TBodyIndex& index = convex.Index;
  const int n = index.Dim;
  if (n == 0) {
    if (index.Counts[0] != 1) throw TRefusedError(Msg::ConvexTopCount(0, index.Counts[0]));
    return convex;
  }
  TestLattice(convex);
  // A boundary without a single vertex goes round the origin no times.
  if (index.Counts[0] == 0) throw TRefusedError(Msg::ConvexWinding(0));

  // The scale of the tolerances: the vertices' largest distance from their centroid.
  const std::size_t vertexCount = index.Counts[0];
  std::vector<double> centroid(static_cast<std::size_t>(n), 0.0);
  for (std::size_t v = 0; v < vertexCount; ++v)
    for (int i = 0; i < n; ++i) centroid[static_cast<std::size_t>(i)] += CoordsOf(index, static_cast<uint32_t>(v))[i];
  for (double& x : centroid) x /= static_cast<double>(vertexCount);
  double radius = 0;
  for (std::size_t v = 0; v < vertexCount; ++v) {
    double r = 0;
    for (int i = 0; i < n; ++i) {
      const double d = CoordsOf(index, static_cast<uint32_t>(v))[i] - centroid[static_cast<std::size_t>(i)];
      r += d * d;
    }
    radius = std::max(radius, std::sqrt(r));
  }
  const double tolerance = ConvexTolerance * radius;

  // Each facet's vertices and hyperplane, facing away from the centroid.
  const std::size_t facets = index.Counts[n - 1];
  TVertexCollector collector(index);
  std::vector<uint32_t> facetStart{0};
  std::vector<uint32_t> facetVertices;
  std::vector<uint32_t> points;
  convex.Normals.resize(facets * n);
  convex.Offsets.resize(facets);
  std::vector<double> centre(static_cast<std::size_t>(n));
  for (std::size_t f = 0; f < facets; ++f) {
    collector.Collect(n - 1, static_cast<uint32_t>(f), points);
    facetVertices.insert(facetVertices.end(), points.begin(), points.end());
    facetStart.push_back(static_cast<uint32_t>(facetVertices.size()));
    double* normal = &convex.Normals[f * n];
    const TFit fit = FitHyperplane(index, points, n, tolerance, normal, centre.data());
    if (fit == TFit::Degenerate) throw TRefusedError(Msg::ConvexFacetDegenerate(f + 1, n - 1));
    if (fit == TFit::NotFlat) throw TRefusedError(Msg::ConvexFacetNotFlat(f + 1));
    double away = 0;
    for (int i = 0; i < n; ++i) away += (centre[static_cast<std::size_t>(i)] - centroid[static_cast<std::size_t>(i)]) * normal[i];
    if (!(std::fabs(away) > tolerance)) throw TRefusedError(Msg::ConvexCentroidOnFacet(f + 1));
    if (away < 0)
      for (int i = 0; i < n; ++i) normal[i] = -normal[i];
    convex.Offsets[f] = Dot(normal, centre.data(), n);
  }

  // Convexity at every ridge: a vertex of each of its facets off the other
  // facet (and so off the ridge) lies strictly inside the other facet's
  // hyperplane. One vertex is enough, the facets being flat. Marking one
  // facet's vertices serves all its ridges; the search in the neighbour
  // passes over at most the vertices of their ridge.
  if (n >= 2) {
    std::vector<uint32_t> mark(vertexCount, 0);
    for (std::size_t f = 0; f < facets; ++f) {
      const auto stamp = static_cast<uint32_t>(f + 1);
      for (uint32_t at = facetStart[f]; at < facetStart[f + 1]; ++at) mark[facetVertices[at]] = stamp;
      const double* normal = &convex.Normals[f * n];
      for (const uint32_t ridge : BoundsOf(index, n - 1, f)) {
        const uint32_t* pair = &convex.Cofaces[n - 2][convex.CofaceStart[n - 2][ridge]];
        const uint32_t other = pair[0] == f ? pair[1] : pair[0];
        const uint32_t* begin = facetVertices.data() + facetStart[other];
        const uint32_t* end = facetVertices.data() + facetStart[other + 1];
        const uint32_t* off = std::find_if(begin, end, [&](uint32_t v) { return mark[v] != stamp; });
        if (off == end || !(Dot(normal, CoordsOf(index, *off), n) - convex.Offsets[f] < -tolerance))
          throw TRefusedError(Msg::ConvexRidgeReflex(ridge + 1, n - 2));
      }
    }
  }

  for (std::size_t f = 0; f < facets; ++f)
    if (!(convex.Offsets[f] > tolerance)) throw TRefusedError(Msg::ConvexOriginOutside(f + 1));

  // One turn. A ray that grazes a ridge cannot tell; another direction can.
  std::vector<double> u(static_cast<std::size_t>(n));
  for (int attempt = 0; attempt < 8; ++attempt) {
    GenericDirection(attempt, n, u.data());
    const long long hits = RayHits(convex, u.data(), tolerance);
    if (hits < 0) continue;
    if (hits != 1) throw TRefusedError(Msg::ConvexWinding(static_cast<std::size_t>(hits)));
    break;
  }
  return convex;
}
