/*
 * Builds the messages of revolutions, sections, generators, budgets and convex hulls, each as its
 * message id and the arguments its sentence names, in placeholder order. Integers go in through
 * Whole, and embedded nouns or subjects through Nested. Estimates that may exceed any integer,
 * such as element totals and limits, go in as TCount doubles.
 */
#include "construct/ConstructMessages.h"

#include <utility>

using namespace MessageArgs;

namespace {

TMessageArg QhullCodeArg(const std::string& code) {
  // An empty Qhull code yields an empty string argument, so the sentence shows no code. A code
  // such as "QH6154" is wrapped in its own QhullCode message.
  if (code.empty()) return std::string();
  return Nested({TMessageId::QhullCode, {code}});
}

}  // namespace

namespace Msg {

TMessage RevolveAxisOutside(int axis, int lastAxis) {
  return {TMessageId::RevolveAxisOutside, {Whole(axis), Whole(lastAxis)}};
}

// The step limit is a double count, matching the double step figures of RevolveSteps.
TMessage RevolveTooManySteps(double maxSteps) { return {TMessageId::RevolveTooManySteps, {TCount{maxSteps}}}; }

TMessage SectionOfBodyDimension(int dim, int maxDim) {
  return {TMessageId::SectionOfBodyDimension, {Whole(dim), Whole(maxDim)}};
}

TMessage SectionDimensionNegative(int dim) { return {TMessageId::SectionDimensionNegative, {Whole(dim)}}; }

TMessage GeneratedDimensionOutside(TMessageId noun, int n, int maxDim) {
  return {TMessageId::GeneratedDimensionOutside, {Nested(noun), Whole(n), Whole(maxDim)}};
}

TMessage PolytopeDimensionOutside(TMessageId noun, int n, int maxDim) {
  return {TMessageId::PolytopeDimensionOutside, {Nested(noun), Whole(n), Whole(maxDim)}};
}

TMessage PolytopeSizeNotPositive(TMessageId noun) { return {TMessageId::PolytopeSizeNotPositive, {Nested(noun)}}; }

TMessage TooManyElements(TMessage subject, double total, double limit) {
  // The subject is nested whole, such as a generated body with its detail. Total and limit stay
  // doubles, since a total can reach some 10^21 elements.
  return {TMessageId::TooManyElements, {Nested(std::move(subject)), TCount{total}, TCount{limit}}};
}

TMessage SubjectGenerated(TMessageId noun, int n) { return {TMessageId::SubjectGenerated, {Nested(noun), Whole(n)}}; }

TMessage SubjectGeneratedWithDetail(TMessageId noun, int n, int detail) {
  return {TMessageId::SubjectGeneratedWithDetail, {Nested(noun), Whole(n), Whole(detail)}};
}

TMessage HullCoordinateCount(int maxDim, std::size_t coordinates) {
  return {TMessageId::HullCoordinateCount, {Whole(maxDim), Whole(coordinates)}};
}

TMessage HullTooManyPoints(double maxPoints) { return {TMessageId::HullTooManyPoints, {TCount{maxPoints}}}; }

TMessage HullMixedCoordinates(std::size_t point, std::size_t coordinates, std::size_t first) {
  return {TMessageId::HullMixedCoordinates, {Whole(point), Whole(coordinates), Whole(first)}};
}

TMessage HullNotFinite(std::size_t coordinate, std::size_t point) {
  return {TMessageId::HullNotFinite, {Whole(coordinate), Whole(point)}};
}

TMessage HullTooFewPoints(int dim, int needed, std::size_t points) {
  // The point count goes in as a TCount double, while dim and needed stay whole integers.
  return {TMessageId::HullTooFewPoints, {Whole(dim), Whole(needed), TCount{static_cast<double>(points)}}};
}

TMessage HullNoMemory(const std::string& code) { return {TMessageId::HullNoMemory, {QhullCodeArg(code)}}; }

TMessage HullImprecise(const std::string& code) { return {TMessageId::HullImprecise, {QhullCodeArg(code)}}; }

TMessage HullQhullFailed(const std::string& code) { return {TMessageId::HullQhullFailed, {QhullCodeArg(code)}}; }

TMessage HullFlat(int rank, int dim) { return {TMessageId::HullFlat, {Whole(rank), Whole(dim)}}; }

TMessage HullTooManyElements(std::size_t points, double total, double limit) {
  // Points, total and limit are all TCount doubles, like the totals of TooManyElements.
  return {TMessageId::HullTooManyElements, {TCount{static_cast<double>(points)}, TCount{total}, TCount{limit}}};
}

TMessage HullFacetsInconsistent(TMessage why) {
  // Nests the reason the facets disagree, such as one of the Lattice messages below.
  return {TMessageId::HullFacetsInconsistent, {Nested(std::move(why))}};
}

TMessage LatticeFaceWithPoints(int dim, std::size_t points) {
  return {TMessageId::LatticeFaceWithPoints, {Whole(dim), Whole(points)}};
}

TMessage LatticeFaceWithSides(int dim, std::size_t sides) {
  return {TMessageId::LatticeFaceWithSides, {Whole(dim), Whole(sides)}};
}

TMessage LatticeRidgeInFacets(int ridgeDim, std::size_t facets, int faceDim) {
  return {TMessageId::LatticeRidgeInFacets, {Whole(ridgeDim), Whole(facets), Whole(faceDim)}};
}

}  // namespace Msg
