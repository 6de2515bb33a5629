#pragma once

#include <vector>

#include "model/Body.h"

// A point given by its coordinates.
using TPoint = std::vector<double>;

// Replaces the body by the convex hull of the points, a body of as many
// dimensions n as the points have coordinates (1 .. MaxDim): the points that
// are vertices of the hull, in the order of the points, with exactly their
// coordinates; then edges, faces, ... , the facets, and one element of
// dimension n bounded by every facet. Each element is bounded by its elements
// one dimension lower; every list is in the lexicographic order of the
// elements' vertex positions, and every boundary list in list order, so the
// same points always give the same body. Facets are true facets (points in one
// hyperplane make one facet); points inside the hull or inside a face, and
// repeats of a point, are not vertices: its first occurrence is kept. Points
// within about 1e-10 of the points' extent of an earlier point in every
// coordinate count as its repeats.
//
// Points of 2 or more coordinates go through Qhull, which keeps its checks of
// its own precision (and verifies its result when there are at most 2,000
// points); one coordinate gives the segment between the least and the
// greatest point. The hull does not depend on the scale or place of the
// points.
//
// Throws TRefusedError, leaving the body as it was, for: no points; points of
// 0 or more than MaxDim coordinates, or of different numbers of coordinates; a
// coordinate that is not finite; fewer than n + 1 points; points that span
// fewer than n dimensions (the message names the dimension they span); points
// too close to degenerate for Qhull at double precision (an error of Qhull's,
// or facets that do not fit together); and a hull whose elements would not
// fit in the memory budget (construct/Budget.h), refused before any element is
// allocated. Qhull's own working memory is not budgeted beforehand.
void CreateHull(TObj& body, const std::vector<TPoint>& points);

// The coordinates of the body's vertices (list 0), in list order: the points
// of the hull of a body. A vertex without coordinates gives a point of none
// (which CreateHull refuses).
std::vector<TPoint> VertexPoints(const TObj& body);
