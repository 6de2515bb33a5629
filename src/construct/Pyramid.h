#pragma once

#include "model/Body.h"

// What the pyramid command's prompt and `tessarim-cli pyramid` produce.
struct TPyramidParams {
  double Height = 100;  // The apex's coordinate on the new axis, above the centroid.
};

// Joins every element to the apex (which the body takes, as its last vertex)
// by a cone one dimension higher; the dimension stays.
void ConeTo(TObj& body, TElement* apex);

// The pyramid one dimension higher with its apex at h on the new axis above
// the centroid. Throws TRefusedError, body unchanged, at dimension MaxDim,
// without vertices or beyond the memory budget.
void MakePyramid(TObj& body, double h);
