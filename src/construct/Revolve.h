#pragma once

#include "model/Body.h"

// What the revolution command's prompts and `tessarim-cli revolve` produce:
// the arguments of Revolve.
struct TRevolveParams {
  int Axis = 0;
  double Detail = 10;
  double Ratio = 1;
};

// Sweeps the body about the plane of axis and a new last axis in steps of
// 2 pi / detail over ratio of a full turn (exactly 1 closes the turn and caps
// hollow shells). Nothing changes when detail x ratio < 1. Throws
// TRefusedError, body unchanged, at dimension MaxDim, for an axis outside
// 0 .. dimension - 1, a non-finite detail x ratio or a body beyond the memory
// budget; TEnsureError as Extrude, leaving the body empty.
void Revolve(TObj& body, int axis, double detail, double ratio);
