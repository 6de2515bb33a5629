#pragma once

#include <vector>

#include "construct/Budget.h"
#include "construct/Hull.h"
#include "model/Body.h"

// The regular polytopes beyond the cube and the simplex, each built from its
// vertices through the hull (construct/Hull.h).
enum class TPolytope {
  CrossPolytope,  // n dimensions (0 .. MaxDim), vertices at +size and -size on each axis
                  // (of 0 dimensions, a point).
  Cell24,         // The 24-cell, 4 dimensions, circumradius size.
  Cell120,        // The 120-cell, 4 dimensions, circumradius size.
  Cell600,        // The 600-cell, 4 dimensions, circumradius size.
};

// The vertices of the polytope, in a fixed order: for the cross-polytope
// +size and -size on axis 0, then on axis 1, and so on. The four-dimensional
// ones ignore n. Requires n in 1 .. MaxDim for the cross-polytope.
std::vector<TPoint> PolytopeVertices(TPolytope kind, int n, double size);

// The element counts of the polytope, from the known figures: the
// cross-polytope of n dimensions has 2^(k+1) C(n, k+1) elements of dimension
// k below n; the 24-cell 24, 96, 96, 24; the 120-cell 600, 1200, 720, 120; the
// 600-cell 120, 720, 1200, 600; each one element of its own dimension. A
// cross-polytope of n outside 0 .. MaxDim has no elements (dimension 0).
TCounts PolytopeCounts(TPolytope kind, int n);

// Replaces the body by the polytope. Throws TRefusedError, leaving the body as
// it was, for a cross-polytope of n outside 0 .. MaxDim, a size that is not a
// positive finite number, or a polytope beyond the memory budget.
void CreatePolytope(TObj& body, TPolytope kind, int n, double size);
