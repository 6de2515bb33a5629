#include "document/Document.h"

#include <algorithm>
#include <utility>

#include "geometry/Matrix.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Workers.h"

namespace {

// Below this many vertices a turn stays on the calling thread.
constexpr std::size_t SplitTransformFrom = 8192;

}  // namespace

TDocument::TDocument() : BodyPtr(std::make_unique<TObj>()) {}

TDocument::~TDocument() { Close(); }

const TObj& TDocument::Body() const {
  if (FlatPtr) {
    // The flat form became flat with its index forgotten (FlatTarget), so
    // the new object is indexed afresh when it is cut.
    BodyPtr = MakeBody(*FlatPtr);
    FlatPtr.reset();
  }
  return *BodyPtr;
}

TObj& TDocument::Body() {
  ++BodyRevision;
  ++BodyStructureRevision;
  ForgetStructure();
  return const_cast<TObj&>(std::as_const(*this).Body());
}

std::unique_ptr<TObj>& TDocument::BodySlot() {
  Body();
  return BodyPtr;
}

TObj& TDocument::Object() {
  ++BodyRevision;
  return const_cast<TObj&>(std::as_const(*this).Body());
}

int TDocument::BodyDim() const { return FlatPtr ? FlatPtr->Dim : BodyPtr->GetDim(); }

TFlatBody& TDocument::FlatTarget() {
  ++BodyRevision;
  ++BodyStructureRevision;
  ForgetStructure();
  if (!FlatPtr) {
    FlatPtr = std::make_unique<TFlatBody>();
    BodyPtr.reset();
  }
  return *FlatPtr;
}

void TDocument::ForgetStructure() {
  Cascade.Forget();
  EdgeIndex.Forget();
  FacetPlanes.Forget();
}

void SetDefaultNavigation(TNavigation& navigation, int d) {
  TDragAxis& h = navigation.Horizontal;
  TDragAxis& v = navigation.Vertical;
  h.Mode = TDragMode::Turn;
  v.Mode = TDragMode::Turn;
  if (d > 0) {
    h.Axis1 = d - 1;
    h.Axis2 = 0;
    v.Axis1 = 1;
    v.Axis2 = d - 1;
    h.ShiftAxis = d - 1;
    v.ShiftAxis = 0;
  } else {
    // The shift axes keep their values.
    h.Axis1 = h.Axis2 = v.Axis1 = v.Axis2 = 0;
  }
}

void TDocument::ResetAxes() {
  SetDefaultNavigation(Navigation, BodyDim());
  if (View) View->NavigationChanged();
}

void TDocument::BodyChanged(TChange change) {
  ForgetStructure();
  if (change == TChange::Dimension) {
    // Every view's planes are the new dimension's.
    for (TParkedView& parked : Parked) SetDefaultNavigation(parked.Navigation, BodyDim());
    ResetAxes();
  }
  Redraw(true);
}

bool TDocument::RotateBy(const TRotation& rotation) {
  TObj& body = Object();
  const int d = body.GetDim();
  const int a1 = rotation.Axis1;
  const int a2 = rotation.Axis2;
  const bool inBody = a1 >= 0 && a2 >= 0 && a1 < d && a2 < d;
  TMatrix m;
  m.Dim = d;
  if (inBody && a1 != a2)
    SetRotation(m, a1, a2, rotation.Radians);
  else
    SetIdentity(m);
  Settle();
  BeginStep();
  TurnRecorded(m);
  EndStep();
  Redraw(true);
  return inBody;
}

namespace {

// One part of a drag: in shift mode a move of the body's Position along the
// shift axis and the identity; otherwise a turn in the plane (Axis1, Axis2).
// A turn whose axes coincide, or an axis outside the body, gives the identity
// (a turn there would touch the translation row or unused entries).
void DragPart(TObj& body, TMatrix& m, const TDragAxis& drag, double amount) {
  const int d = body.GetDim();
  m.Dim = d;
  const int a1 = drag.Axis1;
  const int a2 = drag.Axis2;
  if (drag.Mode == TDragMode::Shift) {
    if (drag.ShiftAxis >= 0 && drag.ShiftAxis < d) body.Position[drag.ShiftAxis] += TDocument::ShiftScale * amount;
    SetIdentity(m);
  } else if (a1 == a2 || a1 < 0 || a2 < 0 || a1 >= d || a2 >= d) {
    SetIdentity(m);
  } else {
    SetRotation(m, a1, a2, amount);
  }
}

}  // namespace

void TDocument::ApplyDrag(double horizontal, double vertical) {
  // Coordinates and Position only: the index of the body stays.
  TObj& body = Object();
  // Outside a drag (the measuring run's tick, a test) each call is a step.
  const bool ownStep = !History.MotionOpen();
  if (ownStep) BeginStep();
  TMatrix h, v;
  DragPart(body, h, Navigation.Horizontal, horizontal);
  DragPart(body, v, Navigation.Vertical, vertical);
  Multiply(h, v);
  TurnRecorded(h);
  if (ownStep) EndStep();
  NotifyHistory();
  Redraw(true);
}

void TDocument::TurnRecorded(const TMatrix& m) {
  TObj& body = Object();
  History.RecordTransform(body, m);
  // Each vertex turns on its own: a large body's vertices are shared among
  // the drawing's threads.
  const std::size_t count = body.Lists[0].size();
  TWorkers& workers = TWorkers::Shared();
  const std::size_t parts = count < SplitTransformFrom ? 1 : 2 * workers.Threads();
  workers.Split(parts, [&](std::size_t part) {
    body.Transform(m, count * part / parts, count * (part + 1) / parts);
  });
  const int d = body.GetDim();
  if (PoseState.Turn.Dim != d) PoseState.Turn = ResizedTurn(PoseState.Turn, d);
  Multiply(PoseState.Turn, m);
}

