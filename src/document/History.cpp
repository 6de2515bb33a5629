/*
 * Implements THistory. Motion steps are recorded as operations and replayed from snapshots, while
 * replacing steps hold a whole body that undo and redo swap with the document's. BeginMotion only
 * notes the position and pose; the first Record call pushes the step through Recording and decides
 * whether it needs a Checkpoint, and EndMotion closes it and trims the history. Undo restores the
 * nearest earlier snapshot and replays forward to the step; redo restores After or replays the
 * step itself. State numbers (Evicted + Position) survive eviction, and eviction passes a snapshot
 * forward so the remaining steps stay replayable.
 */
#include "document/History.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

// Compares exactly, element by element, with no tolerance.
bool SamePosition(const TPosition& a, const TPosition& b) {
  return std::equal(std::begin(a.X), std::end(a.X), std::begin(b.X));
}

bool SamePose(const TPose& a, const TPose& b) {
  if (a.Turn.Dim != b.Turn.Dim || !SamePosition(a.Start, b.Start)) return false;
  // Indices run through Dim inclusive, clamped to MaxDim, so all Dim + 1 rows and columns are
  // compared.
  for (int i = 0; i <= a.Turn.Dim && i <= MaxDim; ++i)
    for (int j = 0; j <= a.Turn.Dim && j <= MaxDim; ++j)
      if (a.Turn.M[i][j] != b.Turn.M[i][j]) return false;
  return true;
}

void Restore(const std::vector<TVector>& snapshot, TObj& body) {
  const TElementList& vertices = body.Lists[0];
  // A snapshot belongs to this body's vertex list; anything else is a broken
  // history, not an input.
  assert(snapshot.size() == vertices.size());
  // The min guards the loop when the assert is compiled out; snapshot entries with Count -1 and
  // vertices without Coords are skipped.
  const std::size_t count = std::min(snapshot.size(), vertices.size());
  for (std::size_t i = 0; i < count; ++i)
    if (snapshot[i].Count >= 0 && vertices[i]->Coords) *vertices[i]->Coords = snapshot[i];
}

}  // namespace

TMatrix IdentityTurn(int dim) {
  TMatrix m;
  m.Dim = std::clamp(dim, 0, MaxDim);
  SetIdentity(m);
  return m;
}

// Resizing a 3-turn to 4 copies rows and columns 0 through 2 into a 4 identity; index 3 stays the
// identity's.
TMatrix ResizedTurn(const TMatrix& turn, int dim) {
  TMatrix m = IdentityTurn(dim);
  const int kept = std::min(turn.Dim, m.Dim);
  for (int i = 0; i < kept; ++i)
    for (int j = 0; j < kept; ++j) m.M[i][j] = turn.M[i][j];
  return m;
}

std::vector<TVector> TakeSnapshot(const TObj& body) {
  std::vector<TVector> snapshot;
  snapshot.reserve(body.Lists[0].size());
  for (const TElement* v : body.Lists[0]) {
    if (v->Coords) {
      snapshot.push_back(*v->Coords);
    } else {
      // A vertex without coordinates still takes a slot, with Count -1, so snapshot indices match
      // list positions.
      snapshot.emplace_back();
      snapshot.back().Count = -1;
    }
  }
  return snapshot;
}

std::size_t BodyBytes(const TObj& body) {
  std::size_t bytes = sizeof(TObj);
  for (const TElementList& list : body.Lists) {
    // Every list entry, null ones included, is counted as one element struct plus one pointer
    // slot.
    bytes += list.size() * (sizeof(TElement) + sizeof(TElement*));
    for (const TElement* e : list) {
      if (!e) continue;
      bytes += e->Bounds.capacity() * sizeof(TElement*);
      if (e->Coords) bytes += sizeof(TVector);
      if (e->Screen) bytes += sizeof(TVector);
    }
  }
  return bytes;
}

