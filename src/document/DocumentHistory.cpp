// The document's undo history, start pose and saved state.
#include <algorithm>
#include <utility>

#include "document/Document.h"

// Views are told only when the modified, undo or redo flag differs from the last notification.
// Iterating a copy of ViewList keeps the loop valid if a handler adds or removes views.
void TDocument::NotifyHistory() {
  const bool modified = Modified();
  const bool canUndo = CanUndo();
  const bool canRedo = CanRedo();
  if (modified == LastModified && canUndo == LastCanUndo && canRedo == LastCanRedo) return;
  LastModified = modified;
  LastCanUndo = canUndo;
  LastCanRedo = canRedo;
  // Every view shows the modified mark.
  for (TDocumentView* view : std::vector<TDocumentView*>(ViewList)) view->HistoryChanged();
  // A focused View that is missing from ViewList is told as well, once.
  if (View && std::find(ViewList.begin(), ViewList.end(), View) == ViewList.end()) View->HistoryChanged();
}

// Stops a running sweep and closes any open motion step, so the next action starts with no step
// half recorded.
void TDocument::Settle() {
  if (Sweeping()) StopSweep();
  EndStep();
}

// saved is true for a body read from a file, so only that body opens unmodified.
void TDocument::BodyOpened(bool saved) {
  Settle();
  History.Clear();
  if (saved)
    History.MarkSaved();
  else
    History.MarkUnsaved();
  const TObj& body = Body();
  // The start pose is the identity turn at the position the body has on opening.
  PoseState.Turn = IdentityTurn(body.GetDim());
  PoseState.Start = body.GetPosition();
  // The classes of another body's faces mean nothing for this one.
  Shown.HiddenClasses.clear();
  for (TParkedView& parked : Parked) parked.State.HiddenClasses.clear();
  ForgetViewSteps();
  NotifyHistory();
}

void TDocument::BeginStep() {
  History.BeginMotion(Object(), PoseState);
}

void TDocument::EndStep() {
  if (!History.MotionOpen()) return;
  History.EndMotion(Object(), PoseState);
  NotifyHistory();
}

void TDocument::ChangeBody(const std::function<void(TObj&)>& change, TChange redraw, TStartRule start,
                           bool redrawAfter) {
  Settle();
  const int dim = Body().GetDim();
  // A body too large for the history is not copied: the change then cannot
  // be undone, and neither can anything before it.
  std::unique_ptr<TObj> before;
  // The copy is taken only when the body fits within ByteLimit; otherwise before stays null and
  // the history is cleared below.
  if (BodyBytes(Body()) <= History.ByteLimit) {
    before = std::make_unique<TObj>();
    Body().CopyTo(*before);
    before->SetDim(dim);
  }
  // Pose and navigation are captured before change runs, so an undo restores them together with
  // the copied body.
  const TPose pose = PoseState;
  const TNavigation navigation = Navigation;
  change(Body());
  const TObj& body = Body();
  if (start == TStartRule::Reset) {
    PoseState.Turn = IdentityTurn(body.GetDim());
    PoseState.Start = body.GetPosition();
  } else {
    // The old turn is kept, or the identity is used if its Dim no longer matches the old
    // dimension, and it is then resized to the new body's dimension.
    PoseState.Turn = ResizedTurn(PoseState.Turn.Dim == dim ? PoseState.Turn : IdentityTurn(dim), body.GetDim());
  }
  if (before) {
    History.PushReplace(std::move(before), pose, navigation);
  } else {
    // With no copy this change cannot be undone: ClearAfterChange forgets every step and marks the
    // state unsaved.
    History.ClearAfterChange();
  }
  NotifyHistory();
  if (redrawAfter) BodyChanged(redraw);
}

void TDocument::ScaleBody(double factor) {
  Settle();
  BeginStep();
  // The operation is recorded before it is applied, because RecordScale needs the body as it is
  // before the operation.
  History.RecordScale(Object(), factor);
  Object().Scale(factor);
  EndStep();
  BodyChanged(TChange::Coordinates);
}

void TDocument::CentreBody() {
  Settle();
  BeginStep();
  History.RecordCentre(Object());
  Object().Centre();
  EndStep();
}

void TDocument::MoveTo(const TPosition& position) {
  Settle();
  BeginStep();
  Object().SetPosition(position);
  EndStep();
  BodyChanged(TChange::Coordinates);
}

void TDocument::BackToStart() {
  Settle();
  TObj& body = Object();
  const int d = body.GetDim();
  BeginStep();
  // back is the transpose of the accumulated turn. It is recorded before body.Transform, then the
  // start position is restored and the turn reset to identity.
  const TMatrix turn = PoseState.Turn.Dim == d ? PoseState.Turn : ResizedTurn(PoseState.Turn, d);
  // The inverse of a turn is its transpose.
  TMatrix back;
  back.Dim = d;
  SetIdentity(back);
  for (int i = 0; i < d; ++i)
    for (int j = 0; j < d; ++j) back.M[i][j] = turn.M[j][i];
  History.RecordTransform(body, back);
  body.Transform(back);
  body.SetPosition(PoseState.Start);
  PoseState.Turn = IdentityTurn(d);
  EndStep();
  BodyChanged(TChange::Coordinates);
}

void TDocument::Undo() {
  // An undo in the middle of a drag ends the drag.
  DragOn = false;
  Settle();
  // A projection step made at the present state index is undone before any body step.
  if (const TViewStep* step = ViewStepToUndo()) {
    --ViewStepsDone;
    // The Pushes count is stored so that a redo is refused once something new has been recorded
    // since.
    ViewSteps[ViewStepsDone].UndonePushes = History.Pushes();
    SetViewProjection(step->View, step->Before);
    NotifyHistory();
    return;
  }
  if (!History.CanUndo()) return;
  // The dimension is captured so BodyReturned can tell whether a replacing step changed it.
  const int dim = BodyDim();
  History.Undo({BodySlot(), PoseState, Navigation});
  BodyReturned(dim);
}

void TDocument::Redo() {
  DragOn = false;
  Settle();
  if (const TViewStep* step = ViewStepToRedo()) {
    ++ViewStepsDone;
    SetViewProjection(step->View, step->After);
    NotifyHistory();
    return;
  }
  if (!History.CanRedo()) return;
  const int dim = BodyDim();
  History.Redo({BodySlot(), PoseState, Navigation});
  BodyReturned(dim);
}

void TDocument::BodyReturned(int dimBefore) {
  NotifyHistory();
  // A replaced body comes back with the navigation of the view it was
  // replaced in; the other views take the default one of its dimension.
  if (BodyDim() != dimBefore)
    for (TParkedView& parked : Parked) SetDefaultNavigation(parked.Navigation, BodyDim());
  for (TDocumentView* view : std::vector<TDocumentView*>(ViewList)) view->NavigationChanged();
  if (View && std::find(ViewList.begin(), ViewList.end(), View) == ViewList.end()) View->NavigationChanged();
  BodyChanged(TChange::Coordinates);
}

void TDocument::MarkSaved() {
  History.MarkSaved();
  NotifyHistory();
}

void TDocument::SectionRecut() {
  // Returns early when the history is already what this would leave: no steps, no open motion,
  // modified, and no view steps. Otherwise everything is forgotten and the state is marked
  // unsaved.
  if (!History.CanUndo() && !History.CanRedo() && !History.MotionOpen() && Modified() && ViewSteps.empty()) return;
  ForgetViewSteps();
  History.Clear();
  History.MarkUnsaved();
  NotifyHistory();
}
