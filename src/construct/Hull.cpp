#include "construct/Hull.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <unordered_map>

#include "construct/Budget.h"
#include "construct/ConstructMessages.h"
#include "construct/FaceLattice.h"
#include "model/Errors.h"

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

// The facets come from Qhull (C. B. Barber, D. P. Dobkin and H. Huhdanpaa,
// "The Quickhull algorithm for convex hulls", ACM Trans. Math. Software 22,
// 1996), run with its default precision handling: facets that are coplanar
// within its roundoff estimate are merged, so a cube gets square faces. The
// faces below the facets come from construct/FaceLattice.

namespace {

// Points whose spread from the first point stays below this fraction of the
// largest spread in some direction are taken to be flat in that direction.
constexpr double FlatnessTolerance = 1e-9;

// Points this close together in every coordinate, as a fraction of the half
// width of their bounding box, are repeats of each other (2^-33, about 1e-10).
const double NearRepeat = std::ldexp(1.0, -33);

// Qhull verifies its output ('Tv': the structure, convexity, and every point
// against every facet) when the points are this few. The last check costs
// points x facets distance tests, which for large inputs outweighs the hull.
constexpr std::size_t VerifiedPointCount = 2000;

// The number of coordinates of the points, after refusing what no hull can be
// built of.
int CheckPoints(const std::vector<TPoint>& points) {
  if (points.empty()) throw TRefusedError(TMessageId::HullNoPoints);
  const std::size_t n = points[0].size();
  if (n < 1 || n > static_cast<std::size_t>(MaxDim)) throw TRefusedError(Msg::HullCoordinateCount(MaxDim, n));
  if (points.size() > static_cast<std::size_t>(INT_MAX)) throw TRefusedError(Msg::HullTooManyPoints(INT_MAX));
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].size() != n) throw TRefusedError(Msg::HullMixedCoordinates(i + 1, points[i].size(), n));
    for (std::size_t c = 0; c < n; ++c)
      if (!std::isfinite(points[i][c])) throw TRefusedError(Msg::HullNotFinite(c + 1, i + 1));
  }
  if (points.size() < n + 1)
    throw TRefusedError(Msg::HullTooFewPoints(static_cast<int>(n), static_cast<int>(n) + 1, points.size()));
  return static_cast<int>(n);
}

// The first occurrence of every distinct point, in the order of the points.
std::vector<uint32_t> DistinctPoints(const std::vector<TPoint>& points) {
  struct THash {
    std::size_t operator()(const TPoint* p) const {
      uint64_t h = 0x9E3779B97F4A7C15ull;
      for (double x : *p) {
        if (x == 0) x = 0;  // -0 equals 0.
        uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        h = (h ^ bits) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
      }
      return static_cast<std::size_t>(h);
    }
  };
  struct TEqual {
    bool operator()(const TPoint* a, const TPoint* b) const { return *a == *b; }
  };
  std::unordered_map<const TPoint*, uint32_t, THash, TEqual> first;
  first.reserve(points.size());
  std::vector<uint32_t> distinct;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (first.emplace(&points[i], static_cast<uint32_t>(i)).second) distinct.push_back(static_cast<uint32_t>(i));
  return distinct;
}

// The distinct points' coordinates, one point after the other, moved and
// scaled so that their bounding box is centred on the origin with a half-width
// between 1/2 and 1 along its widest axis. Qhull's determinants multiply up to
// ten coordinates, which for coordinates of 1e31 and beyond overflow (and
// crash Qhull); scaled by a power of two, no precision is lost but what lies
// below the roundoff of the widest extent anyway. Halving first keeps the
// arithmetic finite for coordinates near the largest double.
std::vector<double> NormalizedCoordinates(const std::vector<TPoint>& points, const std::vector<uint32_t>& distinct,
                                          int n) {
  const auto dim = static_cast<std::size_t>(n);
  std::vector<double> low(points[distinct[0]]);
  std::vector<double> high(low);
  for (const uint32_t i : distinct)
    for (std::size_t c = 0; c < dim; ++c) {
      low[c] = std::min(low[c], points[i][c]);
      high[c] = std::max(high[c], points[i][c]);
    }
  std::vector<double> centre(dim);
  double halfWidth = 0;
  for (std::size_t c = 0; c < dim; ++c) {
    centre[c] = low[c] / 2 + high[c] / 2;
    halfWidth = std::max(halfWidth, high[c] / 2 - low[c] / 2);
  }
  int exponent = 0;
  if (halfWidth > 0) std::frexp(halfWidth, &exponent);
  std::vector<double> coordinates(distinct.size() * dim);
  for (std::size_t i = 0; i < distinct.size(); ++i)
    for (std::size_t c = 0; c < dim; ++c)
      coordinates[i * dim + c] = std::ldexp(points[distinct[i]][c] / 2 - centre[c] / 2, 1 - exponent);
  return coordinates;
}

