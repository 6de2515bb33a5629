#include "construct/Product.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "construct/CombineMessages.h"
#include "construct/OperandIndex.h"
#include "model/Errors.h"

namespace {

// Where the block of the pairs of dimensions (i, k - i) starts in the list of
// dimension k of the product: Start[k][i].
using TBlockStarts = std::array<std::array<std::size_t, MaxDim + 1>, MaxDim + 1>;

TBlockStarts BlockStarts(const TBodyIndex& a, const TBodyIndex& b) {
  TBlockStarts start{};
  for (int k = 0; k <= a.Dim + b.Dim; ++k) {
    std::size_t at = 0;
    for (int i = std::min(k, a.Dim); i >= std::max(0, k - b.Dim); --i) {
      start[k][i] = at;
      at += a.Counts[i] * b.Counts[k - i];
    }
  }
  return start;
}

}  // namespace

TCounts ProductCounts(const TCounts& a, const TCounts& b) {
  TCounts r;
  r.Dim = a.Dim + b.Dim;
  for (int i = 0; i <= a.Dim && i <= MaxDim; ++i)
    for (int j = 0; j <= b.Dim && i + j <= MaxDim + 1; ++j) r.N[i + j] += a.N[i] * b.N[j];
  return r;
}

// The product is built straight into its lists: the place of every pair is
// known from the block starts, so a boundary entry is found by arithmetic in
// the list below, which is complete before the list above begins.
std::unique_ptr<TObj> MakeProduct(const TObj& a, const TObj& b) {
  const int p = a.GetDim();
  const int q = b.GetDim();
  if (p + q > MaxDim) throw TRefusedError(Msg::CombinedDimensionAbove(TMessageId::SubjectProduct, p, q, p + q, MaxDim));
  const TBodyIndex ia = IndexOperand(a);
  const TBodyIndex ib = IndexOperand(b);
  const TCounts counts = ProductCounts(CountsOf(a), CountsOf(b));
  EnsureFits(counts, TMessageId::SubjectProduct);

  const int n = p + q;
  const TBlockStarts start = BlockStarts(ia, ib);
  auto body = std::make_unique<TObj>();
  body->SetDim(n);
  for (int k = 0; k <= n; ++k) body->Lists[k].Reserve(static_cast<std::size_t>(counts.N[k]));

  TElementList& vertices = body->Lists[0];
  for (const TElement* y : ib.Vertices)
    for (const TElement* x : ia.Vertices) {
      TElement* v = NewVertex(n);
      std::copy(x->Coords->X, x->Coords->X + p, v->Coords->X);
      std::copy(y->Coords->X, y->Coords->X + q, v->Coords->X + p);
      vertices.Append(v);
    }

  for (int k = 1; k <= n; ++k) {
    TElementList& list = body->Lists[k];
    const TElementList& below = body->Lists[k - 1];
    for (int i = std::min(k, p); i >= std::max(0, k - q); --i) {
      const int j = k - i;
      const std::size_t countA = ia.Counts[i];
      const std::size_t countB = ib.Counts[j];
      for (std::size_t y = 0; y < countB; ++y) {
        const std::span<const uint32_t> boundsB = BoundsOf(ib, j, y);
        for (std::size_t x = 0; x < countA; ++x) {
          const std::span<const uint32_t> boundsA = BoundsOf(ia, i, x);
          TElement* cell = NewCell(k);
          list.Append(cell);
          cell->Bounds.reserve(boundsA.size() + boundsB.size());
          // x × (each boundary element of y): block (i, j - 1) below.
          for (const uint32_t b : boundsB) cell->Bounds.push_back(below[start[k - 1][i] + b * countA + x]);
          // (each boundary element of x) × y: block (i - 1, j) below.
          for (const uint32_t a : boundsA) cell->Bounds.push_back(below[start[k - 1][i - 1] + y * ia.Counts[i - 1] + a]);
        }
      }
    }
  }
  return body;
}
