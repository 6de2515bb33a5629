#pragma once

#include "model/Body.h"
#include "model/Marks.h"

// What the prism command's prompt and `tessarim-cli prism` produce.
struct TPrismParams {
  double Depth = 100;  // The distance between the two layers on the new axis.
};

// The prism of depth h one dimension higher: the body's own vertices at +h/2
// on the new axis, their copies at -h/2; each list reads own elements, copies,
// side cells. Throws TRefusedError, body unchanged, at dimension MaxDim or
// beyond the memory budget; TEnsureError ("Bağsız hiperkenar hatası") for an
// unswept boundary element, leaving the raised dimension and the new
// coordinate but no copies or sides.
void Extrude(TObj& body, double h);

// Joins every vertex to its Twin by a side edge and every element marked
// MarkToSweep to its Twin by a side cell; raises the dimension by one. Throws TRefusedError
// at dimension MaxDim, TEnsureError as Extrude.
void BuildSides(TObj& body);
