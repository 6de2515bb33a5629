#pragma once

#include <memory>
#include <optional>

#include "construct/Budget.h"
#include "model/FlatBody.h"

// The join of two cell complexes, the step that the join and the free sum
// (construct/Join.h, FreeSum.h) share: an element x * y for every element x
// of a up to dimension ATop or the empty element, and every y of b up to
// BTop or the empty element, but not both empty; its dimension is dim x +
// dim y + 1 (the empty element's is -1), so x * (empty) is x itself.
struct TJoinLayout {
  int ATop = 0;  // The highest dimension of a's elements taken (-1: none but the empty one).
  int BTop = 0;
  // The join's own last axis, on which a lies at -Height / 2 and b at
  // +Height / 2; none for the free sum, where a and b share the origin.
  std::optional<double> Height;
};

// The counts of JoinCells(a, b, layout) for bodies with the counts a and b:
// f_k = sum over i + j = k - 1 of f_i f_j with f_-1 = 1, for k = 0 ..
// ATop + BTop + 1; Dim is a.Dim + b.Dim, plus 1 with a Height. Requires that
// sum to be at most MaxDim.
TCounts JoinedCounts(const TCounts& a, const TCounts& b, const TJoinLayout& layout);

// The join of the indexed bodies: a body of a.Dim + b.Dim dimensions (plus 1
// with a Height) whose lists 0 .. ATop + BTop + 1 hold the joins. A vertex of a
// keeps its coordinates in axes 0 .. a.Dim - 1, one of b its own in the axes
// after them; the other axes are 0 (the last one -Height / 2 or +Height / 2).
// x * y is bounded first by x * (each boundary element of y), then by (each
// boundary element of x) * y, where the boundary of a vertex is the empty
// element. Each list holds the blocks of pairs with the dimension of x
// falling (x empty last), and inside a block the pairs with y's place, then
// x's, rising: so a body joined to one vertex is its pyramid, element for
// element and in the same order. Requires ATop <= a.Dim, BTop <= b.Dim and
// the result's dimension at most MaxDim; the caller checks the budget.
std::unique_ptr<TObj> JoinCells(const TBodyIndex& a, const TBodyIndex& b, const TJoinLayout& layout);
