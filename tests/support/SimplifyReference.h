#pragma once

#include <string>

#include "model/Body.h"

// The three simplification passes written the straightforward way: every
// element compared with every later one of its list, every merge followed by a
// scan of the list above. Quadratic; the tests hold the fast TObj::Simplify to
// exactly this result.
void SimplifyReference(TObj& body);

// An empty string when the two bodies are identical in structure and order:
// dimension, Position, View, and in every list the elements in order with
// their Dim, Mark, Color, Saved link, vectors (all ten slots) and boundary
// entries (compared by the list and place of the element referred to).
// Otherwise a description of the first difference.
std::string CompareBodies(const TObj& a, const TObj& b);
