#include "construct/JoinCells.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "construct/OperandIndex.h"

namespace {

// The number of elements of dimension i of a body, the empty element (i = -1)
// counting once.
std::size_t CountOf(const TBodyIndex& body, int i) { return i < 0 ? 1 : body.Counts[i]; }

double CountOf(const TCounts& counts, int i) { return i < 0 ? 1.0 : counts.N[i]; }

// Where the block of the pairs of dimensions (i, k - 1 - i) starts in the list
// of dimension k: Start[k][i + 1].
using TBlockStarts = std::array<std::array<std::size_t, MaxDim + 2>, MaxDim + 1>;

}  // namespace

TCounts JoinedCounts(const TCounts& a, const TCounts& b, const TJoinLayout& layout) {
  TCounts r;
  r.Dim = a.Dim + b.Dim + (layout.Height ? 1 : 0);
  for (int i = -1; i <= layout.ATop; ++i)
    for (int j = -1; j <= layout.BTop; ++j) {
      const int k = i + j + 1;
      if (k >= 0 && k <= MaxDim) r.N[k] += CountOf(a, i) * CountOf(b, j);
    }
  return r;
}

// Built straight into the lists, as the product is: each pair's place follows
// from the block starts, so a boundary entry is found by arithmetic in the
// list below, which is complete before the list above begins.
std::unique_ptr<TObj> JoinCells(const TBodyIndex& a, const TBodyIndex& b, const TJoinLayout& layout) {
  const int aTop = layout.ATop;
  const int bTop = layout.BTop;
  const int p = a.Dim;
  const int q = b.Dim;
  const int n = p + q + (layout.Height ? 1 : 0);
  const int top = aTop + bTop + 1;
  TBlockStarts start{};
  for (int k = 0; k <= top; ++k) {
    std::size_t at = 0;
    for (int i = std::min(aTop, k); i >= std::max(-1, k - 1 - bTop); --i) {
      start[k][i + 1] = at;
      at += CountOf(a, i) * CountOf(b, k - 1 - i);
    }
  }

  auto body = std::make_unique<TObj>();
  body->SetDim(n);
  for (int k = 0; k <= top; ++k) {
    std::size_t count = 0;
    for (int i = std::min(aTop, k); i >= std::max(-1, k - 1 - bTop); --i) count += CountOf(a, i) * CountOf(b, k - 1 - i);
    body->Lists[k].Reserve(count);
  }

  // The vertices: a's (block (0, -1)), then b's (block (-1, 0)).
  TElementList& vertices = body->Lists[0];
  const double half = layout.Height ? *layout.Height / 2 : 0.0;
  if (aTop >= 0)
    for (const TElement* x : a.Vertices) {
      TElement* v = NewVertex(n);
      std::copy(x->Coords->X, x->Coords->X + p, v->Coords->X);
      if (layout.Height) v->Coords->X[p + q] = -half;
      vertices.Append(v);
    }
  if (bTop >= 0)
    for (const TElement* y : b.Vertices) {
      TElement* v = NewVertex(n);
      std::copy(y->Coords->X, y->Coords->X + q, v->Coords->X + p);
      if (layout.Height) v->Coords->X[p + q] = half;
      vertices.Append(v);
    }

  for (int k = 1; k <= top; ++k) {
    TElementList& list = body->Lists[k];
    const TElementList& below = body->Lists[k - 1];
    const auto& under = start[k - 1];
    for (int i = std::min(aTop, k); i >= std::max(-1, k - 1 - bTop); --i) {
      const int j = k - 1 - i;
      const std::size_t countA = CountOf(a, i);
      const std::size_t countB = CountOf(b, j);
      for (std::size_t y = 0; y < countB; ++y) {
        const std::span<const uint32_t> boundsB = j > 0 ? BoundsOf(b, j, y) : std::span<const uint32_t>();
        for (std::size_t x = 0; x < countA; ++x) {
          const std::span<const uint32_t> boundsA = i > 0 ? BoundsOf(a, i, x) : std::span<const uint32_t>();
          TElement* cell = NewCell(k);
          list.Append(cell);
          cell->Bounds.reserve(boundsA.size() + boundsB.size() + 2);
          // x * (each boundary element of y): block (i, j - 1) below; a
          // vertex y is bounded by the empty element, leaving x itself.
          for (const uint32_t s : boundsB) cell->Bounds.push_back(below[under[i + 1] + s * countA + x]);
          if (j == 0 && i >= 0) cell->Bounds.push_back(below[under[i + 1] + x]);
          // (each boundary element of x) * y: block (i - 1, j) below.
          for (const uint32_t s : boundsA) cell->Bounds.push_back(below[under[i] + y * CountOf(a, i - 1) + s]);
          if (i == 0 && j >= 0) cell->Bounds.push_back(below[under[0] + y]);
        }
      }
    }
  }
  return body;
}
