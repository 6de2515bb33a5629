#pragma once

#include "model/Body.h"

// The section sweep: the cut passes along the last axis of a body, from the
// lowest last coordinate of its vertices to the highest and back, by moving
// the body's Position (the cut is the hyperplane where the last coordinate
// plus the position's last entry is 0).

// The extent of the body along its last axis: the lowest and highest last
// coordinate of its vertices (those with a finite one). False for a body
// without such vertices or of a dimension outside 1 .. MaxDim.
bool SweepExtent(const TObj& body, double& low, double& high);

// The play mode of a sweep across an extent: 2 Steps + 1 ticks, the first at
// the low end, then a step further each tick to the high end (tick Steps),
// then back to the low end; then the run ends.
class TSweep {
public:
  // Steps of a sweep across the extent, each way.
  static constexpr int Steps = 40;

  // The length of one step of a sweep across low .. high: a Steps-th of the
  // extent, or 1 for a body flat along the axis.
  static double StepLength(double low, double high);

  bool Running() const { return Ticks >= 0; }

  // Starts a run across low .. high; origin is the position to go back to.
  void Start(double low, double high, const TPosition& origin);

  // The last coordinate that the cut passes through at the next tick of the
  // run. False when no run is going or it has passed its last tick (Stop
  // then ends it).
  bool Next(double& cut);

  // Ends the run (if any) and gives the position it started from.
  const TPosition& Stop();

private:
  int Ticks = -1;  // Ticks of the running sweep, -1 when none runs.
  double Low = 0, High = 0;
  TPosition Origin;
};
