#pragma once

#include "model/FlatBody.h"

// The index form of a body that a product, join, free sum or dual reads
// without changing it (model/FlatBody.h): its vertices in list order, its
// counts and its incidences. A body of 0 dimensions gives its vertices alone.
// Sets every element's Number to its place in its list + 1, as saving does.
//
// Throws, before anything is built from the body: TEnsureError with the first
// fault the body's check finds; TRefusedError (OperandBoundOutside) when an
// element is bounded by one that is not in the list below it.
TBodyIndex IndexOperand(const TObj& body);
