#include "document/Document.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "construct/Section.h"
#include "geometry/Matrix.h"
#include "render/Frame.h"
#include "render/Project.h"

namespace {

// Below this many elements a body's sections are cut on the thread that
// draws: starting a thread would cost more than it saves.
constexpr std::size_t SecondThreadFrom = 20000;

std::size_t ElementCount(const TObj& body) {
  std::size_t count = 0;
  for (int k = 0; k <= std::min(body.GetDim(), MaxDim); ++k) count += body.Lists[k].size();
  return count;
}

std::size_t ElementCount(const TFlatBody& body) {
  std::size_t count = 0;
  for (int k = 0; k <= body.Dim; ++k) count += body.Count(k);
  return count;
}

// Runs work on a thread of its own, or at once when there is no second core
// or not enough to do; Wait (or the destructor, when the caller is left by an
// exception) joins it. An exception of work is rethrown by Wait.
class TBesideWork {
public:
  template <class TWork>
  TBesideWork(bool parallel, TWork work) {
    auto guarded = [this, work]() mutable {
      try {
        work();
      } catch (...) {
        Failure = std::current_exception();
      }
    };
    if (parallel && std::thread::hardware_concurrency() > 1)
      Thread = std::thread(guarded);
    else
      guarded();
  }
  TBesideWork(const TBesideWork&) = delete;
  TBesideWork& operator=(const TBesideWork&) = delete;
  ~TBesideWork() {
    if (Thread.joinable()) Thread.join();
  }

  void Wait() {
    if (Thread.joinable()) Thread.join();
    if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
  }

private:
  std::thread Thread;
  std::exception_ptr Failure;
};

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
  LiveCut.Forget();
  return const_cast<TObj&>(std::as_const(*this).Body());
}

std::unique_ptr<TObj>& TDocument::BodySlot() {
  Body();
  return BodyPtr;
}

TObj& TDocument::Object() { return const_cast<TObj&>(std::as_const(*this).Body()); }

int TDocument::BodyDim() const { return FlatPtr ? FlatPtr->Dim : BodyPtr->GetDim(); }

TFlatBody& TDocument::FlatTarget() {
  LiveCut.Forget();
  if (!FlatPtr) {
    FlatPtr = std::make_unique<TFlatBody>();
    BodyPtr.reset();
  }
  return *FlatPtr;
}

TSectionOutcome TDocument::OpenSection(TDocument& section, int dimension) {
  const int d = BodyDim();
  if (Closed) return TSectionOutcome::SourceClosed;
  if (d < 1) return TSectionOutcome::NothingToCut;
  if (dimension < 0 || dimension >= d) return TSectionOutcome::DimensionOutOfRange;
  if (!HasRoomForSection()) return TSectionOutcome::TooManySections;
  // The redraw below cuts the section down to the dimension of its body.
  section.Body().SetDim(dimension);
  SectionList.push_back(&section);
  section.SourceDoc = this;
  section.ResetAxes();
  Redraw(true);
  return TSectionOutcome::Opened;
}

void TDocument::ResetAxes() {
  TDragAxis& h = Navigation.Horizontal;
  TDragAxis& v = Navigation.Vertical;
  h.Mode = TDragMode::Turn;
  v.Mode = TDragMode::Turn;
  const int d = BodyDim();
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
  if (View) View->NavigationChanged();
}

void TDocument::BodyChanged(TChange change) {
  LiveCut.Forget();
  if (change == TChange::Dimension) ResetAxes();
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
  body.Transform(m);
  const int d = body.GetDim();
  if (PoseState.Turn.Dim != d) PoseState.Turn = ResizedTurn(PoseState.Turn, d);
  Multiply(PoseState.Turn, m);
}

void TDocument::Redraw(bool recompute) {
  if (!View) return;
  TSurface* surface = View->BackSurface();
  if (!surface) return;
  const bool withSections = recompute && UpdateSections;
  if (withSections)
    for (TDocument* section : SectionList) section->SectionRecut();
  const TFrameOptions options = FrameOptions();
  // The depth cue draws from the body object: a flat body becomes one before
  // anything is cut from it beside the drawing.
  if (options.DepthCue && FlatPtr) std::as_const(*this).Body();
  if (withSections && !SectionList.empty()) {
    RecutSections(*surface, options);
  } else {
    if (recompute) ProjectBody();
    DrawFrameBody(*surface, FrameBody(), options);
  }
  SectionsShown = withSections;
  if (withSections) DrawFrameOverlays(*surface, SectionBodies(), options);
  DrawFrameAids(*surface, options);
  View->Present();
}

std::vector<const TObj*> TDocument::ShownOverlays() const {
  std::vector<const TObj*> overlays;
  if (SectionsShown)
    for (const TDocument* section : SectionList) overlays.push_back(&section->Body());
  return overlays;
}

void TDocument::DrawFrame(TSurface& surface) const {
  const TFrameOptions options = FrameOptions();
  // As in Redraw: the depth cue draws from the body object.
  if (options.DepthCue && FlatPtr) Body();
  const std::vector<TFrameBody> overlays = SectionsShown ? SectionBodies() : std::vector<TFrameBody>();
  RenderFrame(surface, FrameBody(), overlays, options);
}

