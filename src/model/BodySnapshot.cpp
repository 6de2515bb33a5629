/*
 * Captures a body as a snapshot that can be written out later, apart from the body itself.
 * TSnapshotTaker keeps the index built by IndexBody and shares its incidence arrays between
 * snapshots while the body still matches that index, so only the coordinates are copied each time.
 * A point, a body the index refuses, or a coordinate that is not finite falls back to the body's
 * own text. SnapshotText and SaveSnapshot write either that text or the arrays in the body file's
 * layout; SaveSnapshot also takes a stop flag that leaves the target untouched.
 */
#include "model/BodySnapshot.h"

#include <charconv>
#include <cmath>

#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "model/TextWriter.h"

namespace {

std::size_t DecimalDigits(std::size_t n) {
  std::size_t count = 1;
  while (n >= 10) n /= 10, ++count;
  return count;
}

// The layout of model/BodyFile.cpp's writer, from the arrays. Returns false
// when stop was set before the end.
bool WriteArrays(const TBodySnapshot& s, TTextWriter& out, const std::atomic<bool>* stop) {
  auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
  const int d = s.Dim;
  out.Integer(d);
  out.LineEnd();
  for (int k = d; k >= 1; --k) {
    if (stopped()) return false;
    out.LineEnd();
    const std::size_t count = s.Count(k);
    out.Integer(static_cast<int64_t>(count));
    out.LineEnd();
    const std::size_t perReference = 1 + DecimalDigits(s.Count(k - 1));
    // Element e's boundary indices are bounds[offsets[e]] .. bounds[offsets[e + 1] − 1]. They are
    // 0-based and the file's numbers are 1-based, hence the + 1 below.
    const std::vector<uint32_t>& offsets = s.Incidence->Offsets[k];
    const std::vector<uint32_t>& bounds = s.Incidence->Bounds[k];
    for (std::size_t e = 0; e < count; ++e) {
      // Room for a space and the digits of each reference, plus CR LF.
      char* p = out.Room((offsets[e + 1] - offsets[e]) * perReference + 2);
      for (uint32_t j = offsets[e]; j < offsets[e + 1]; ++j) {
        *p++ = ' ';
        p = std::to_chars(p, p + 11, bounds[j] + 1).ptr;
      }
      *p++ = '\r';
      *p++ = '\n';
      out.Advance(p);
    }
  }
  out.LineEnd();
  out.Integer(static_cast<int64_t>(s.VertexCount));
  out.LineEnd();
  for (std::size_t v = 0; v < s.VertexCount; ++v) {
    // The flag is read only at vertices 0, 65536, 131072 and so on, not at each vertex.
    if ((v & 0xFFFF) == 0 && stopped()) return false;
    out.Coordinates(s.Coords.data() + v * static_cast<std::size_t>(d), d);
  }
  return true;
}

}  // namespace

namespace {

// The vertices' coordinates in index order; false when one is not finite
// (the writer's own refusal of a coordinate that would not read back).
bool CopyCoordinates(const std::vector<TElement*>& vertices, int d, std::vector<double>& coords) {
  coords.resize(vertices.size() * static_cast<std::size_t>(d));
  double* x = coords.data();
  bool finite = true;
  for (const TElement* v : vertices) {
    for (int i = 0; i < d; ++i) {
      const double value = v->Coords->X[i];
      // Copying goes on after a value that is not finite; the caller drops the array when false is
      // returned.
      if (!std::isfinite(value)) finite = false;
      *x++ = value;
    }
  }
  return finite;
}

// A point, or a body that cannot be written: the text itself, or the
// writer's message. Only numbers change in the body.
TBodySnapshot TextSnapshot(const TObj& body) {
  TBodySnapshot snapshot;
  snapshot.Text = const_cast<TObj&>(body).SaveToText();
  snapshot.Dim = body.GetDim();
  return snapshot;
}

}  // namespace

TBodySnapshot SnapshotOf(const TObj& body) {
  // A taker of its own, so nothing is reused between calls.
  TSnapshotTaker taker;
  return taker.Take(body);
}

void TSnapshotTaker::Prepare(const TObj& body) {
  // While Index matches the body, the shared incidence is kept and IndexBody is not run again.
  if (Incidence && Index.Matches(body)) return;
  Forget();
  const int d = body.GetDim();
  if (d < 1 || d > MaxDim || !IndexBody(body, Index)) {
    Forget();
    return;
  }
  // The incidence becomes shared and read-only, so snapshots already handed out keep it alive
  // after Forget; Index keeps its Vertices for the coordinate copy in Take.
  Incidence = std::make_shared<const TIncidence>(std::move(Index.Incidence));
  Index.Incidence = {};
}

TBodySnapshot TSnapshotTaker::Take(const TObj& body) {
  Prepare(body);
  if (!Incidence) return TextSnapshot(body);
  const int d = body.GetDim();
  TBodySnapshot snapshot;
  if (!CopyCoordinates(Index.Vertices, d, snapshot.Coords)) return TextSnapshot(body);
  snapshot.Dim = d;
  snapshot.VertexCount = Index.Vertices.size();
  snapshot.Incidence = Incidence;
  return snapshot;
}

void TSnapshotTaker::Forget() {
  Index = {};
  Incidence.reset();
}

std::string SnapshotText(const TBodySnapshot& snapshot) {
  if (!snapshot.Text.empty()) return snapshot.Text;
  // Each reference takes a space and at most ten digits, within the 12 bytes counted, and each
  // line end takes two bytes.
  std::size_t size = 64 + snapshot.Coords.size() * (RealFieldWidth + 1) + 2 * snapshot.VertexCount;
  for (int k = 1; k <= snapshot.Dim; ++k)
    size += 24 + snapshot.Incidence->Bounds[k].size() * 12 + 2 * snapshot.Count(k);
  TTextWriter out(size);
  WriteArrays(snapshot, out, nullptr);
  return out.Take();
}

bool SaveSnapshot(const TBodySnapshot& snapshot, const std::string& fileName, const std::atomic<bool>* stop) {
  TAtomicFile file(fileName);
  if (!snapshot.Text.empty()) {
    file.Write(snapshot.Text);
  } else {
    TTextWriter out(file);
    if (!WriteArrays(snapshot, out, stop)) return false;
    out.Flush();
  }
  // This check covers the text path too. Returning before Commit lets the destructor remove the
  // temporary file, so the target is left as it was.
  if (stop && stop->load()) return false;
  file.Commit();
  return true;
}