// Keeps, of every cluster of points lying within NearRepeat of each other in
// every coordinate (normalized), the first; returns the kept points, in order,
// with their coordinates. Qhull's facets around points that close together
// (1e-12 of the extent, say) need not fit together; such points are repeats
// for every purpose of a body. Clusters are found one axis after the other:
// sorted along the axis, a group splits where two neighbours lie further apart
// than NearRepeat, so the work is n sorts of the points.
void DropNearRepeats(std::vector<uint32_t>& ids, std::vector<double>& coordinates, int n) {
  const auto dim = static_cast<std::size_t>(n);
  std::vector<uint32_t> order(ids.size());
  std::iota(order.begin(), order.end(), 0u);
  std::vector<uint32_t> kept;
  const auto split = [&](auto& self, std::size_t begin, std::size_t end, std::size_t axis) -> void {
    if (end - begin == 1 || axis == dim) {
      kept.push_back(*std::min_element(order.begin() + static_cast<std::ptrdiff_t>(begin),
                                       order.begin() + static_cast<std::ptrdiff_t>(end)));
      return;
    }
    const auto at = [&](std::size_t i) { return coordinates[order[i] * dim + axis]; };
    std::sort(order.begin() + static_cast<std::ptrdiff_t>(begin), order.begin() + static_cast<std::ptrdiff_t>(end),
              [&](uint32_t a, uint32_t b) { return coordinates[a * dim + axis] < coordinates[b * dim + axis]; });
    std::size_t start = begin;
    for (std::size_t i = begin + 1; i <= end; ++i)
      if (i == end || at(i) - at(i - 1) > NearRepeat) {
        self(self, start, i, axis + 1);
        start = i;
      }
  };
  split(split, 0, order.size(), 0);
  if (kept.size() == ids.size()) return;
  std::sort(kept.begin(), kept.end());
  std::vector<uint32_t> keptIds;
  std::vector<double> keptCoordinates;
  keptIds.reserve(kept.size());
  keptCoordinates.reserve(kept.size() * dim);
  for (const uint32_t k : kept) {
    keptIds.push_back(ids[k]);
    keptCoordinates.insert(keptCoordinates.end(), coordinates.begin() + static_cast<std::ptrdiff_t>(k * dim),
                           coordinates.begin() + static_cast<std::ptrdiff_t>((k + 1) * dim));
  }
  ids = std::move(keptIds);
  coordinates = std::move(keptCoordinates);
}

// The dimension of the affine hull of count points (coordinates one point
// after the other), by Gram-Schmidt with the largest remaining spread as the
// pivot at each step, so that the answer does not depend on the order of the
// points.
int AffineRank(const std::vector<double>& coordinates, std::size_t count, int n) {
  const std::size_t m = count - 1;
  const auto dim = static_cast<std::size_t>(n);
  std::vector<double> residual(m * dim);
  std::vector<double> norm2(m, 0.0);
  double largest = 0;
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t c = 0; c < dim; ++c) {
      const double x = coordinates[(i + 1) * dim + c] - coordinates[c];
      residual[i * dim + c] = x;
      norm2[i] += x * x;
    }
    largest = std::max(largest, norm2[i]);
  }
  const double tolerance2 = largest * FlatnessTolerance * FlatnessTolerance;
  std::vector<double> axis(dim);
  int rank = 0;
  while (rank < n && m > 0) {
    const auto pivot = static_cast<std::size_t>(std::max_element(norm2.begin(), norm2.end()) - norm2.begin());
    if (!(norm2[pivot] > tolerance2)) break;
    const double length = std::sqrt(norm2[pivot]);
    for (std::size_t c = 0; c < dim; ++c) axis[c] = residual[pivot * dim + c] / length;
    for (std::size_t i = 0; i < m; ++i) {
      double* r = &residual[i * dim];
      double dot = 0;
      for (std::size_t c = 0; c < dim; ++c) dot += r[c] * axis[c];
      double sum = 0;
      for (std::size_t c = 0; c < dim; ++c) {
        r[c] -= dot * axis[c];
        sum += r[c] * r[c];
      }
      norm2[i] = sum;
    }
    norm2[pivot] = 0;
    ++rank;
  }
  return rank;
}

