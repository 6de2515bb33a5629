/*
 * Builds the messages of products, joins, free sums, duals and the convexity test as a message id
 * plus an argument list in placeholder order. Whole turns counts and dimensions into 64-bit
 * argument values, and Nested puts a whole message or message id inside another so that its
 * sentence can embed it. Element numbers arrive already counted from 1 by their callers.
 */
#include "construct/CombineMessages.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

TMessageArg Whole(int value) { return static_cast<int64_t>(value); }

TMessageArg Whole(std::size_t value) {
  // A size_t above INT64_MAX is clamped to INT64_MAX instead of wrapping to a negative number.
  return static_cast<int64_t>(value > static_cast<std::size_t>(INT64_MAX) ? INT64_MAX : value);
}

// Shared and const, so copies of the outer message point to one inner message.
TMessageArg Nested(TMessage message) { return std::make_shared<const TMessage>(std::move(message)); }

}  // namespace

namespace Msg {

TMessage CombinedDimensionAbove(TMessageId subject, int dimA, int dimB, int dim, int maxDim) {
  // The subject id is nested so that its own wording, such as the product's name, goes into the
  // sentence.
  return {TMessageId::CombinedDimensionAbove, {Nested(subject), Whole(dimA), Whole(dimB), Whole(dim), Whole(maxDim)}};
}

TMessage OperandBoundOutside(std::size_t element, int dim) {
  return {TMessageId::OperandBoundOutside, {Whole(element), Whole(dim)}};
}

// The refusal of the operand is kept whole inside, and the outer id only says which body it came
// from.
TMessage FreeSumFirstBody(TMessage reason) { return {TMessageId::FreeSumFirstBody, {Nested(std::move(reason))}}; }

TMessage FreeSumSecondBody(TMessage reason) { return {TMessageId::FreeSumSecondBody, {Nested(std::move(reason))}}; }

TMessage ConvexTopCount(int dim, std::size_t count) { return {TMessageId::ConvexTopCount, {Whole(dim), Whole(count)}}; }

// Passes dim - 1 as well, so that the sentence can name the dimension of the boundary elements
// without doing arithmetic.
TMessage ConvexTopBounds(int dim) { return {TMessageId::ConvexTopBounds, {Whole(dim), Whole(dim - 1)}}; }

TMessage ConvexRepeatedBound(std::size_t element, int dim) {
  return {TMessageId::ConvexRepeatedBound, {Whole(element), Whole(dim)}};
}

TMessage ConvexRidgeFacets(std::size_t element, int dim, std::size_t facets) {
  return {TMessageId::ConvexRidgeFacets, {Whole(element), Whole(dim), Whole(facets)}};
}

TMessage ConvexTooFewCofaces(std::size_t element, int dim, std::size_t count, int needed) {
  // dim + 1 is the dimension of the cofaces being counted, given as its own argument for the
  // sentence.
  return {TMessageId::ConvexTooFewCofaces, {Whole(element), Whole(dim), Whole(count), Whole(needed), Whole(dim + 1)}};
}

TMessage ConvexFacetDegenerate(std::size_t facet, int dim) {
  return {TMessageId::ConvexFacetDegenerate, {Whole(facet), Whole(dim)}};
}

TMessage ConvexFacetNotFlat(std::size_t facet) { return {TMessageId::ConvexFacetNotFlat, {Whole(facet)}}; }

TMessage ConvexCentroidOnFacet(std::size_t facet) { return {TMessageId::ConvexCentroidOnFacet, {Whole(facet)}}; }

TMessage ConvexRidgeReflex(std::size_t element, int dim) {
  return {TMessageId::ConvexRidgeReflex, {Whole(element), Whole(dim)}};
}

TMessage ConvexOriginOutside(std::size_t facet) { return {TMessageId::ConvexOriginOutside, {Whole(facet)}}; }

TMessage ConvexWinding(std::size_t times) { return {TMessageId::ConvexWinding, {Whole(times)}}; }

TMessage DualLinkNotCycle(std::size_t element, int dim) {
  return {TMessageId::DualLinkNotCycle, {Whole(element), Whole(dim)}};
}

}  // namespace Msg
