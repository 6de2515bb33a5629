#pragma once

#include "model/Element.h"

// Whether a vertex has a usable position from its last projection: a Screen
// vector of at least two coordinates, both finite. A vertex that was never
// projected, or whose perspective reduction divided by zero, has none; the
// rasteriser skips every edge that touches such a vertex.
bool HasScreenPosition(const TElement& vertex);
