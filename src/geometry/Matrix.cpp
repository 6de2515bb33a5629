#include "geometry/Matrix.h"

#include <cmath>
#include <cstring>

void SetIdentity(TMatrix& m) {
  for (int i = 0; i <= m.Dim; ++i)
    for (int j = 0; j <= m.Dim; ++j) m.M[i][j] = (i == j) ? 1.0 : 0.0;
}

void SetTranslation(TMatrix& m, int axis, double distance) {
  SetIdentity(m);
  m.M[m.Dim][axis] = distance;
}

void SetRotation(TMatrix& m, int a, int b, double angle) {
  SetIdentity(m);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  m.M[a][a] = c;
  m.M[b][b] = c;
  m.M[a][b] = -s;
  m.M[b][a] = s;
}

void Multiply(TMatrix& a, const TMatrix& b) {
  const int n = a.Dim;
  double product[MaxDim + 1][MaxDim + 1];
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      double sum = 0.0;
      for (int k = 0; k <= n; ++k) sum += a.M[i][k] * b.M[k][j];
      product[i][j] = sum;
    }
  for (int i = 0; i <= n; ++i) std::memcpy(a.M[i], product[i], sizeof(double) * (n + 1));
}

namespace {

// ApplyMatrix for a fixed count of coordinates: the loops unrolled, and each
// result coordinate summed in the same order as in the general loop, so that
// every result is the same to the bit (the compiler pairs the coordinates in
// vector registers, each product and sum still rounded on its own: the
// baseline x86-64 has no fused multiply-add to contract them into).
template <int C>
void ApplyFixed(TVector& v, const TMatrix& m) {
  double result[C];
  for (int j = 0; j < C; ++j) result[j] = 0.0;
  for (int k = 0; k < C; ++k) {
    const double x = v.X[k];
    for (int j = 0; j < C; ++j) result[j] += x * m.M[k][j];
  }
  for (int j = 0; j < C; ++j) v.X[j] = result[j] + m.M[C][j];
}

}  // namespace

void ApplyMatrix(TVector& v, const TMatrix& m) {
  switch (v.Count) {
    case 1: return ApplyFixed<1>(v, m);
    case 2: return ApplyFixed<2>(v, m);
    case 3: return ApplyFixed<3>(v, m);
    case 4: return ApplyFixed<4>(v, m);
    case 5: return ApplyFixed<5>(v, m);
    case 6: return ApplyFixed<6>(v, m);
    case 7: return ApplyFixed<7>(v, m);
    case 8: return ApplyFixed<8>(v, m);
    case 9: return ApplyFixed<9>(v, m);
    case 10: return ApplyFixed<10>(v, m);
    default: break;
  }
  const int c = v.Count;
  double result[MaxDim];
  for (int j = 0; j < c; ++j) {
    double sum = 0.0;
    for (int k = 0; k < c; ++k) sum += v.X[k] * m.M[k][j];
    result[j] = sum + m.M[c][j];
  }
  for (int j = 0; j < c; ++j) v.X[j] = result[j];
}
