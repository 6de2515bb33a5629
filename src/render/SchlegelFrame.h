#pragma once

#include "geometry/Vector.h"

// The eye of a Schlegel diagram lies at most this part of the body's depth
// beyond the facet it looks through.
inline constexpr double SchlegelMargin = 1.0 / 20;

// Where a Schlegel diagram looks from, in the view coordinates of the body it
// was found for (its vertices plus Position, through View): a facet's
// hyperplane, through Centre with the unit Normal pointing out of the body
// towards the eye's side, and an eye on that normal, Distance beyond Centre.
// Seen from there every other point of a convex body lies inside the facet.
//
// Map sends a point x from the eye onto the facet's hyperplane, spreads the
// image about Centre by Spread, and turns the hyperplane about the origin,
// in the plane of Normal and the last axis, until Normal points at the eye
// (minus the last axis, the perspective's eye side); the last coordinate,
// then the same for every point, is dropped. A facet that faces the eye
// squarely (Normal minus the last axis) is not turned, and a point of the
// facet with Spread 1 keeps its other coordinates.
//
// A Distance of 0 (a body without depth) keeps every point's place in the
// hyperplane. Frames compare equal when they map alike.
struct TSchlegelFrame {
  int Dim = 0;  // 1 .. MaxDim.
  double Centre[MaxDim] = {};
  double Normal[MaxDim] = {};
  double Distance = 0;
  double Spread = 1;

  // image receives Dim - 1 coordinates from the Dim of x (a point of a
  // section, which has fewer, is given with zeros after its own: a section
  // lies where the body's last coordinates are 0). Requires Normal not to
  // point straight away from the eye (Normal[Dim - 1] < 1).
  void Map(const double* x, double* image) const;

  bool operator==(const TSchlegelFrame&) const = default;
};
