#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "document/Navigation.h"
#include "geometry/Matrix.h"
#include "model/Body.h"

// Where a body started: its accumulated turn since it was opened or generated
// (the product of every turn applied since, in the row-vector convention, so
// that row i of the linear part is where the body's axis i now points), and
// the position vector it had then. "Back to the start" turns by the inverse
// and restores the position.
struct TPose {
  TMatrix Turn;  // Dim is the body's dimension.
  TPosition Start;
  TPose() { SetIdentity(Turn); }
};

// The identity turn of the given dimension.
TMatrix IdentityTurn(int dim);

// turn for a body of another dimension: the rows and columns that both
// dimensions have are kept, the others are the identity's (a prism's new axis
// has not been turned).
TMatrix ResizedTurn(const TMatrix& turn, int dim);

// What an undo step restores besides the body's coordinates.
struct THistoryTarget {
  std::unique_ptr<TObj>& Body;
  TPose& Pose;
  TNavigation& Navigation;
};

// The undo and redo history of one document's body.
//
// Two kinds of step. A motion step (a drag from press to release, a typed
// turn, a shift, a scale, a centring, the way back to the start, a sweep)
// changes coordinates and the position only; it is recorded as the matrices,
// factors and centrings it applied, in order, plus the position and pose
// before and after. A replacing step (prism, pyramid, revolution, simplify,
// reload) keeps the whole body from before it; undo and redo swap that body
// with the document's.
//
// Undoing a motion step restores the coordinates from the nearest earlier
// snapshot (a copy of every vertex's coordinates, taken at the start of the
// first motion step after a replacing step, and again once replaying from
// the last one would cost more than CheckpointWork vertex transforms) and
// replays the recorded operations from there with the very functions that
// made them. Nothing is ever undone by an inverse, so undo and redo give the
// coordinates bit for bit. A step whose recorded operations would take more
// memory than a snapshot keeps a snapshot of its end instead.
//
// Memory stays within StepLimit steps and ByteLimit bytes (the body copies
// and snapshots counted); the oldest steps go first. A step that alone
// exceeds the byte limit empties the history.
class THistory {
public:
  static constexpr std::size_t DefaultStepLimit = 100;
  static constexpr std::size_t DefaultByteLimit = std::size_t{256} << 20;
  // Vertex transforms (operations times vertices) that a replay may take
  // before a new snapshot is due.
  static constexpr std::size_t CheckpointWork = std::size_t{1} << 24;

  std::size_t StepLimit = DefaultStepLimit;
  std::size_t ByteLimit = DefaultByteLimit;

  bool CanUndo() const { return Position > 0; }
  bool CanRedo() const { return Position < Steps.size(); }
  std::size_t UndoCount() const { return Position; }
  std::size_t RedoCount() const { return Steps.size() - Position; }
  // The memory held by the steps.
  std::size_t Bytes() const;

  // Forgets every step; whether the present state counts as saved stays.
  void Clear();
  // A change that cannot be undone was made: every step is forgotten and
  // the present state is a new one, not saved.
  void ClearAfterChange();

  // The number of the present state: steps done since the history began,
  // the forgotten ones included.
  int64_t StateIndex() const { return Evicted + static_cast<int64_t>(Position); }

  // Whether the present state differs from the one marked saved (MarkSaved),
  // or there is no such state.
  bool Modified() const { return Clean != Evicted + static_cast<int64_t>(Position); }
  void MarkSaved() { Clean = Evicted + static_cast<int64_t>(Position); }
  void MarkUnsaved() { Clean = -1; }

  // Forgets the undone steps (something else was done in their place).
  void DropRedo();
  // The number of steps recorded since the history began (a forgotten
  // history counts as one): a redo that something else has been done after
  // is no longer possible when the number has moved on since.
  uint64_t Pushes() const { return Pushed; }

  // Opens a motion step; the operations recorded until EndMotion belong to
  // it. Does nothing when one is open. A step without operations is dropped.
  void BeginMotion(const TObj& body, const TPose& pose);
  void EndMotion(const TObj& body, const TPose& pose);
  bool MotionOpen() const { return Open; }

  // Each records one operation of the open motion step; call it with the
  // body as it is before the operation (its coordinates may be kept).
  void RecordTransform(const TObj& body, const TMatrix& m);
  void RecordScale(const TObj& body, double factor);
  void RecordCentre(const TObj& body);

  // Records a replacing step: before is the body as it was (with its
  // position), pose and navigation what the document had with it.
  void PushReplace(std::unique_ptr<TObj> before, const TPose& pose, const TNavigation& navigation);

  // Undo or redo the newest step (or the oldest undone one) on the target.
  // Requires CanUndo or CanRedo and no open motion step.
  void Undo(const THistoryTarget& target);
  void Redo(const THistoryTarget& target);

private:
  enum class TOp : uint8_t { Transform, Scale, Centre };
  struct TOperation {
    TOp Op;
    double Factor = 1.0;
    std::size_t Offset = 0;  // Into Numbers: (Dim + 1) x Dim matrix entries.
  };
  using TSnapshot = std::vector<TVector>;

  struct TStep {
    bool Replacing = false;
    // A replacing step: the body that is not the document's now, with the
    // pose and navigation that go with it.
    std::unique_ptr<TObj> Other;
    TPose OtherPose;
    TNavigation OtherNavigation;
    // A motion step.
    int Dim = 0;
    std::size_t Vertices = 0;
    std::unique_ptr<TSnapshot> Checkpoint;  // Coordinates at its start.
    std::unique_ptr<TSnapshot> After;       // Coordinates at its end, in place of the operations.
    bool EndsInSnapshot = false;            // The operations were given up for After.
    std::vector<TOperation> Operations;
    std::vector<double> Numbers;
    TPosition PositionBefore, PositionAfter;
    TPose PoseBefore, PoseAfter;
    std::size_t Bytes = 0;
  };

  // The open step, made the newest step on its first operation.
  TStep& Recording(const TObj& body);
  void AddOperation(TStep& step, const TOperation& op);
  void Push(std::unique_ptr<TStep> step);
  void Trim();
  void EvictOldest();
  // The coordinates before step k (a motion step) restored into body.
  void RestoreBefore(std::size_t k, TObj& body) const;
  static void Replay(const TStep& step, TObj& body);
  static std::size_t StepBytes(const TStep& step);

  std::deque<std::unique_ptr<TStep>> Steps;
  std::size_t Position = 0;  // Steps before it are done, the others undone.
  bool Open = false;
  bool OpenPushed = false;
  TPosition OpenPosition;
  TPose OpenPose;
  int64_t Evicted = 0;  // Steps done and forgotten, for the state numbers.
  int64_t Clean = 0;
  uint64_t Pushed = 0;
};

// The coordinates of every vertex, in list order (a vertex without
// coordinates has Count -1).
std::vector<TVector> TakeSnapshot(const TObj& body);

// Memory held by a body copy: its elements, boundary lists and coordinates.
std::size_t BodyBytes(const TObj& body);
