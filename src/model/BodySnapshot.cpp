#include "model/BodySnapshot.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "model/RealFormat.h"

namespace {

std::size_t DecimalDigits(std::size_t n) {
  std::size_t count = 1;
  while (n >= 10) n /= 10, ++count;
  return count;
}

// Gathers the body file's text in chunks and hands each full chunk on, so
// that a large body needs no copy of its whole text in memory.
class TChunkWriter {
public:
  static constexpr std::size_t ChunkSize = std::size_t{1} << 20;

  explicit TChunkWriter(TAtomicFile* file) : File(file) { Buffer.resize(ChunkSize); }

  // Room for n more bytes at the end of the text.
  char* Room(std::size_t n) {
    if (Length + n > Buffer.size()) {
      if (File) Flush();
      if (Length + n > Buffer.size()) Buffer.resize(std::max(Buffer.size() * 2, Length + n + 4096));
    }
    return Buffer.data() + Length;
  }
  void Advance(char* to) { Length = static_cast<std::size_t>(to - Buffer.data()); }
  void Line(std::size_t value) {
    char* p = Room(24);
    p = std::to_chars(p, p + 22, value).ptr;
    *p++ = '\r';
    *p++ = '\n';
    Advance(p);
  }
  void EmptyLine() {
    char* p = Room(2);
    *p++ = '\r';
    *p++ = '\n';
    Advance(p);
  }
  void Flush() {
    File->Write(Buffer.data(), Length);
    Length = 0;
  }
  std::string Take() {
    Buffer.resize(Length);
    return std::move(Buffer);
  }

private:
  std::string Buffer;
  std::size_t Length = 0;
  TAtomicFile* File;
};

// The layout of model/BodyFile.cpp's writer, from the arrays. Returns false
// when stop was set before the end.
bool WriteArrays(const TBodySnapshot& s, TChunkWriter& out, const std::atomic<bool>* stop) {
  auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
  const int d = s.Dim;
  out.Line(static_cast<std::size_t>(d));
  for (int k = d; k >= 1; --k) {
    if (stopped()) return false;
    out.EmptyLine();
    const std::size_t count = s.Count(k);
    out.Line(count);
    const std::size_t perReference = 1 + DecimalDigits(s.Count(k - 1));
    const std::vector<uint32_t>& offsets = s.Incidence.Offsets[k];
    const std::vector<uint32_t>& bounds = s.Incidence.Bounds[k];
    for (std::size_t e = 0; e < count; ++e) {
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
  out.EmptyLine();
  out.Line(s.VertexCount);
  const double* x = s.Coords.data();
  for (std::size_t v = 0; v < s.VertexCount; ++v) {
    if ((v & 0xFFFF) == 0 && stopped()) return false;
    char* p = out.Room(static_cast<std::size_t>(d) * (RealFieldWidth + 1) + 2);
    for (int i = 0; i < d; ++i) {
      *p++ = ' ';
      FormatReal(*x++, p);
      p += RealFieldWidth;
    }
    *p++ = '\r';
    *p++ = '\n';
    out.Advance(p);
  }
  return true;
}

}  // namespace

TBodySnapshot SnapshotOf(const TObj& body) {
  TBodySnapshot snapshot;
  const int d = body.GetDim();
  TBodyIndex index;
  bool usable = d >= 1 && d <= MaxDim && IndexBody(body, index);
  if (usable) {
    snapshot.Coords.resize(index.Vertices.size() * static_cast<std::size_t>(d));
    double* x = snapshot.Coords.data();
    for (const TElement* v : index.Vertices) {
      for (int i = 0; i < d; ++i) {
        const double value = v->Coords->X[i];
        // The writer's own refusal of a coordinate that would not read back.
        if (!std::isfinite(value)) usable = false;
        *x++ = value;
      }
    }
  }
  if (!usable) {
    // A point, or a body that cannot be written: the text itself, or the
    // writer's message. Only numbers change in the body.
    snapshot.Text = const_cast<TObj&>(body).SaveToText();
    snapshot.Dim = d;
    snapshot.Coords.clear();
    return snapshot;
  }
  snapshot.Dim = d;
  snapshot.VertexCount = index.Vertices.size();
  snapshot.Incidence = std::move(index.Incidence);
  return snapshot;
}

std::string SnapshotText(const TBodySnapshot& snapshot) {
  if (!snapshot.Text.empty()) return snapshot.Text;
  TChunkWriter out(nullptr);
  WriteArrays(snapshot, out, nullptr);
  return out.Take();
}

bool SaveSnapshot(const TBodySnapshot& snapshot, const std::string& fileName, const std::atomic<bool>* stop) {
  TAtomicFile file(fileName);
  if (!snapshot.Text.empty()) {
    file.Write(snapshot.Text);
  } else {
    TChunkWriter out(&file);
    if (!WriteArrays(snapshot, out, stop)) return false;
    out.Flush();
  }
  if (stop && stop->load()) return false;
  file.Commit();
  return true;
}
