#pragma once

#include "geometry/Matrix.h"
#include "model/Body.h"

// Turns the body by angle (radians) in the plane of axes a and b.
inline void TurnBody(TObj& body, int a, int b, double radians) {
  TMatrix m;
  m.Dim = body.GetDim();
  SetRotation(m, a, b, radians);
  body.Transform(m);
}
