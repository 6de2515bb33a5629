#pragma once

#include "model/Body.h"
#include "model/Marks.h"

// The side-cell builder without its last step: joins every vertex to its Twin
// by a side edge and every element marked MarkToSweep to its Twin by a side
// cell, and leaves the dimension as it is. BuildSides and the revolution's rings (whose
// dimension may already be MaxDim) use it. Throws TEnsureError ("Bağsız
// hiperkenar hatası") when a boundary element has not been swept, and
// TRefusedError, before changing anything, when an element of dimension
// MaxDim is marked MarkToSweep (its side would have no list).
void BuildSideCells(TObj& body);
