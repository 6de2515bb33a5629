#include "render/SchlegelFrame.h"

void TSchlegelFrame::Map(const double* x, double* image) const {
  const int last = Dim - 1;
  double d[MaxDim];
  double along = 0;
  for (int i = 0; i < Dim; ++i) {
    d[i] = x[i] - Centre[i];
    along += Normal[i] * d[i];
  }
  // The point lies `-along` behind the facet's hyperplane; the eye lies
  // Distance before it. The written order makes the frame of a body facing
  // the eye give the factor Distance / (depth + Distance) to the bit.
  double factor = Distance > 0 ? Distance / (Distance - along) : 1.0;
  factor *= Spread;
  double y[MaxDim];
  for (int i = 0; i < Dim; ++i) y[i] = Centre[i] + factor * (d[i] - along * Normal[i]);
  // The turn R that takes Normal (a) to the eye's direction b = -e(last),
  // about the origin in their plane: R y = y + (b a' - a b') y
  // + (b a' - a b')^2 y / (1 + a.b). For y in the hyperplane a.y = h, with
  // b.y = -y(last) and a.b = -a(last), every coordinate but the last becomes
  // y(i) - a(i) (h - y(last)) / (1 - a(last)).
  double h = 0;
  for (int i = 0; i < Dim; ++i) h += Normal[i] * Centre[i];
  const double turn = (h - y[last]) / (1 - Normal[last]);
  for (int i = 0; i < last; ++i) image[i] = y[i] - Normal[i] * turn;
}