std::size_t THistory::StepBytes(const TStep& step) {
  std::size_t bytes = sizeof(TStep);
  if (step.Other) bytes += BodyBytes(*step.Other);
  if (step.Checkpoint) bytes += step.Checkpoint->capacity() * sizeof(TVector);
  if (step.After) bytes += step.After->capacity() * sizeof(TVector);
  bytes += step.Operations.capacity() * sizeof(TOperation) + step.Numbers.capacity() * sizeof(double);
  return bytes;
}

std::size_t THistory::Bytes() const {
  std::size_t bytes = 0;
  // Sums the Bytes cached on each step, set when the step is closed, pushed or given a new
  // checkpoint.
  for (const auto& step : Steps) bytes += step->Bytes;
  return bytes;
}

void THistory::Clear() {
  const bool modified = Modified();
  // Evicted absorbs the done steps so StateIndex stays continuous. With Evicted 3, Position 2 and
  // Clean 5, the result is Evicted 5, Position 0 and Clean 5: still unmodified.
  Evicted += static_cast<int64_t>(Position);
  Steps.clear();
  Position = 0;
  Open = false;
  OpenPushed = false;
  Clean = modified ? -1 : Evicted;
}

void THistory::DropRedo() {
  while (Steps.size() > Position) Steps.pop_back();
  // The saved state was among the undone ones: it can never come back.
  if (Clean > Evicted + static_cast<int64_t>(Position)) Clean = -1;
}

void THistory::ClearAfterChange() {
  // Raising Pushed makes a pending view redo fail. Raising Evicted after Clear moves the state
  // index past every earlier state, and Clean -1 leaves no state saved.
  ++Pushed;
  Clear();
  ++Evicted;
  Clean = -1;
}

void THistory::BeginMotion(const TObj& body, const TPose& pose) {
  // A nested begin is ignored; the position and pose kept here are compared at EndMotion.
  if (Open) return;
  Open = true;
  OpenPushed = false;
  OpenPosition = body.GetPosition();
  OpenPose = pose;
}

THistory::TStep& THistory::Recording(const TObj& body) {
  assert(Open);
  // Later operations of the same motion join the step already pushed.
  if (OpenPushed) return *Steps.back();
  // Whatever was undone is gone once something new is done.
  DropRedo();
  ++Pushed;

  auto step = std::make_unique<TStep>();
  step->Dim = body.GetDim();
  step->Vertices = body.Lists[0].size();
  step->PositionBefore = OpenPosition;
  step->PoseBefore = OpenPose;
  // A snapshot is due where no earlier one of the same body is near enough to
  // replay from: after a replacing step, at the start, and once the
  // operations since the last one cost more than CheckpointWork.
  bool due = true;
  std::size_t work = 0;
  // Walks back over motion steps of the same dimension and vertex count, summing operations times
  // vertices; a replacing or differently shaped step stops the walk with due still true. With
  // 1,000,000 vertices and 17 operations since the last snapshot, work is 17,000,000, which is at
  // least CheckpointWork (16,777,216), so a snapshot is due.
  for (std::size_t j = Steps.size(); j-- > 0;) {
    const TStep& s = *Steps[j];
    if (s.Replacing || s.Dim != step->Dim || s.Vertices != step->Vertices) break;
    if (s.After) {
      due = work >= CheckpointWork;
      break;
    }
    work += s.Operations.size() * s.Vertices;
    if (s.Checkpoint) {
      due = work >= CheckpointWork;
      break;
    }
  }
  if (due) step->Checkpoint = std::make_unique<TSnapshot>(TakeSnapshot(body));
  Steps.push_back(std::move(step));
  // DropRedo has just removed the undone steps, so the new step is the newest done one.
  Position = Steps.size();
  OpenPushed = true;
  return *Steps.back();
}

void THistory::EndMotion(const TObj& body, const TPose& pose) {
  if (!Open) return;
  // A motion with no operations and an unchanged position and pose leaves no step. A changed pose
  // alone still pushes one, with no operations.
  if (!OpenPushed && SamePosition(OpenPosition, body.GetPosition()) && SamePose(OpenPose, pose)) {
    Open = false;
    return;
  }
  TStep& step = Recording(body);
  Open = false;
  OpenPushed = false;
  if (step.EndsInSnapshot) step.After = std::make_unique<TSnapshot>(TakeSnapshot(body));
  step.PositionAfter = body.GetPosition();
  step.PoseAfter = pose;
  // The cost is cached before Trim, which evicts by the sum of cached costs.
  step.Bytes = StepBytes(step);
  Trim();
}

