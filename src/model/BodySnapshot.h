#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"

// A body frozen for writing on another thread: its dimension, its incidences
// by index and its vertices' coordinates in arrays that share nothing with the
// body (and allocate nothing from the element pool), so that the body may be
// changed, turned or freed while the copy is written. What the recovery
// copies of the desktop program write.
struct TBodySnapshot {
  int Dim = 0;
  std::size_t VertexCount = 0;
  std::vector<double> Coords;  // Dim coordinates per vertex.
  // Never changed once taken: snapshots of one structure share it.
  std::shared_ptr<const TIncidence> Incidence;
  // A body that the index form does not hold (of dimension 0) is kept as
  // the text of its body file instead; the arrays are then empty.
  std::string Text;

  // The number of elements of dimension k (0 .. Dim).
  std::size_t Count(int k) const { return k == 0 ? VertexCount : Incidence ? Incidence->Count(k) : 0; }
};

// The snapshot of body. Sets every element's Number, as saving does. Throws
// TFileError, with the message that saving the body to text gives, for a body
// that cannot be written (a missing or foreign boundary entry, a vertex
// without coordinates or with one that is not finite).
TBodySnapshot SnapshotOf(const TObj& body);

// Takes snapshots of one body again and again, as a recovery copy is taken
// every minute of a drag: the structure (elements and boundary lists) is
// indexed at the first snapshot and kept, so that each later one copies only
// the vertices' coordinates and shares the incidences with the earlier ones.
// The caller calls Forget whenever the structure may have changed; as a
// guard, a body whose dimension, element counts or vertex list differ from
// the kept index is indexed afresh. Holds the index (and the body's vertex
// pointers, which it never reads after the body has gone unless Take is
// called with it again) until Forget.
class TSnapshotTaker {
public:
  // The snapshot of body, as SnapshotOf gives it; throws as SnapshotOf.
  // Element Numbers are set only when the structure is indexed.
  TBodySnapshot Take(const TObj& body);
  // Indexes the structure of body now, unless the kept index matches it, so
  // that the next Take copies only coordinates (a body that the index form
  // does not hold is left to Take).
  void Prepare(const TObj& body);
  void Forget();
  // Whether the next Take of a body with this structure copies only
  // coordinates.
  bool Indexed() const { return Incidence != nullptr; }

private:
  TBodyIndex Index;  // Its Incidence moved to the shared one.
  std::shared_ptr<const TIncidence> Incidence;
};

// The bytes of the body file of the body the snapshot was taken of: exactly
// what TObj::SaveToText gave then.
std::string SnapshotText(const TBodySnapshot& snapshot);

// Writes that body file; the file is replaced only once everything has been
// written (model/AtomicFile.h). When stop becomes true the writing ends
// early, leaving the old file as it was, and the call returns false. Throws
// TFileError.
bool SaveSnapshot(const TBodySnapshot& snapshot, const std::string& fileName,
                  const std::atomic<bool>* stop = nullptr);
