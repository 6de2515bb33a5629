// The document window's view aids: zoom, the axes and the depth cue, the
// section sweep.
#include <algorithm>
#include <cmath>

#include "document/Document.h"
#include "render/Overlay.h"
#include "render/Project.h"

void TDocument::SetZoom(double zoom) {
  // A NaN or infinite zoom changes nothing; any finite one is clamped into MinZoom .. MaxZoom.
  if (!std::isfinite(zoom)) return;
  Shown.ZoomFactor = std::clamp(zoom, MinZoom, MaxZoom);
  // The view hears of the zoom through HistoryChanged, which also covers zoom changes.
  if (View) View->HistoryChanged();
  // With the sections: a redraw without recomputing would leave them out.
  Redraw(true);
}

void TDocument::ZoomBy(int steps) {
  double zoom = Shown.ZoomFactor;
  // Each step multiplies or divides by ZoomStep: from 1, two steps give 1.5625, and SetZoom then
  // clamps the result.
  for (; steps > 0; --steps) zoom *= ZoomStep;
  for (; steps < 0; ++steps) zoom /= ZoomStep;
  // Steps in and out again come back to 1 exactly: 1.25 = 5/4 multiplies
  // without rounding for as long as the powers of 5 fit in a double.
  SetZoom(zoom);
}

void TDocument::SetShowAxes(bool show) {
  // Setting the value it already has does not redraw.
  if (show == Shown.AxesShown) return;
  Shown.AxesShown = show;
  Redraw(true);
}

void TDocument::SetDepthCue(bool cue) {
  if (cue == Shown.DepthCued) return;
  Shown.DepthCued = cue;
  Redraw(true);
}

void TDocument::SetProjection(TProjection projection) {
  // A map with its Frame set is replaced even when the kind matches, and assigning {projection}
  // clears that Frame.
  if (projection == Shown.ProjectionMap.Kind && !Shown.ProjectionMap.Frame) return;
  Shown.ProjectionMap = {projection};
  Redraw(true);
}

void TDocument::SetFaces(TFaces faces) {
  if (faces == Shown.FacesMode) return;
  Shown.FacesMode = faces;
  // Turning the faces off empties the found classes, so none are reported while the faces are off.
  if (faces == TFaces::Off) Shown.LastFaceClasses = {};
  Redraw(true);
}

bool TDocument::FaceClassHidden(uint32_t key) const {
  return std::find(Shown.HiddenClasses.begin(), Shown.HiddenClasses.end(), key) != Shown.HiddenClasses.end();
}

void TDocument::SetFaceClassHidden(uint32_t key, bool hidden) {
  // Keys are only added when absent, so the list holds no duplicates and erase removes the only
  // copy.
  if (hidden == FaceClassHidden(key)) return;
  if (hidden)
    Shown.HiddenClasses.push_back(key);
  else
    std::erase(Shown.HiddenClasses, key);
  Redraw(true);
}

std::size_t TDocument::FaceCount() const {
  // A flat form is counted as it is, without being made into an object.
  if (FlatPtr) return FlatPtr->Count(2);
  // A dimension outside 2 .. MaxDim yields 0 rather than indexing Lists[2].
  return BodyPtr->GetDim() >= 2 && BodyPtr->GetDim() <= MaxDim ? BodyPtr->Lists[2].size() : 0;
}

void TDocument::FitToWindow() {
  TSurface* surface = View ? View->BackSurface() : nullptr;
  if (!surface) return;
  // Projecting first in the focused view's map lets FitZoom measure the current screen positions;
  // Object keeps the index.
  ProjectAs(Object(), 2, Shown.ProjectionMap, &FacetPlanes);
  SetZoom(FitZoom(Object(), surface->Width, surface->Height));
}

TFrameOptions TDocument::FrameOptions() const {
  TFrameOptions options;
  options.Zoom = Shown.ZoomFactor;
  options.DepthCue = Shown.DepthCued;
  options.Axes = Shown.AxesShown;
  options.Faces = Shown.FacesMode;
  // During a drag, a body of more than FacesWhileDraggingLimit faces (1000001, say) is drawn as a
  // wireframe.
  if (Shown.FacesMode != TFaces::Off && DragOn && FaceCount() > FacesWhileDraggingLimit) options.Faces = TFaces::Off;
  options.HiddenFaceClasses = Shown.HiddenClasses;
  if (Shown.AxesShown) {
    TAxesPicture& picture = options.AxesPicture;
    const int d = std::clamp(BodyDim(), 0, MaxDim);
    picture.Turn = PoseState.Turn.Dim == d ? PoseState.Turn : ResizedTurn(PoseState.Turn, d);
    // A drag in shift mode moves along one axis: that axis is highlighted.
    auto plane = [](const TDragAxis& drag, int (&axes)[2]) {
      if (drag.Mode == TDragMode::Shift) {
        axes[0] = drag.ShiftAxis;
        // The value -1 marks that no second axis is highlighted.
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

bool TDocument::SweepExtent(double& low, double& high) const { return ::SweepExtent(Body(), low, high); }

bool TDocument::SweepBy(int steps) {
  double low, high;
  if (!SweepExtent(low, high)) return false;
  // Settle ends any running sweep and open step before this one begins.
  Settle();
  TObj& body = Object();
  const int d = body.GetDim();
  BeginStep();
  // The last position coordinate moves by steps times one step length, so positive steps raise it.
  body.Position[d - 1] += steps * TSweep::StepLength(low, high);
  EndStep();
  BodyChanged(TChange::Coordinates);
  return true;
}

// The cut at position p passes through the body's points of last
// coordinate -p.
bool TDocument::StartSweep() {
  double low, high;
  if (!SweepExtent(low, high)) return false;
  Settle();
  // The starting position is handed over so that Stop can return it.
  Sweep.Start(low, high, Object().GetPosition());
  return true;
}

bool TDocument::SweepTick() {
  if (!Sweep.Running()) return false;
  double cut;
  if (!Sweep.Next(cut)) {
    StopSweep();
    return false;
  }
  TObj& body = Object();
  // The value is negated because the cut at p passes through the points whose last coordinate is
  // -p.
  body.Position[body.GetDim() - 1] = -cut;
  Redraw(true);
  return true;
}

void TDocument::StopSweep() {
  if (!Sweep.Running()) return;
  Object().SetPosition(Sweep.Stop());
  Redraw(true);
}