void THistory::AddOperation(TStep& step, const TOperation& op) {
  step.Operations.push_back(op);
  // Operations that would take more memory than a snapshot of the body are
  // given up for one, taken when the step ends.
  const std::size_t bytes = step.Numbers.size() * sizeof(double) + step.Operations.size() * sizeof(TOperation);
  // Once Numbers and Operations outgrow one TVector per vertex, both are emptied; later records on
  // this step return early and the end snapshot stands in for them.
  if (bytes > step.Vertices * sizeof(TVector)) {
    step.EndsInSnapshot = true;
    step.Numbers = {};
    step.Operations = {};
  }
}

void THistory::RecordTransform(const TObj& body, const TMatrix& m) {
  TStep& step = Recording(body);
  if (step.EndsInSnapshot) return;
  const int n = std::clamp(m.Dim, 0, MaxDim);
  assert(n == std::clamp(step.Dim, 0, MaxDim));
  // The operation points at the current end of Numbers, where its matrix entries follow.
  const TOperation op{TOp::Transform, 1.0, step.Numbers.size()};
  // Copies rows 0 through n, each with n + 1 entries: 16 numbers for n = 3.
  for (int i = 0; i <= n; ++i) step.Numbers.insert(step.Numbers.end(), m.M[i], m.M[i] + n + 1);
  AddOperation(step, op);
}

void THistory::RecordScale(const TObj& body, double factor) {
  TStep& step = Recording(body);
  if (!step.EndsInSnapshot) AddOperation(step, {TOp::Scale, factor, 0});
}

void THistory::RecordCentre(const TObj& body) {
  TStep& step = Recording(body);
  if (!step.EndsInSnapshot) AddOperation(step, {TOp::Centre, 1.0, 0});
}

// Applies the operations in recorded order with the same body functions, so the result matches the
// original bit for bit.
void THistory::Replay(const TStep& step, TObj& body) {
  for (const TOperation& op : step.Operations) {
    switch (op.Op) {
      case TOp::Transform: {
        // Entries outside the recorded block were 0 in the matrix applied,
        // as they are in this one.
        TMatrix m;
        m.Dim = step.Dim;
        const int n = std::clamp(step.Dim, 0, MaxDim);
        const double* numbers = step.Numbers.data() + op.Offset;
        for (int i = 0; i <= n; ++i)
          for (int j = 0; j <= n; ++j) m.M[i][j] = *numbers++;
        body.Transform(m);
        break;
      }
      case TOp::Scale:
        body.Scale(op.Factor);
        break;
      case TOp::Centre:
        body.Centre();
        break;
    }
  }
}

void THistory::PushReplace(std::unique_ptr<TObj> before, const TPose& pose, const TNavigation& navigation) {
  assert(!Open);
  DropRedo();
  ++Pushed;
  auto step = std::make_unique<TStep>();
  step->Replacing = true;
  // A copy's projection is of no use: the next drawing projects again.
  for (TElement* v : before->Lists[0]) v->Screen.reset();
  step->Other = std::move(before);
  step->OtherPose = pose;
  step->OtherNavigation = navigation;
  // Bytes is computed after the Screen vectors are dropped, so the copy is counted without them.
  step->Bytes = StepBytes(*step);
  Steps.push_back(std::move(step));
  Position = Steps.size();
  Trim();
}

void THistory::Trim() {
  while (!Steps.empty() && (Steps.size() > StepLimit || Bytes() > ByteLimit)) EvictOldest();
}

