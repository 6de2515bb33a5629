#pragma once

#include <cstdint>

#include "geometry/Pool.h"

// Coordinate vectors of up to MaxDim dimensions and the perspective reduction.

inline constexpr int MaxDim = 10;

// The viewing distance of the perspective reduction, the same for every dropped axis.
inline constexpr double EyeDistance = 250.0;

// A point of at most MaxDim coordinates. X[0] .. X[Count-1] are meaningful; the
// other slots hold whatever was last written to them (zero for a new vector).
struct TVector {
  int32_t Count = MaxDim;
  double X[MaxDim] = {};

  TESSARIM_POOLED
};

// A new vector with Count 10 and every slot 0.
TVector* NewVector();

// A new vector with the same Count and all ten slots of v.
TVector* CopyVector(const TVector& v);

// Reduces v to t coordinates by central projection: for each axis b from
// Count-1 down to t, coordinates 0 .. b-1 are multiplied by EyeDistance and
// divided by (X[b] + EyeDistance). Count becomes t. When t >= Count only Count
// changes. A dropped coordinate of exactly -EyeDistance divides by zero; the
// caller (the projection) detects the non-finite result.
void PerspectiveDrop(TVector& v, int t);

// Euclidean distance over the first u.Count coordinates.
double VertexDistance(const TVector& u, const TVector& v);
