#pragma once

#include <string>

#include "model/Body.h"

// The three simplification passes written the straightforward way: every
// element compared with every later one of its list, every merge followed by a
// scan of the list above. Quadratic; the tests hold the fast TObj::Simplify to
// exactly this result.
void SimplifyReference(TObj& body);

// How CompareBodies compares the vectors of vertices: all ten slots of Coords
// and Screen; or the Coords' Count and slots below it only (the others hold
// whatever was last written to them), and no Screen (a projection's, not the
// body's).
enum class TVectorCompare { AllSlots, CoordinatesOnly };

// An empty string when the two bodies are identical in structure and order:
// dimension, Position, View, and in every list the elements in order with
// their Dim, Mark, Color, Saved link, vectors and boundary entries (compared
// by the list and place of the element referred to). Otherwise a description
// of the first difference.
std::string CompareBodies(const TObj& a, const TObj& b, TVectorCompare vectors = TVectorCompare::AllSlots);
