#pragma once

#include "model/Body.h"
#include "model/TriangleMesh.h"

// The wireframe of a body as lines in three coordinates: what a 3-D model file
// holds of a body that has no surface to give. A body of at most three
// dimensions keeps its own coordinates (the missing ones 0); a larger one is
// taken as it is now seen: its coordinates plus Position, through View, and
// reduced to three by the perspective drop, as the drawing does. Every vertex
// with a finite image becomes a point, in list order; every edge joining two
// such distinct vertices a line. Vertices without coordinates, edges with
// other boundaries and what touches a vertex at infinity are left out.
TTriangleMesh EdgeLines(const TObj& body);