void THistory::EvictOldest() {
  std::unique_ptr<TStep> oldest = std::move(Steps.front());
  Steps.pop_front();
  ++Evicted;
  // Steps are only trimmed right after one was done, so the oldest is done.
  assert(Position > 0);
  --Position;
  // Nothing later replays from a replacing step, or when no step is left.
  if (Steps.empty() || oldest->Replacing) return;
  TStep& next = *Steps.front();
  // The next step needs nothing if it has its own checkpoint or cannot replay from the oldest
  // step.
  if (next.Replacing || next.Checkpoint || next.Dim != oldest->Dim || next.Vertices != oldest->Vertices) return;
  // The next step replayed from the oldest one's snapshot: give it one of its own.
  if (oldest->After) {
    // The oldest step's end snapshot is exactly the next step's start, so it is moved rather than
    // copied.
    next.Checkpoint = std::move(oldest->After);
  } else if (oldest->Checkpoint) {
    // The oldest step's end, worked out on a body of bare vertices with the
    // functions that made it.
    TObj scratch;
    scratch.SetDim(oldest->Dim);
    scratch.Lists[0].Reserve(oldest->Checkpoint->size());
    for (const TVector& c : *oldest->Checkpoint) {
      TElement* v = NewVertex(0);
      *v->Coords = c;
      // Count -1 is set to 0 for the replay and put back to -1 in the new checkpoint below.
      if (c.Count < 0) v->Coords->Count = 0;
      scratch.Lists[0].Append(v);
    }
    Replay(*oldest, scratch);
    next.Checkpoint = std::make_unique<TSnapshot>(TakeSnapshot(scratch));
    for (std::size_t i = 0; i < oldest->Checkpoint->size(); ++i)
      if ((*oldest->Checkpoint)[i].Count < 0) (*next.Checkpoint)[i].Count = -1;
  }
  next.Bytes = StepBytes(next);
}

void THistory::RestoreBefore(std::size_t k, TObj& body) const {
  // Walks back from k to the nearest snapshot: an earlier step's After (replay then starts at j +
  // 1) or a Checkpoint (replay starts at j). Step k's own After is ignored. With k = 5 and After
  // on step 3, step 3's After is restored and step 4 is replayed.
  std::size_t from = k;
  for (std::size_t j = k;; --j) {
    const TStep& s = *Steps[j];
    assert(!s.Replacing);
    if (j < k && s.After) {
      Restore(*s.After, body);
      from = j + 1;
      break;
    }
    if (s.Checkpoint) {
      Restore(*s.Checkpoint, body);
      from = j;
      break;
    }
    assert(j > 0 && "a motion step without a snapshot to replay from");
    // This return only matters when the assert is compiled out.
    if (j == 0) return;
  }
  for (std::size_t j = from; j < k; ++j) Replay(*Steps[j], body);
}

void THistory::Undo(const THistoryTarget& target) {
  assert(CanUndo() && !Open);
  TStep& step = *Steps[Position - 1];
  if (step.Replacing) {
    // The swap leaves the document's current body in the step, so a redo swaps it straight back.
    std::swap(target.Body, step.Other);
    std::swap(target.Pose, step.OtherPose);
    std::swap(target.Navigation, step.OtherNavigation);
  } else {
    TObj& body = *target.Body;
    // Coordinates are restored first, then the position and pose recorded before the step.
    RestoreBefore(Position - 1, body);
    body.SetPosition(step.PositionBefore);
    target.Pose = step.PoseBefore;
  }
  --Position;
}

void THistory::Redo(const THistoryTarget& target) {
  assert(CanRedo() && !Open);
  TStep& step = *Steps[Position];
  if (step.Replacing) {
    std::swap(target.Body, step.Other);
    std::swap(target.Pose, step.OtherPose);
    std::swap(target.Navigation, step.OtherNavigation);
  } else {
    TObj& body = *target.Body;
    // An end snapshot is restored when there is one; otherwise the step's operations are replayed
    // onto the current coordinates.
    if (step.After)
      Restore(*step.After, body);
    else
      Replay(step, body);
    body.SetPosition(step.PositionAfter);
    target.Pose = step.PoseAfter;
  }
  ++Position;
}
