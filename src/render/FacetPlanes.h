#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Body.h"
#include "render/SchlegelFrame.h"

// The facets of a body (its elements one dimension below it) as hyperplanes,
// kept from frame to frame for its Schlegel diagram (render/Projection.h).
//
// Made once for as long as the body's elements and boundary lists stay as
// they are; whoever changes them calls Forget (a document does so wherever it
// hands out its body to be changed). Frame itself sees a change of the
// dimension, of the number of vertices or facets, or of the first of either.
// Turns, shifts and scalings of the whole body (its vertices moved together,
// Position and View included) change nothing: the planes follow them through
// a few vertices held for that. Any other move of the vertices is found by
// the same vertices (as far as they can see it) and makes the planes anew.
class TFacetPlanes {
public:
  // The frame of the Schlegel diagram of body (of dimension dim, 3 ..
  // MaxDim), whose vertices lie at points: dim view coordinates per vertex of
  // Lists[0], in list order, NaN for a vertex without coordinates.
  //
  // The outer facet is the one whose outward normal (away from the vertices'
  // centroid) points most towards the eye, minus the last axis; of two alike,
  // the nearer. The eye lies on its normal at half the distance at which the
  // line from the facet's centroid meets the hyperplane of another facet, so
  // that every vertex of a convex body is seen inside the facet, and no
  // farther than SchlegelMargin of the body's depth behind the facet (as far
  // as nothing else is met before, as for a facet facing the eye squarely,
  // which is seen as the fallback rule of the projection sees it). The
  // spread makes the facet's image as wide as the body seen along its normal.
  //
  // Returns nothing when the body has fewer than two facets whose vertices
  // span a hyperplane (and lie off the body's centroid), when its vertices do
  // not span its space, when no facet faces the eye, or when the body is
  // seen not to be convex (a vertex before the outer facet, or the outer
  // facet's centroid outside another facet's half-space).
  std::optional<TSchlegelFrame> Frame(const TObj& body, const double* points, int dim);

  // The body's structure may have changed: the next Frame makes the planes
  // afresh. Frees the arrays.
  void Forget();

private:
  // The affine map from the coordinates the planes were made in to the
  // points now, x' = x L + Shift, a turn times Scale.
  struct TRelation {
    double L[MaxDim][MaxDim];
    double Shift[MaxDim];
    double Scale;
  };

  bool SameOutline(const TObj& body, int dim) const;
  void Build(const TObj& body, const double* points, int dim);
  bool ChooseAnchors(const double* points, std::size_t count, const double* centroid);
  bool Relate(const double* points, TRelation& relation) const;

  bool Built = false;
  bool Usable = false;
  int Dim = 0;
  std::size_t VertexTotal = 0;
  std::size_t FacetTotal = 0;
  const void* FirstVertex = nullptr;
  const void* FirstFacet = nullptr;
  // Per usable facet: centroid and unit outward normal (Dim each), the
  // normal's offset, and its vertices' indices (VertexOffsets[f] ..
  // VertexOffsets[f + 1] - 1 in FacetVertices).
  std::vector<double> Centres;
  std::vector<double> Normals;
  std::vector<double> Offsets;
  std::vector<uint32_t> VertexOffsets;
  std::vector<uint32_t> FacetVertices;
  // Dim + 1 vertices that span the space, and a few more that check the
  // relation, with their coordinates when the planes were made.
  std::vector<uint32_t> Anchors;
  std::vector<double> AnchorPoints;
  double AnchorInverse[MaxDim][MaxDim] = {};
  std::vector<uint32_t> Samples;
  std::vector<double> SamplePoints;
  double Extent = 0;
};
