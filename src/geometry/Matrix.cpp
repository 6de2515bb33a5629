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

void ApplyMatrix(TVector& v, const TMatrix& m) {
  const int c = v.Count;
  double result[MaxDim];
  for (int j = 0; j < c; ++j) {
    double sum = 0.0;
    for (int k = 0; k < c; ++k) sum += v.X[k] * m.M[k][j];
    result[j] = sum + m.M[c][j];
  }
  for (int j = 0; j < c; ++j) v.X[j] = result[j];
}
