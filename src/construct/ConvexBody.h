#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/FlatBody.h"

// A body that has been found to be a convex polytope with the origin strictly
// inside, as the dual and the free sum need it: its index, who bounds whom in
// both directions, and the hyperplanes of its facets.
struct TConvexBody {
  TBodyIndex Index;
  // For every dimension k = 0 .. Dim - 1, the elements of dimension k + 1
  // that each element of dimension k bounds, in list order: element e's are
  // Cofaces[k][CofaceStart[k][e]] .. Cofaces[k][CofaceStart[k][e + 1] - 1].
  std::array<std::vector<uint32_t>, MaxDim + 1> CofaceStart;
  std::array<std::vector<uint32_t>, MaxDim + 1> Cofaces;
  // Per facet (element of dimension Dim - 1), in list order: its outward unit
  // normal n (Dim numbers) and its offset d > 0, the facet lying in n . x = d.
  std::vector<double> Normals;
  std::vector<double> Offsets;
};

// The tolerance of the tests below, relative to the largest distance R of a
// vertex from the centroid of the vertices: a point lies in a hyperplane when
// it is at most ConvexTolerance * R away from it.
inline constexpr double ConvexTolerance = 1e-9;

// Tests that the body is a convex polytope of its own dimension n (0 ..
// MaxDim) with the origin strictly inside, and returns what the test found.
// A body of 0 dimensions passes when it is a single vertex. Otherwise, in this
// order, each failure a TRefusedError whose message says which condition
// failed and at which element (numbered from 1 in its list):
// - the face lattice (ConvexTopCount, ConvexRepeatedBound, ConvexTopBounds,
//   ConvexRidgeFacets, ConvexTooFewCofaces): one element of dimension n,
//   bounded by every facet (element of dimension n - 1) once; no element that
//   lists a boundary element twice; every ridge (dimension n - 2) bounding
//   exactly two facets; every element of dimension k <= n - 3 bounding at
//   least n - k elements of dimension k + 1, as every face of a convex
//   polytope does. This refuses a subdivided face and the poles of a
//   generated sphere, whose ridges there bound a single facet;
// - the facets (ConvexFacetDegenerate, ConvexFacetNotFlat,
//   ConvexCentroidOnFacet): the vertices of each span n - 1 dimensions and lie
//   in one hyperplane, which the centroid of all vertices is off;
// - convexity at every ridge (ConvexRidgeReflex): each of its two facets has
//   a vertex off the ridge strictly inside the other's hyperplane, facing away
//   from the centroid (two facets in one hyperplane fail too);
// - the origin (ConvexOriginOutside): strictly inside every facet's hyperplane;
// - one turn (ConvexWinding): a ray from the origin in a generic direction
//   meets exactly one facet. With the tests before, this rules out a boundary
//   that is convex at every ridge but wraps around the origin more than once.
// Every test is local (at a facet or a ridge) or a single pass over the
// facets, so the work is about linear in the boundary references and in the
// elements under each facet: no vertex is tested against every facet.
//
// Also throws the errors of IndexOperand (construct/OperandIndex.h) for a
// body that is not consistent. The body is not changed but for the elements'
// Number.
TConvexBody AnalyseConvexBody(const TObj& body);
