/*
 * Builds the regular polytopes beyond the cube and simplex from their vertex sets.
 * PolytopeVertices gives the cross-polytope's points on the axes directly, and the 4-polytopes'
 * through TPointCollector, which expands each base point by permutation and sign into distinct
 * points before scaling them together. PolytopeCounts gives the element counts that CreatePolytope
 * checks against the memory budget before the hull is built. A cross-polytope of 0 dimensions
 * skips the hull and becomes a single vertex.
 */
#include "construct/Polytopes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <string>

#include "construct/ConstructMessages.h"
#include "model/Errors.h"

// Vertex coordinates of the regular 4-polytopes as in H. S. M. Coxeter,
// "Regular Polytopes" (3rd ed., Dover 1973), section 8.7, with phi the golden
// ratio. Each set is scaled to the requested circumradius.

namespace {

using TQuad = std::array<double, 4>;

const double Phi = (1 + std::sqrt(5.0)) / 2;

// A permutation's parity is that of its inversion count: {1, 0, 2, 3} has one inversion, so it is
// odd.
bool IsEven(const std::array<int, 4>& order) {
  int inversions = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) inversions += order[static_cast<std::size_t>(i)] > order[static_cast<std::size_t>(j)];
  return inversions % 2 == 0;
}

// Every point whose coordinates are a permutation of base (an even one when
// evenOnly), with every choice of signs of the non-zero coordinates, in a
// fixed order and each once.
class TPointCollector {
public:
  void AddPermutations(const TQuad& base, bool evenOnly) {
    std::array<int, 4> order{0, 1, 2, 3};
    // Starting from the sorted order, next_permutation visits all 24 orders; the continue in a
    // do-while still reaches the condition, so skipped odd orders advance too.
    do {
      if (evenOnly && !IsEven(order)) continue;
      TQuad p;
      for (std::size_t i = 0; i < 4; ++i) p[i] = base[static_cast<std::size_t>(order[i])];
      // Bit i of signs negates coordinate i. For {1, 1, 0, 0} there are 6 arrangements times 4
      // sign choices of the ones, giving the 24-cell's 24 vertices; negated zeros are dropped by
      // Seen.
      for (int signs = 0; signs < 16; ++signs) {
        TPoint q(p.begin(), p.end());
        for (std::size_t i = 0; i < 4; ++i)
          if ((signs >> i) & 1) q[i] = -q[i];
        if (Seen.insert(q).second) Points.push_back(q);
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }

  std::vector<TPoint> Scaled(double factor) {
    for (TPoint& p : Points)
      for (double& x : p) x = x == 0 ? 0 : x * factor;
    // Points is moved out, so each collector is meant to be scaled once.
    return std::move(Points);
  }

private:
  std::set<TPoint> Seen;  // -0 equals 0 here, so sign changes of a zero add nothing.
  std::vector<TPoint> Points;
};

TMessageId NounOf(TPolytope kind) {
  switch (kind) {
    case TPolytope::CrossPolytope: return TMessageId::NounCrossPolytope;
    case TPolytope::Cell24: return TMessageId::Noun24Cell;
    case TPolytope::Cell120: return TMessageId::Noun120Cell;
    // Breaks to the return below, so every kind reaches a return.
    case TPolytope::Cell600: break;
  }
  return TMessageId::Noun600Cell;
}

}  // namespace

std::vector<TPoint> PolytopeVertices(TPolytope kind, int n, double size) {
  TPointCollector points;
  switch (kind) {
    case TPolytope::CrossPolytope: {
      std::vector<TPoint> vertices;
      for (int axis = 0; axis < n; ++axis)
        for (const double sign : {1.0, -1.0}) {
          TPoint p(static_cast<std::size_t>(n), 0.0);
          p[static_cast<std::size_t>(axis)] = sign * size;
          vertices.push_back(p);
        }
      return vertices;
    }
    case TPolytope::Cell24:
      points.AddPermutations({1, 1, 0, 0}, false);
      // {1, 1, 0, 0} lies at radius sqrt(2), so dividing by it gives circumradius size.
      return points.Scaled(size / std::sqrt(2.0));
    case TPolytope::Cell600:
      points.AddPermutations({1, 0, 0, 0}, false);
      points.AddPermutations({0.5, 0.5, 0.5, 0.5}, false);
      points.AddPermutations({Phi / 2, 0.5, 1 / (2 * Phi), 0}, true);
      return points.Scaled(size);
    case TPolytope::Cell120: {
      const double root5 = std::sqrt(5.0);
      points.AddPermutations({0, 0, 2, 2}, false);
      points.AddPermutations({1, 1, 1, root5}, false);
      points.AddPermutations({1 / (Phi * Phi), Phi, Phi, Phi}, false);
      points.AddPermutations({1 / Phi, 1 / Phi, 1 / Phi, Phi * Phi}, false);
      points.AddPermutations({0, 1 / (Phi * Phi), 1, Phi * Phi}, true);
      points.AddPermutations({0, 1 / Phi, Phi, root5}, true);
      points.AddPermutations({1 / Phi, 1, Phi, 2}, true);
      // {0, 0, 2, 2} lies at radius sqrt(8), so this scale gives circumradius size.
      return points.Scaled(size / std::sqrt(8.0));
    }
  }
  return {};
}

TCounts PolytopeCounts(TPolytope kind, int n) {
  TCounts counts;
  const auto set = [&](std::initializer_list<double> figures) {
    counts.Dim = static_cast<int>(figures.size()) - 1;
    std::copy(figures.begin(), figures.end(), counts.N.begin());
  };
  switch (kind) {
    case TPolytope::CrossPolytope: {
      // An n outside the range leaves counts as constructed.
      if (n < 0 || n > MaxDim) break;
      counts.Dim = n;
      // Each step turns C(n, k + 1) into C(n, k + 2), and ldexp multiplies by 2^(k + 1). For n = 3
      // this gives 6, 12, 8 and then 1.
      double binomial = n;  // C(n, k + 1)
      for (int k = 0; k < n; ++k) {
        counts.N[static_cast<std::size_t>(k)] = std::ldexp(binomial, k + 1);
        binomial = binomial * (n - k - 1) / (k + 2);
      }
      counts.N[static_cast<std::size_t>(n)] = 1;
      break;
    }
    case TPolytope::Cell24: set({24, 96, 96, 24, 1}); break;
    case TPolytope::Cell120: set({600, 1200, 720, 120, 1}); break;
    case TPolytope::Cell600: set({120, 720, 1200, 600, 1}); break;
  }
  return counts;
}

void CreatePolytope(TObj& body, TPolytope kind, int n, double size) {
  const TMessageId noun = NounOf(kind);
  if (kind == TPolytope::CrossPolytope && (n < 0 || n > MaxDim))
    throw TRefusedError(Msg::PolytopeDimensionOutside(noun, n, MaxDim));
  // !(size > 0) also refuses NaN, which fails every comparison.
  if (!(size > 0) || !std::isfinite(size)) throw TRefusedError(Msg::PolytopeSizeNotPositive(noun));
  const TCounts counts = PolytopeCounts(kind, n);
  EnsureFits(counts, Msg::SubjectGenerated(noun, counts.Dim));
  // Only the cross-polytope of n = 0 reaches here.
  if (counts.Dim == 0) {
    // No hull has 0 dimensions: the point is built directly.
    std::unique_ptr<TElement> point(NewVertex(0));
    // The vertex is made and room reserved before the lists are cleared, so a failing allocation
    // leaves the body as it was.
    body.Lists[0].Reserve(1);
    body.ClearLists();
    body.SetDim(0);
    body.Lists[0].Append(point.release());
    return;
  }
  CreateHull(body, PolytopeVertices(kind, n, size));
}
