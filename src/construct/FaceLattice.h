#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "construct/Budget.h"

// The faces of one dimension of a convex polytope, in compact form: each face
// as the sorted indices of the points on it and, above the vertices, as the
// sorted indices of its facets in the level one dimension lower.
struct TFaceLevel {
  std::vector<uint32_t> PointStart{0};  // Face i: Points[PointStart[i] .. PointStart[i + 1]).
  std::vector<uint32_t> Points;
  std::vector<uint32_t> BoundStart{0};  // Face i: Bounds[BoundStart[i] .. BoundStart[i + 1]).
  std::vector<uint32_t> Bounds;

  std::size_t Count() const { return PointStart.size() - 1; }
  std::span<const uint32_t> PointsOf(std::size_t i) const {
    return {Points.data() + PointStart[i], Points.data() + PointStart[i + 1]};
  }
  std::span<const uint32_t> BoundsOf(std::size_t i) const {
    return {Bounds.data() + BoundStart[i], Bounds.data() + BoundStart[i + 1]};
  }
  // Appends a face with these points (sorted) and no facets.
  void AddFace(std::span<const uint32_t> points) {
    Points.insert(Points.end(), points.begin(), points.end());
    PointStart.push_back(static_cast<uint32_t>(Points.size()));
  }
};

// The whole face lattice of a convex polytope of dimension Dim: Levels[k]
// holds the faces of dimension k for k = 0 .. Dim - 1, each level in the
// lexicographic order of the faces' point sets. Every vertex (level 0) holds
// exactly one point, so the vertices come in the order of their points. The
// polytope itself is bounded by every face of level Dim - 1.
struct TFaceLattice {
  int Dim = 0;
  std::vector<TFaceLevel> Levels;
};

// Builds the face lattice of a convex polytope of dimension dim (2 .. MaxDim)
// from the point sets of its facets (facets.Bounds is ignored). A facet's set
// may hold, besides its vertices, points that lie on the facet without being
// vertices (a hull program can report such points): they drop out, since they
// belong to no face of dimension 0.
//
// The faces of each level come from the level above: a face with k + 1 points
// in dimension k is a simplex, whose facets are its k-point subsets; any other
// face's facets are the largest of its intersections with its neighbours (the
// other facets of one face containing it that share enough points with it).
// Sets are hashed and neighbours found through an index by point, so the work
// is close to linear in the size of the lattice for the polytopes met in
// practice.
//
// checkCounts is called with the counts found so far (levels not reached yet
// count 0, the polytope itself 1) before each level is started and every
// 65,536 new faces, so that it can refuse, by throwing, a lattice that would
// not fit; the counts only grow.
//
// Throws TRefusedError when the sets are not those of a polytope: a face with
// too few points or facets, a face of a facet not lying in exactly two of its
// neighbours, a vertex that is not a single point, or Euler's relation failing.
TFaceLattice BuildFaceLattice(int dim, const TFaceLevel& facets,
                              const std::function<void(const TCounts&)>& checkCounts);
