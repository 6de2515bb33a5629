#pragma once

#include <cstddef>
#include <string>

#include "model/Messages.h"

// The factories of the constructions' messages: their refusals, the
// generators', and the convex hull's. Each takes the arguments that its
// sentence names, in the order of its placeholders.
namespace Msg {

// -- Constructions ------------------------------------------------------------
// The axis of a revolution is not one of b0 .. b(lastAxis).
TMessage RevolveAxisOutside(int axis, int lastAxis);
TMessage RevolveTooManySteps(double maxSteps);
// A body of dimension dim outside 1 .. maxDim has no section.
TMessage SectionOfBodyDimension(int dim, int maxDim);
TMessage SectionDimensionNegative(int dim);
// A generated body of kind noun (NounCube ...) cannot have n dimensions.
TMessage GeneratedDimensionOutside(TMessageId noun, int n, int maxDim);
TMessage PolytopeDimensionOutside(TMessageId noun, int n, int maxDim);
TMessage PolytopeSizeNotPositive(TMessageId noun);
// The subject (SubjectPrism, SubjectGenerated ...) would have total elements,
// more than the limit that fits in the memory budget.
TMessage TooManyElements(TMessage subject, double total, double limit);
TMessage SubjectGenerated(TMessageId noun, int n);
TMessage SubjectGeneratedWithDetail(TMessageId noun, int n, int detail);

// -- Hulls --------------------------------------------------------------------
TMessage HullCoordinateCount(int maxDim, std::size_t coordinates);
TMessage HullTooManyPoints(double maxPoints);
// Point `point` (from 1) has `coordinates`, the first one `first`.
TMessage HullMixedCoordinates(std::size_t point, std::size_t coordinates, std::size_t first);
TMessage HullNotFinite(std::size_t coordinate, std::size_t point);
TMessage HullTooFewPoints(int dim, int needed, std::size_t points);
// Qhull's refusals; code is Qhull's message code ("QH6154"), or empty.
TMessage HullNoMemory(const std::string& code);
TMessage HullImprecise(const std::string& code);
TMessage HullQhullFailed(const std::string& code);
TMessage HullFlat(int rank, int dim);
TMessage HullTooManyElements(std::size_t points, double total, double limit);
TMessage HullFacetsInconsistent(TMessage why);
TMessage LatticeFaceWithPoints(int dim, std::size_t points);
TMessage LatticeFaceWithSides(int dim, std::size_t sides);
TMessage LatticeRidgeInFacets(int ridgeDim, std::size_t facets, int faceDim);

}  // namespace Msg
