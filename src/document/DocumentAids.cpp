// The document window's view aids: zoom, the frame options, the section sweep.
#include <algorithm>
#include <cmath>

#include "document/Document.h"
#include "render/Overlay.h"
#include "render/Project.h"

void TDocument::SetZoom(double zoom) {
  if (!std::isfinite(zoom)) return;
  ZoomFactor = std::clamp(zoom, MinZoom, MaxZoom);
  if (View) View->HistoryChanged();
  // With the sections: a redraw without recomputing would leave them out.
  Redraw(true);
}

void TDocument::ZoomBy(int steps) {
  double zoom = ZoomFactor;
  for (; steps > 0; --steps) zoom *= ZoomStep;
  for (; steps < 0; ++steps) zoom /= ZoomStep;
  // Steps in and out again come back to 1 exactly: 1.25 = 5/4 multiplies
  // without rounding for as long as the powers of 5 fit in a double.
  SetZoom(zoom);
}

void TDocument::FitToWindow() {
  TSurface* surface = View ? View->BackSurface() : nullptr;
  if (!surface) return;
  Project(Object(), 2);
  SetZoom(FitZoom(Object(), surface->Width, surface->Height));
}

TFrameOptions TDocument::FrameOptions() const {
  TFrameOptions options;
  options.Zoom = ZoomFactor;
  options.DepthCue = DepthCue;
  options.Axes = ShowAxes;
  if (ShowAxes) {
    TAxesPicture& picture = options.AxesPicture;
    const int d = std::clamp(BodyDim(), 0, MaxDim);
    picture.Turn = PoseState.Turn.Dim == d ? PoseState.Turn : ResizedTurn(PoseState.Turn, d);
    // A drag in shift mode moves along one axis: that axis is highlighted.
    auto plane = [](const TDragAxis& drag, int (&axes)[2]) {
      if (drag.Mode == TDragMode::Shift) {
        axes[0] = drag.ShiftAxis;
        axes[1] = -1;
      } else {
        axes[0] = drag.Axis1;
        axes[1] = drag.Axis2;
      }
    };
    plane(Navigation.Horizontal, picture.Horizontal);
    plane(Navigation.Vertical, picture.Vertical);
  }
  return options;
}

bool TDocument::SweepExtent(double& low, double& high) const {
  const TObj& body = Body();
  const int d = body.GetDim();
  if (d < 1 || d > MaxDim) return false;
  bool any = false;
  for (const TElement* v : body.Lists[0]) {
    if (!v || !v->Coords || v->Coords->Count < d || !std::isfinite(v->Coords->X[d - 1])) continue;
    const double x = v->Coords->X[d - 1];
    low = any ? std::min(low, x) : x;
    high = any ? std::max(high, x) : x;
    any = true;
  }
  return any;
}

namespace {

// The length of one sweep step: a part of the extent, or 1 for a body flat
// along the axis.
double SweepStepLength(double low, double high) {
  const double extent = high - low;
  return extent > 0 ? extent / TDocument::SweepSteps : 1.0;
}

}  // namespace

bool TDocument::SweepBy(int steps) {
  double low, high;
  if (!SweepExtent(low, high)) return false;
  Settle();
  TObj& body = Object();
  const int d = body.GetDim();
  BeginStep();
  body.Position[d - 1] += steps * SweepStepLength(low, high);
  EndStep();
  BodyChanged(TChange::Coordinates);
  return true;
}

// The cut is the hyperplane where the last coordinate plus the position's
// last entry is 0: at position p it passes through the body's points of last
// coordinate -p. Tick i of 2 SweepSteps puts it at the low end, then a step
// further each tick to the high end, then back.
bool TDocument::StartSweep() {
  double low, high;
  if (!SweepExtent(low, high)) return false;
  Settle();
  SweepLow = low;
  SweepHigh = high;
  SweepOrigin = Object().GetPosition();
  SweepTicks = 0;
  return true;
}

bool TDocument::SweepTick() {
  if (!Sweeping()) return false;
  const int i = SweepTicks++;
  if (i > 2 * SweepSteps) {
    StopSweep();
    return false;
  }
  const int along = i <= SweepSteps ? i : 2 * SweepSteps - i;
  // The ends exactly: the first and the middle tick reach low and high.
  const double cut = along == SweepSteps ? SweepHigh
                                          : SweepLow + (SweepHigh - SweepLow) * along / SweepSteps;
  TObj& body = Object();
  body.Position[body.GetDim() - 1] = -cut;
  Redraw(true);
  return true;
}

void TDocument::StopSweep() {
  if (!Sweeping()) return;
  SweepTicks = -1;
  Object().SetPosition(SweepOrigin);
  Redraw(true);
}