TFrameBody TDocument::FrameBody() const {
  if (FlatPtr) return *FlatPtr;
  return *BodyPtr;
}

std::vector<TFrameBody> TDocument::SectionBodies() const {
  std::vector<TFrameBody> bodies;
  bodies.reserve(SectionList.size());
  for (const TDocument* section : SectionList) bodies.push_back(section->FrameBody());
  return bodies;
}

void TDocument::ProjectBody() {
  // A flat body's projection stays valid until it is recut, which clears it:
  // its coordinates, Position and View do not change in between.
  if (FlatPtr) {
    if (FlatPtr->Screen.empty()) ProjectFlat(*FlatPtr);
  } else {
    Project(*BodyPtr, 2);
  }
}


// The sections below the body's dimension are cut in flat form, level after
// level: the (d-1)-section from the body, each lower one from the one above,
// each level into the first section of that dimension (or into a level of
// this document's own when no section shows it), and copied to any further
// section of the same dimension. That work runs beside the projection and
// drawing of the body. Sections at or above the body's dimension (plain
// copies), and all of them when the body cannot be indexed, take SectionInto.
void TDocument::RecutSections(TSurface& surface, const TFrameOptions& options) {
  const int d = BodyDim();
  std::vector<TDocument*> flat;
  std::vector<TDocument*> others;
  const bool indexed = d >= 1 && d <= MaxDim && (FlatPtr || LiveCut.Prepare(*BodyPtr));
  for (TDocument* section : SectionList) {
    const int dim = section->BodyDim();
    // (A document that is its own section is cut through SectionInto, which
    // knows that case.)
    (indexed && section != this && dim >= 0 && dim < d ? flat : others).push_back(section);
  }

  // levels[i] receives the section of dimension d - 1 - i.
  std::vector<TFlatBody*> levels;
  std::vector<std::pair<TFlatBody*, TFlatBody*>> copies;  // From, to.
  if (!flat.empty()) {
    int lowest = d;
    for (const TDocument* section : flat) lowest = std::min(lowest, section->BodyDim());
    levels.assign(static_cast<std::size_t>(d - lowest), nullptr);
    for (TDocument* section : flat) {
      TFlatBody*& level = levels[static_cast<std::size_t>(d - 1 - section->BodyDim())];
      TFlatBody& target = section->FlatTarget();
      if (level)
        copies.emplace_back(level, &target);
      else
        level = &target;
    }
    if (Levels.size() < levels.size()) Levels.resize(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (!levels[i]) {
        if (!Levels[i]) Levels[i] = std::make_unique<TFlatBody>();
        levels[i] = Levels[i].get();
      }
  }

  {
    const std::size_t elements = FlatPtr ? ElementCount(*FlatPtr) : ElementCount(*BodyPtr);
    TBesideWork cuts(!levels.empty() && elements >= SecondThreadFrom, [&] {
      if (levels.empty()) return;
      if (FlatPtr)
        CutFlat(*FlatPtr, *levels[0], Scratch);
      else
        LiveCut.Cut(*BodyPtr, *levels[0]);
      for (std::size_t i = 1; i < levels.size(); ++i) CutFlat(*levels[i - 1], *levels[i], Scratch);
      for (const auto& [from, to] : copies) *to = *from;
      for (TDocument* section : flat) ProjectFlat(*section->FlatPtr);
    });
    std::exception_ptr drawing;
    try {
      ProjectBody();
      DrawFrameBody(surface, FrameBody(), options);
    } catch (...) {
      drawing = std::current_exception();
    }
    try {
      cuts.Wait();
    } catch (...) {
      // A section must still hold a body: as after a failed SectionInto, an
      // empty one.
      for (TDocument* section : flat) {
        section->FlatPtr.reset();
        section->BodyPtr = std::make_unique<TObj>();
      }
      throw;
    }
    if (drawing) std::rethrow_exception(drawing);
  }

  for (TDocument* section : others) {
    const int dimension = section->BodyDim();
    SectionInto(Object(), section->BodySlot(), dimension);
    // A section raised to its source's dimension or beyond (a prism of it)
    // comes back as a copy of the source: its planes follow.
    if (section->BodyDim() != dimension) section->ResetAxes();
  }
  for (TDocument* section : SectionList) section->Redraw(true);
}

void TDocument::MouseDown(bool leftButton, int x, int y) {
  if (!leftButton) return;
  Dragging = !Dragging;
  LastX = x;
  LastY = y;
  // A drag from press to release is one undo step.
  if (Dragging) {
    Settle();
    BeginStep();
  } else {
    EndStep();
  }
}

void TDocument::MouseUp(bool leftButton) {
  if (!leftButton) return;
  Dragging = false;
  EndStep();
}

void TDocument::MouseMove(int x, int y) {
  if (!Dragging) return;
  ApplyDrag((x - LastX) / PixelsPerRadian, (y - LastY) / PixelsPerRadian);
  LastX = x;
  LastY = y;
}

void TDocument::Close() {
  Closed = true;
  View = nullptr;
  for (TDocument* section : SectionList) section->SourceDoc = nullptr;
  SectionList.clear();
  if (SourceDoc) {
    auto& list = SourceDoc->SectionList;
    const auto slot = std::find(list.begin(), list.end(), this);
    if (slot != list.end()) list.erase(slot);
    SourceDoc = nullptr;
  }
}
