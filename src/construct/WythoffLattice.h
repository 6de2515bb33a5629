#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "construct/CoxeterDiagram.h"

// A uniform polytope (or one factor of it) in flat arrays: the coordinates
// of its vertices, each element's boundary as indices into the elements one
// dimension lower, and each element's type: the set K of nodes of the diagram
// whose reflections map the element through the seed point onto itself and
// move it within its own span (construct/WythoffFaces.h). For an element of a
// product, the union of its factors' types. Elements of one type form one
// orbit of the group.
struct TWythoffLattice {
  int Dim = 0;
  std::vector<double> Coords;                     // Dim coordinates per vertex.
  // The boundary of element e of dimension k >= 1: Bounds[k][Offsets[k][e]]
  // .. Bounds[k][Offsets[k][e + 1] - 1], indices into dimension k - 1.
  std::array<std::vector<uint64_t>, MaxDim + 1> Offsets;
  std::array<std::vector<uint32_t>, MaxDim + 1> Bounds;
  std::array<std::vector<TNodeSet>, MaxDim + 1> Types;  // Types[k][e], dimensions 0 .. Dim.
  double Radius = 0;                              // The distance of every vertex from the origin.

  std::size_t Count(int k) const { return Types[k].size(); }
};
