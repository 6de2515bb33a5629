#pragma once

#include <cstddef>

#include "model/Messages.h"

// The messages of the products, joins, free sums and duals (construct/
// Product.h, Join.h, FreeSum.h, Dual.h) and of the test of a convex body that
// the last two share (construct/ConvexBody.h). Elements are numbered from 1
// in their list, as in body files.
namespace Msg {

// The subject (SubjectProduct ...) of two bodies of dimA and dimB dimensions
// would have dim dimensions, more than maxDim.
TMessage CombinedDimensionAbove(TMessageId subject, int dimA, int dimB, int dim, int maxDim);

// Element `element` of dimension dim is bounded by an element that is not in
// the body's list one dimension lower.
TMessage OperandBoundOutside(std::size_t element, int dim);

// Why the first or the second body of a free sum was refused.
TMessage FreeSumFirstBody(TMessage reason);
TMessage FreeSumSecondBody(TMessage reason);

// The body has `count` elements of its own dimension dim, not one.
TMessage ConvexTopCount(int dim, std::size_t count);
// The element of dimension dim is not bounded by every element of dim - 1 exactly once.
TMessage ConvexTopBounds(int dim);
TMessage ConvexRepeatedBound(std::size_t element, int dim);
// The ridge `element` (of dimension dim) bounds `facets` facets, not two.
TMessage ConvexRidgeFacets(std::size_t element, int dim, std::size_t facets);
// Element `element` of dimension dim bounds `count` elements one dimension
// higher, fewer than the `needed` that a face of a convex body bounds.
TMessage ConvexTooFewCofaces(std::size_t element, int dim, std::size_t count, int needed);
// Facet `facet` (an element of dimension dim) spans fewer than dim dimensions.
TMessage ConvexFacetDegenerate(std::size_t facet, int dim);
TMessage ConvexFacetNotFlat(std::size_t facet);
// The centroid of the vertices lies in the hyperplane of facet `facet`.
TMessage ConvexCentroidOnFacet(std::size_t facet);
// The two facets through the ridge `element` (of dimension dim) do not bend outwards.
TMessage ConvexRidgeReflex(std::size_t element, int dim);
// The origin lies on or beyond the hyperplane of facet `facet`.
TMessage ConvexOriginOutside(std::size_t facet);
// The facets wrap `times` times around the origin.
TMessage ConvexWinding(std::size_t times);
// The ridges around element `element` of dimension dim form no single ring.
TMessage DualLinkNotCycle(std::size_t element, int dim);

}  // namespace Msg
