#pragma once

#include "model/TriangleMesh.h"

// A printable model of a wireframe: every line of `lines` becomes a closed
// tube of the given radius (a prism of `sides` sides with both ends capped),
// every point that a line uses a closed ball of the same radius (`sides`
// meridians, sides / 2 zones). Each tube and ball is a closed surface of its
// own, wound outward, sharing no point with another, so that every edge of
// the result lies in exactly two triangles; where they overlap a slicer takes
// their union. Lines of zero length give no tube. The triangles of `lines`
// are ignored and the result has no lines.
//
// Requires radius > 0 and finite, sides >= 3 (fewer are taken as 3).
TTriangleMesh TubeMesh(const TTriangleMesh& lines, double radius, int sides = 12);
