#pragma once

#include <cstdint>

#include "geometry/Vector.h"

// An affine transformation of a space of Dim <= MaxDim dimensions, in the
// row-vector convention: a point (x0 .. x(n-1), 1) is multiplied on the right,
// so M[0..n-1][0..n-1] is the linear part and row n the translation.
struct TMatrix {
  int32_t Dim = MaxDim;
  double M[MaxDim + 1][MaxDim + 1] = {};
};

// The identity over rows and columns 0 .. m.Dim; other entries are untouched.
void SetIdentity(TMatrix& m);

// The identity, then M[Dim][axis] = distance: adds distance to one coordinate.
void SetTranslation(TMatrix& m, int axis, double distance);

// The identity, then the rotation by angle (radians) in the plane of axes a and
// b: x'a = xa cos + xb sin, x'b = -xa sin + xb cos. Requires a != b, both < Dim.
void SetRotation(TMatrix& m, int a, int b, double angle);

// a = a x b over rows and columns 0 .. a.Dim (b.Dim is not read). Applying the
// product acts like applying a first and b second. a and b may be the same.
void Multiply(TMatrix& a, const TMatrix& b);

// v = image of v under m, with the translation read from row v.Count.
void ApplyMatrix(TVector& v, const TMatrix& m);
