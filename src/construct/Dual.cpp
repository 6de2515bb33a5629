#include "construct/Dual.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "construct/CombineMessages.h"
#include "construct/ConvexBody.h"
#include "model/Errors.h"

namespace {

// Puts the ridges around a face of dimension n - 3 (all the vertices, for a
// polygon) in the order of their ring: two ridges follow each other when they
// bound one facet. Each facet through the face holds exactly two of them in a
// polytope; anything else is no single ring.
class TRingOrder {
public:
  explicit TRingOrder(const TConvexBody& convex)
      : Convex(convex), Dim(convex.Index.Dim), Seen(convex.Index.Counts[Dim - 1], 0),
        First(convex.Index.Counts[Dim - 1], 0) {}

  // Returns false when the ridges do not form one ring.
  bool Order(std::vector<uint32_t>& ridges) {
    const std::size_t m = ridges.size();
    if (m < 3) return false;
    ++Ring;
    Links.assign(m, {NoLink, NoLink});
    auto link = [&](std::size_t from, std::size_t to) {
      auto& slots = Links[from];
      if (slots[0] == NoLink) slots[0] = to;
      else if (slots[1] == NoLink) slots[1] = to;
      else return false;
      return true;
    };
    for (std::size_t r = 0; r < m; ++r) {
      const std::vector<uint32_t>& start = Convex.CofaceStart[Dim - 2];
      for (uint32_t c = start[ridges[r]]; c < start[ridges[r] + 1]; ++c) {
        const uint32_t facet = Convex.Cofaces[Dim - 2][c];
        if (Seen[facet] != Ring) {
          Seen[facet] = Ring;
          First[facet] = r;
        } else if (!link(First[facet], r) || !link(r, First[facet])) {
          return false;
        }
      }
    }
    Walk.clear();
    std::size_t previous = Links[0][1];
    std::size_t current = 0;
    for (std::size_t step = 0; step < m; ++step) {
      const auto& slots = Links[current];
      if (slots[0] == NoLink || slots[1] == NoLink) return false;
      Walk.push_back(ridges[current]);
      const std::size_t next = slots[0] == previous ? slots[1] : slots[0];
      previous = current;
      current = next;
      if (current == 0 && step + 1 < m) return false;  // A shorter ring.
    }
    if (current != 0) return false;
    ridges.assign(Walk.begin(), Walk.end());
    return true;
  }

private:
  static constexpr std::size_t NoLink = SIZE_MAX;
  const TConvexBody& Convex;
  const int Dim;
  std::vector<uint32_t> Seen;       // Per facet: the ring that last met it.
  std::vector<std::size_t> First;   // Per facet: the first ridge of that ring bounding it.
  uint32_t Ring = 0;
  std::vector<std::array<std::size_t, 2>> Links;
  std::vector<uint32_t> Walk;
};

}  // namespace

TCounts DualCounts(const TCounts& c) {
  TCounts r;
  r.Dim = c.Dim;
  for (int k = 0; k < c.Dim; ++k) r.N[k] = c.N[c.Dim - 1 - k];
  r.N[c.Dim] = 1;
  return r;
}

std::unique_ptr<TObj> MakeDual(const TObj& body) {
  const TConvexBody convex = AnalyseConvexBody(body);
  const TBodyIndex& index = convex.Index;
  const int n = index.Dim;
  auto dual = std::make_unique<TObj>();
  dual->SetDim(n);
  if (n == 0) {
    dual->Lists[0].Append(NewVertex(0));
    return dual;
  }
  const TCounts counts = DualCounts(CountsOf(body));
  EnsureFits(counts, TMessageId::SubjectDual);

  // The order of every polygon's edges, worked out before anything is built.
  std::vector<std::vector<uint32_t>> rings;
  if (n >= 2) {
    TRingOrder order(convex);
    const int level = n - 3;  // -1: the polygon itself, around the empty face.
    const std::size_t faces = level < 0 ? 1 : index.Counts[level];
    rings.resize(faces);
    for (std::size_t g = 0; g < faces; ++g) {
      std::vector<uint32_t>& ring = rings[g];
      if (level < 0) {
        ring.resize(index.Counts[0]);
        for (std::size_t v = 0; v < ring.size(); ++v) ring[v] = static_cast<uint32_t>(v);
      } else {
        const std::vector<uint32_t>& start = convex.CofaceStart[level];
        ring.assign(convex.Cofaces[level].begin() + start[g], convex.Cofaces[level].begin() + start[g + 1]);
      }
      if (!order.Order(ring)) throw TRefusedError(Msg::DualLinkNotCycle(level < 0 ? 1 : g + 1, level < 0 ? n : level));
    }
  }

  for (int k = 0; k <= n; ++k) dual->Lists[k].Reserve(static_cast<std::size_t>(counts.N[k]));
  // The poles, scaled to the body's circumradius about the origin.
  double bodyRadius = 0;
  for (const TElement* v : index.Vertices) {
    double r = 0;
    for (int i = 0; i < n; ++i) r += v->Coords->X[i] * v->Coords->X[i];
    bodyRadius = std::max(bodyRadius, r);
  }
  bodyRadius = std::sqrt(bodyRadius);
  const std::size_t facets = index.Counts[n - 1];
  double poleRadius = 0;
  for (std::size_t f = 0; f < facets; ++f) poleRadius = std::max(poleRadius, 1 / convex.Offsets[f]);
  const double scale = bodyRadius / poleRadius;
  TElementList& vertices = dual->Lists[0];
  for (std::size_t f = 0; f < facets; ++f) {
    TElement* v = NewVertex(n);
    vertices.Append(v);
    for (int i = 0; i < n; ++i) v->Coords->X[i] = convex.Normals[f * n + i] / convex.Offsets[f] * scale;
  }

  // Dimension j of the dual from dimension n - 1 - j of the body: each
  // element bounded by the duals of the elements it bounds there.
  for (int j = 1; j <= n; ++j) {
    const int level = n - 1 - j;
    TElementList& list = dual->Lists[j];
    const TElementList& below = dual->Lists[j - 1];
    const std::size_t count = level < 0 ? 1 : index.Counts[level];
    for (std::size_t g = 0; g < count; ++g) {
      TElement* cell = NewCell(j);
      list.Append(cell);
      if (j == 2) {
        const std::vector<uint32_t>& ring = rings[g];
        cell->Bounds.reserve(ring.size());
        for (const uint32_t c : ring) cell->Bounds.push_back(below[c]);
      } else if (level < 0) {
        cell->Bounds.reserve(below.size());
        for (TElement* b : below) cell->Bounds.push_back(b);
      } else {
        const std::vector<uint32_t>& start = convex.CofaceStart[level];
        cell->Bounds.reserve(start[g + 1] - start[g]);
        for (uint32_t c = start[g]; c < start[g + 1]; ++c) cell->Bounds.push_back(below[convex.Cofaces[level][c]]);
      }
    }
  }
  return dual;
}