void TDocument::Redraw(bool recompute) {
  if (!View) return;
  TSurface* surface = View->BackSurface();
  if (!surface) return;
  const bool withSections = recompute && SectionsFollow;
  if (withSections)
    for (TDocument* section : Cascade.Sections()) section->SectionRecut();
  const TFrameOptions options = FrameOptions();
  // The depth cue draws from the body object: a flat body becomes one before
  // anything is cut from it beside the drawing.
  if (options.DepthCue && FlatPtr) std::as_const(*this).Body();
  Shown.FacesLeftOut = Shown.FacesMode != TFaces::Off && options.Faces == TFaces::Off;
  TFaceClasses* classes = Shown.FacesLeftOut ? nullptr : &Shown.LastFaceClasses;
  if (withSections && !Cascade.Sections().empty()) {
    // The body is drawn once the cascade has prepared its cut, whose index
    // of the body the drawing then shares.
    Cascade.Recut([&] {
      ProjectBody();
      DrawFrameBody(*surface, RedrawnBody(), options, classes);
    });
  } else {
    if (recompute) ProjectBody();
    DrawFrameBody(*surface, RedrawnBody(), options, classes);
  }
  // A redraw without recomputation (a resize, a tiling) shows the sections
  // as the last recomputing redraw did, from their last projection.
  if (recompute) Shown.SectionsShown = withSections;
  if (Shown.SectionsShown) DrawOverlays(*surface, options);
  DrawFrameAids(*surface, options);
  View->Present();
  // The other views of the body, each in its own projection.
  if (recompute) DrawParked(true);
}

std::vector<const TObj*> TDocument::ShownOverlays() const {
  std::vector<const TObj*> overlays;
  if (Shown.SectionsShown)
    for (const TDocument* section : Cascade.Sections()) overlays.push_back(&section->Body());
  return overlays;
}

void TDocument::DrawFrame(TSurface& surface) const {
  const TFrameOptions options = FrameOptions();
  // As in Redraw: the depth cue draws from the body object.
  if (options.DepthCue && FlatPtr) Body();
  const std::vector<TFrameBody> overlays = Shown.SectionsShown ? SectionBodies() : std::vector<TFrameBody>();
  RenderFrame(surface, FrameBody(), overlays, options);
}

TFrameBody TDocument::FrameBody() const {
  if (FlatPtr) return {*FlatPtr, DrawnMap(Shown)};
  return {*BodyPtr, DrawnMap(Shown)};
}

TFrameBody TDocument::RedrawnBody() {
  if (FlatPtr) return FrameBody();
  // A body that is cut live is indexed by its cut already: its edges are read
  // from there rather than held twice.
  const TBodyIndex* shared = Cascade.BodyIndex();
  const bool indexed = shared && EdgeIndex.Borrow(*BodyPtr, *shared, Cascade.BodyIndexGeneration());
  if (!indexed && !EdgeIndex.Prepare(*BodyPtr)) return FrameBody();
  return TFrameBody(*BodyPtr, EdgeIndex, DrawnMap(Shown));
}

void TDocument::ProjectBody() {
  // A flat body's projection stays valid until it is recut, which clears it:
  // its coordinates, Position and View do not change in between.
  if (FlatPtr) {
    if (FlatPtr->Screen.empty()) Shown.SectionsMap = ProjectFlatAs(*FlatPtr, Shown.ProjectionMap);
  } else if (Shown.ProjectionMap.IsPlainPerspective()) {
    Project(*BodyPtr, 2);
    Shown.SectionsMap = Shown.ProjectionMap;
  } else {
    // The other projections (render/Projection.h), chosen in the view menu.
    Shown.SectionsMap = ProjectAs(*BodyPtr, 2, Shown.ProjectionMap, &FacetPlanes);
  }
}


void TDocument::MouseDown(bool leftButton, int x, int y) {
  if (!leftButton) return;
  DragOn = !DragOn;
  LastX = x;
  LastY = y;
  // A drag from press to release is one undo step.
  if (DragOn) {
    Settle();
    BeginStep();
  } else {
    EndStep();
    DrawDeferredFaces();
  }
}

void TDocument::MouseUp(bool leftButton) {
  if (!leftButton) return;
  DragOn = false;
  EndStep();
  DrawDeferredFaces();
}

void TDocument::DrawDeferredFaces() {
  // The drag's frames left the faces out: the frame where it ended has them.
  if (DragOn) return;
  std::vector<TDocumentView*> deferred;
  for (const TParkedView& parked : Parked)
    if (parked.State.FacesLeftOut) deferred.push_back(parked.View);
  if (Shown.FacesLeftOut) Redraw(false);
  for (TDocumentView* view : deferred) RedrawView(view);
}

void TDocument::MouseMove(int x, int y) {
  if (!DragOn) return;
  ApplyDrag((x - LastX) / PixelsPerRadian, (y - LastY) / PixelsPerRadian);
  LastX = x;
  LastY = y;
}

void TDocument::MouseDoubleClick(int x, int y) {
  DragOn = true;
  MouseDown(true, x, y);
}

void TDocument::Close() {
  Closed = true;
  View = nullptr;
  ViewList.clear();
  Parked.clear();
  ForgetViewSteps();
  Cascade.ReleaseAll();
  if (SourceDoc) {
    SourceDoc->Cascade.Remove(*this);
    SourceDoc = nullptr;
  }
}