// One run of Qhull with its messages kept in memory: it must never write to
// the program's standard error. Every exit of Qhull's goes through the return
// code of qh_new_qhull (its error handler jumps back into it), and nothing
// else of Qhull's that could fail is called afterwards.
class TQhullRun {
public:
  TQhullRun() {
    Errors = open_memstream(&Text, &Size);
    if (!Errors) throw std::bad_alloc();
    qh_zero(&Qh, Errors);
  }
  ~TQhullRun() {
    if (Started) {
      int shortLeft = 0;
      int longLeft = 0;
      qh_freeqhull(&Qh, !qh_ALL);
      qh_memfreeshort(&Qh, &shortLeft, &longLeft);
    }
    std::fclose(Errors);
    std::free(Text);
  }
  TQhullRun(const TQhullRun&) = delete;
  TQhullRun& operator=(const TQhullRun&) = delete;

  // Qhull's exit code: 0 for success.
  int Run(int dim, int count, double* coordinates, bool verify) {
    Started = true;
    char options[] = "qhull Tv";
    if (!verify) options[5] = '\0';
    return qh_new_qhull(&Qh, dim, count, coordinates, 0, options, nullptr, Errors);
  }

  // The first message code ("QH6154") that Qhull wrote, or "".
  std::string MessageCode() {
    std::fflush(Errors);
    const std::string text = Text ? std::string(Text, Size) : std::string();
    for (std::size_t at = text.find("QH"); at != std::string::npos; at = text.find("QH", at + 2)) {
      std::size_t end = at + 2;
      while (end < text.size() && end < at + 6 && text[end] >= '0' && text[end] <= '9') ++end;
      if (end == at + 6) return text.substr(at, 6);
    }
    return {};
  }

  qhT Qh{};

private:
  FILE* Errors = nullptr;
  char* Text = nullptr;
  std::size_t Size = 0;
  bool Started = false;
};

[[noreturn]] void RefuseQhull(int exitCode, TQhullRun& run) {
  const std::string code = run.MessageCode();
  switch (exitCode) {
    case qh_ERRmem:
      throw TRefusedError(Msg::HullNoMemory(code));
    case qh_ERRsingular:
    case qh_ERRprec:
    case qh_ERRtopology:
    case qh_ERRwide:
      throw TRefusedError(Msg::HullImprecise(code));
    default:
      throw TRefusedError(Msg::HullQhullFailed(code));
  }
}

// The point sets of the facets of the hull of the distinct points (their
// normalized coordinates one after the other), as indices of the points.
TFaceLevel QhullFacets(std::vector<double>& coordinates, const std::vector<uint32_t>& distinct, int n) {
  auto run = std::make_unique<TQhullRun>();
  const int exitCode = run->Run(n, static_cast<int>(distinct.size()), coordinates.data(),
                                distinct.size() <= VerifiedPointCount);
  if (exitCode != 0) RefuseQhull(exitCode, *run);

  qhT* qh = &run->Qh;
  TFaceLevel facets;
  std::vector<uint32_t> ids;
  facetT* facet = nullptr;
  vertexT* vertex = nullptr;
  vertexT** vertexp = nullptr;
  FORALLfacets {
    ids.clear();
    FOREACHvertex_(facet->vertices) {
      const int id = qh_pointid(qh, vertex->point);
      if (id < 0 || static_cast<std::size_t>(id) >= distinct.size()) RefuseQhull(qh_ERRqhull, *run);
      ids.push_back(distinct[static_cast<std::size_t>(id)]);
    }
    std::sort(ids.begin(), ids.end());
    facets.AddFace(ids);
  }
  return facets;
}

