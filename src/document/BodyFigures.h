#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "geometry/Vector.h"

// What the properties panel shows of a body: the element count of every
// dimension (the f-vector, the body elements at the top included) and what
// follows from it.
struct TBodyFigures {
  int Dim = 0;
  // Elements of dimension 0 .. Dim; the entries above Dim are 0.
  std::array<std::size_t, MaxDim + 1> Counts{};

  std::size_t Total() const;
  // The Euler characteristic: the alternating sum Counts[0] - Counts[1] +
  // ... over every dimension, the body element included: 1 for any convex
  // polytope (the 24-cell: 24 - 96 + 96 - 24 + 1).
  int64_t Euler() const;
};

// The smallest box around a body's vertices (their coordinates plus the
// position vector), axis by axis for its Dim axes. Empty for a body without
// vertices; vertices with a coordinate that is not finite are left out.
struct TBoundingBox {
  int Dim = 0;
  bool Empty = true;
  double Low[MaxDim] = {};
  double High[MaxDim] = {};
};
