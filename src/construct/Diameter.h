#pragma once

#include "model/Body.h"

// The largest distance between two of the body's vertices (0 for fewer than
// two), to within a relative 1e-12. About linear in the number of vertices
// for the bodies the program builds: the search for a farther pair skips
// every pair that the distances to a centre already rule out, and the centre
// is the midpoint of the farthest pair a few quick rounds find (for a
// centrally symmetric body, its centre). Requires every vertex to have
// coordinates.
double BodyDiameter(const TObj& body);