// The segment between the least and the greatest of points of one coordinate.
TFaceLattice SegmentLattice(const std::vector<TPoint>& points) {
  uint32_t low = 0;
  uint32_t high = 0;
  for (uint32_t i = 1; i < points.size(); ++i) {
    if (points[i][0] < points[low][0]) low = i;
    if (points[i][0] > points[high][0]) high = i;
  }
  TFaceLattice lattice;
  lattice.Dim = 1;
  lattice.Levels.resize(1);
  for (const uint32_t p : {std::min(low, high), std::max(low, high)}) lattice.Levels[0].AddFace(std::span(&p, 1));
  return lattice;
}

// The body of the lattice; the vertices take the coordinates of their points.
std::unique_ptr<TObj> BodyOf(const TFaceLattice& lattice, const std::vector<TPoint>& points) {
  const int n = lattice.Dim;
  auto body = std::make_unique<TObj>();
  body->SetDim(n);
  std::vector<TElement*> below;
  std::vector<TElement*> current;
  const TFaceLevel& vertices = lattice.Levels[0];
  body->Lists[0].Reserve(vertices.Count());
  for (std::size_t v = 0; v < vertices.Count(); ++v) {
    const TPoint& p = points[vertices.PointsOf(v)[0]];
    TElement* e = NewVertex(n);
    std::copy(p.begin(), p.end(), e->Coords->X);
    body->Lists[0].Append(e);
  }
  below.assign(body->Lists[0].begin(), body->Lists[0].end());
  for (int k = 1; k < n; ++k) {
    const TFaceLevel& level = lattice.Levels[static_cast<std::size_t>(k)];
    TElementList& list = body->Lists[static_cast<std::size_t>(k)];
    list.Reserve(level.Count());
    for (std::size_t f = 0; f < level.Count(); ++f) {
      std::unique_ptr<TElement> cell(NewCell(k));
      const auto bounds = level.BoundsOf(f);
      cell->Bounds.reserve(bounds.size());
      for (const uint32_t b : bounds) cell->Bounds.push_back(below[b]);
      list.Append(cell.release());
    }
    below.assign(list.begin(), list.end());
  }
  std::unique_ptr<TElement> top(NewCell(n));
  top->Bounds.assign(below.begin(), below.end());
  body->Lists[static_cast<std::size_t>(n)].Append(top.release());
  return body;
}

}  // namespace

void CreateHull(TObj& body, const std::vector<TPoint>& points) {
  const int n = CheckPoints(points);
  std::vector<uint32_t> distinct = DistinctPoints(points);
  std::vector<double> coordinates = NormalizedCoordinates(points, distinct, n);
  DropNearRepeats(distinct, coordinates, n);
  const int rank = AffineRank(coordinates, distinct.size(), n);
  if (rank < n) throw TRefusedError(Msg::HullFlat(rank, n));

  const double limit = std::floor(static_cast<double>(MemoryBudget()) / BytesPerElement);
  const auto checkCounts = [&](const TCounts& counts) {
    if (counts.Total() > limit)
      throw TRefusedError(Msg::HullTooManyElements(points.size(), counts.Total(), limit));
  };
  TFaceLattice lattice;
  if (n == 1) {
    lattice = SegmentLattice(points);
  } else {
    lattice = BuildFaceLattice(n, QhullFacets(coordinates, distinct, n), checkCounts);
  }
  std::unique_ptr<TObj> hull = BodyOf(lattice, points);

  body.ClearLists();
  for (int k = 0; k <= n; ++k) body.Lists[static_cast<std::size_t>(k)] = std::move(hull->Lists[static_cast<std::size_t>(k)]);
  body.SetDim(n);
}

std::vector<TPoint> VertexPoints(const TObj& body) {
  std::vector<TPoint> points;
  points.reserve(body.Lists[0].size());
  for (const TElement* v : body.Lists[0]) {
    if (v && v->Coords)
      points.emplace_back(v->Coords->X, v->Coords->X + v->Coords->Count);
    else
      points.emplace_back();
  }
  return points;
}
