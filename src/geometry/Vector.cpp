/*
 * Allocates pooled vectors, reduces a vector's dimension by perspective, and measures distances
 * between points.
 */
#include "geometry/Vector.h"

#include <cmath>

TVector* NewVector() { return new TVector; }

TVector* CopyVector(const TVector& v) { return new TVector(v); }

void PerspectiveDrop(TVector& v, int t) {
  // Axes are dropped from the highest down, so each lower axis divides coordinates already reduced
  // by every higher one.
  for (int b = v.Count - 1; b >= t; --b) {
    const double denominator = v.X[b] + EyeDistance;
    for (int k = 0; k < b; ++k) v.X[k] = (v.X[k] * EyeDistance) / denominator;
  }
  v.Count = t;
}

double VertexDistance(const TVector& u, const TVector& v) {
  double sum = 0.0;
  for (int i = 0; i < u.Count; ++i) {
    const double d = u.X[i] - v.X[i];
    sum += d * d;
  }
  return std::sqrt(sum);
}
