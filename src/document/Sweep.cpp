/*
 * Measures a body's extent along its last axis and steps a cut across that extent and back. Start
 * records the bounds and origin, each Next yields one cut coordinate, and Stop sets Ticks to -1
 * and returns the origin.
 */
#include "document/Sweep.h"

#include <algorithm>
#include <cmath>

bool SweepExtent(const TObj& body, double& low, double& high) {
  const int d = body.GetDim();
  if (d < 1 || d > MaxDim) return false;
  bool any = false;
  for (const TElement* v : body.Lists[0]) {
    if (!v || !v->Coords || v->Coords->Count < d || !std::isfinite(v->Coords->X[d - 1])) continue;
    const double x = v->Coords->X[d - 1];
    // The first accepted vertex sets both bounds; when false is returned, low and high are left
    // unwritten.
    low = any ? std::min(low, x) : x;
    high = any ? std::max(high, x) : x;
    any = true;
  }
  return any;
}

double TSweep::StepLength(double low, double high) {
  const double extent = high - low;
  return extent > 0 ? extent / Steps : 1.0;
}

void TSweep::Start(double low, double high, const TPosition& origin) {
  Low = low;
  High = high;
  Origin = origin;
  Ticks = 0;
}

bool TSweep::Next(double& cut) {
  if (!Running() || Ticks > 2 * Steps) return false;
  const int i = Ticks++;
  // Ticks past Steps fold back. With Steps 40, tick 45 gives along 35, and tick 80 gives 0 (Low);
  // after that, Ticks is 81 and Next returns false.
  const int along = i <= Steps ? i : 2 * Steps - i;
  // The ends exactly: the first and the middle tick reach low and high.
  cut = along == Steps ? High : Low + (High - Low) * along / Steps;
  return true;
}

const TPosition& TSweep::Stop() {
  Ticks = -1;
  return Origin;
}
