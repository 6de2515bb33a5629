#pragma once

#include <atomic>
#include <cstddef>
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
  TIncidence Incidence;
  // A body that the index form does not hold (of dimension 0) is kept as
  // the text of its body file instead; the arrays are then empty.
  std::string Text;

  // The number of elements of dimension k (0 .. Dim).
  std::size_t Count(int k) const { return k == 0 ? VertexCount : Incidence.Count(k); }
};

// The snapshot of body. Sets every element's Number, as saving does. Throws
// TFileError, with the message that saving the body to text gives, for a body
// that cannot be written (a missing or foreign boundary entry, a vertex
// without coordinates or with one that is not finite).
TBodySnapshot SnapshotOf(const TObj& body);

// The bytes of the body file of the body the snapshot was taken of: exactly
// what TObj::SaveToText gave then.
std::string SnapshotText(const TBodySnapshot& snapshot);

// Writes that body file; the file is replaced only once everything has been
// written (model/AtomicFile.h). When stop becomes true the writing ends
// early, leaving the old file as it was, and the call returns false. Throws
// TFileError.
bool SaveSnapshot(const TBodySnapshot& snapshot, const std::string& fileName,
                  const std::atomic<bool>* stop = nullptr);
