#pragma once

#include "model/Body.h"
#include "model/FlatBody.h"

// Gives every vertex of the body a Screen vector of `keep` coordinates (0 ..
// MaxDim): its coordinates plus the body's Position, through View, reduced by
// the perspective drop. A vertex whose reduction is not finite gets NaN.
// The vertices are shared among the drawing's threads (render/Workers.h).
void Project(TObj& body, int keep);

// The same for a body in flat form (whose Position is zero and View the
// identity), keeping 2 coordinates: fills its Screen, two per vertex, exactly
// as Project fills the Screen vectors of MakeBody(body).
void ProjectFlat(TFlatBody& body);

// Whether a vertex has a usable position from its last projection: a Screen
// vector of at least two coordinates, both finite. A vertex that was never
// projected, or whose perspective reduction divided by zero, has none; the
// rasteriser skips every edge that touches such a vertex.
bool HasScreenPosition(const TElement& vertex);
