// Writing OFF files (model/OffFile.h): a plan that numbers the elements and
// checks, step by step, everything that the OFF text cannot hold before any
// of it is written, then the text itself.
#include "model/OffFile.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/AtomicFile.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "model/WriteChecks.h"

namespace {

uint64_t PairKey(uint32_t a, uint32_t b) {
  return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

// What the writer has worked out before it writes anything.
struct TOffPlan {
  bool Surface = false;              // A 3-D surface, written as nOFF 3.
  std::vector<uint32_t> Cycles;      // The 0-based vertex numbers of every face, one face after another.
  std::vector<std::size_t> CycleEnds;
};

// The checks of a plan, each a step; every refusal names the target.
class TOffPlanner {
public:
  TOffPlanner(TObj& body, const TMessage& target) : Body(body), Target(target), D(body.GetDim()) {}

  TOffPlan Plan() {
    if (D < 2 || D > MaxDim) Refuse(Msg::OffBodyDimension(MaxDim, D));
    if (auto fault = NumberElements(Body, D)) Refuse(std::move(*fault));
    if (auto fault = VerticesFault(Body.Lists[0], D)) Refuse(std::move(*fault));
    CheckEdges();
    OrderFaceCycles();
    CheckEdgesBoundFaces();
    for (int r = 3; r <= D; ++r)
      for (const TElement* e : Body.Lists[r]) CheckBounds(e, r);
    CheckTop();
    return std::move(Result);
  }

private:
  [[noreturn]] void Refuse(TMessage why) const { throw TFileError(Msg::CannotSaveAsOff(Target, std::move(why))); }

  // Every boundary entry of e (of dimension k) refers to the list below.
  void CheckBounds(const TElement* e, int k) const {
    if (!BoundsInList(*e, Body.Lists[k - 1])) Refuse(BoundsFault(*e, k, Body.Lists[k - 1]));
  }

  // Edges are written only as the sides of faces, so each must join two
  // distinct vertices, no two the same pair (they would read back as one),
  // and each must bound a face (CheckEdgesBoundFaces).
  void CheckEdges() const {
    const TElementList& edges = Body.Lists[1];
    std::unordered_map<uint64_t, int32_t> edgeOf;
    edgeOf.reserve(edges.size());
    for (const TElement* e : edges) {
      CheckBounds(e, 1);
      if (e->Bounds.size() != 2 || e->Bounds[0] == e->Bounds[1])
        Refuse(Msg::OffEdgeNotTwoVertices(static_cast<std::size_t>(e->Number)));
      const auto key = PairKey(static_cast<uint32_t>(e->Bounds[0]->Number), static_cast<uint32_t>(e->Bounds[1]->Number));
      const auto [it, inserted] = edgeOf.try_emplace(key, e->Number);
      if (!inserted)
        Refuse(Msg::OffEdgeRepeated(static_cast<std::size_t>(e->Number), static_cast<std::size_t>(it->second)));
    }
  }

  // Each face's edges must form one simple cycle, which gives its vertices in
  // cycle order. Per vertex, the two edges of the current face that meet
  // there; stamped with the face's number so that the arrays serve every
  // face without clearing.
  void OrderFaceCycles() {
    const TElementList& vertices = Body.Lists[0];
    const TElementList& edges = Body.Lists[1];
    std::vector<int32_t> vertexStamp(vertices.size(), 0), edgeStamp(edges.size(), 0);
    std::vector<const TElement*> firstEdge(vertices.size()), secondEdge(vertices.size());
    EdgeUsed.assign(edges.size(), false);
    for (const TElement* f : Body.Lists[2]) {
      CheckBounds(f, 2);
      const std::size_t k = f->Bounds.size();
      auto notACycle = [&] { Refuse(Msg::OffFaceNotCycle(static_cast<std::size_t>(f->Number))); };
      if (k < 3) notACycle();
      for (const TElement* e : f->Bounds) {
        int32_t& stamp = edgeStamp[static_cast<std::size_t>(e->Number - 1)];
        if (stamp == f->Number) notACycle();
        stamp = f->Number;
        EdgeUsed[static_cast<std::size_t>(e->Number - 1)] = true;
        for (const TElement* v : e->Bounds) {
          const auto i = static_cast<std::size_t>(v->Number - 1);
          if (vertexStamp[i] != f->Number) {
            vertexStamp[i] = f->Number;
            firstEdge[i] = e;
            secondEdge[i] = nullptr;
          } else if (!secondEdge[i]) {
            secondEdge[i] = e;
          } else {
            notACycle();
          }
        }
      }
      // Walk along the first edge, from the vertex it shares with the last one
      // when the edges are listed in cycle order (as the reader lists them, so
      // that a face reads and writes back the same), else from its first vertex.
      // A walk that closes before it has passed every edge found one of several
      // cycles.
      const TElement* edge = f->Bounds[0];
      const TElement* last = f->Bounds[k - 1];
      const TElement* start =
          edge->Bounds[0] == last->Bounds[0] || edge->Bounds[0] == last->Bounds[1] ? edge->Bounds[0] : edge->Bounds[1];
      if (start != last->Bounds[0] && start != last->Bounds[1]) start = edge->Bounds[0];
      const TElement* vertex = start;
      for (std::size_t step = 0; step < k; ++step) {
        const auto i = static_cast<std::size_t>(vertex->Number - 1);
        if (!secondEdge[i]) notACycle();  // The path ends here.
        Result.Cycles.push_back(static_cast<uint32_t>(vertex->Number - 1));
        vertex = edge->Bounds[0] == vertex ? edge->Bounds[1] : edge->Bounds[0];
        if (vertex == start) {
          if (step + 1 != k) notACycle();
          break;
        }
        const auto j = static_cast<std::size_t>(vertex->Number - 1);
        edge = firstEdge[j] == edge ? secondEdge[j] : firstEdge[j];
      }
      if (vertex != start) notACycle();
      Result.CycleEnds.push_back(Result.Cycles.size());
    }
  }

  void CheckEdgesBoundFaces() const {
    for (const TElement* e : Body.Lists[1])
      if (!EdgeUsed[static_cast<std::size_t>(e->Number - 1)])
        Refuse(Msg::OffEdgeBoundsNoFace(static_cast<std::size_t>(e->Number)));
  }

  // Above the faces, an OFF file of d >= 3 dimensions implies one element of
  // dimension d bounded by every (d-1)-element.
  void CheckTop() {
    if (D < 3) return;
    const TElementList& top = Body.Lists[D];
    const TElementList& sides = Body.Lists[D - 1];
    if (top.size() > 1) Refuse(Msg::OffSeveralTops(D, top.size()));
    if (top.empty()) {
      if (D == 3 && !sides.empty()) {
        Result.Surface = true;
      } else if (!sides.empty()) {
        Refuse(Msg::OffNoTop(D));
      }
      return;
    }
    const TElement* whole = top.front();
    std::vector<bool> seen(sides.size(), false);
    bool every = whole->Bounds.size() == sides.size() && !sides.empty();
    for (const TElement* b : whole->Bounds) {
      const auto i = static_cast<std::size_t>(b->Number - 1);
      every = every && !seen[i];
      seen[i] = true;
    }
    if (!every) Refuse(Msg::OffTopNotBoundedByAll(D));
  }

  TObj& Body;
  const TMessage Target;
  const int D;
  TOffPlan Result;
  std::vector<bool> EdgeUsed;  // Per edge, whether a face passes it.
};

// The output: a buffer that is either gathered whole or written out to a file
// whenever it has grown large, so that a large body needs no copy of its text.
class TOffWriter {
public:
  TOffWriter() = default;
  explicit TOffWriter(TAtomicFile& file) : File(&file) {}

  void Text(std::string_view s) { Buffer.append(s); }
  void Char(char c) { Buffer.push_back(c); }
  void Integer(int64_t value) {
    char digits[24];
    Buffer.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  void Real(double value) {
    char digits[32];
    Buffer.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  void EndLine() {
    Buffer.push_back('\n');
    if (File && Buffer.size() >= ChunkSize) Flush();
  }
  void Flush() {
    File->Write(Buffer);
    Buffer.clear();
  }
  std::string Take() { return std::move(Buffer); }

private:
  static constexpr std::size_t ChunkSize = std::size_t{1} << 20;
  std::string Buffer;
  TAtomicFile* File = nullptr;
};

void WriteOff(const TObj& body, const TOffPlan& plan, TOffWriter& out) {
  const int d = body.GetDim();
  // The counts of the lists written: vertices, faces, edges, 3- to (d-1)-elements.
  int listed = d == 2 ? 2 : d;
  if (plan.Surface) {
    out.Text("nOFF\n3");
    listed = 3;
  } else if (d == 3) {
    out.Text("OFF");
  } else {
    out.Integer(d);
    out.Text("OFF");
  }
  out.EndLine();
  for (int i = 0; i < listed; ++i) {
    if (i > 0) out.Char(' ');
    const int k = i == 1 ? 2 : i == 2 ? 1 : i;
    out.Integer(static_cast<int64_t>(body.Lists[k].size()));
  }
  out.EndLine();

  out.EndLine();
  for (const TElement* v : body.Lists[0]) {
    for (int i = 0; i < d; ++i) {
      if (i > 0) out.Char(' ');
      out.Real(v->Coords->X[i]);
    }
    out.EndLine();
  }

  out.EndLine();
  std::size_t start = 0;
  for (std::size_t end : plan.CycleEnds) {
    out.Integer(static_cast<int64_t>(end - start));
    for (std::size_t j = start; j < end; ++j) {
      out.Char(' ');
      out.Integer(plan.Cycles[j]);
    }
    out.EndLine();
    start = end;
  }

  for (int r = 3; r < listed; ++r) {
    out.EndLine();
    for (const TElement* e : body.Lists[r]) {
      out.Integer(static_cast<int64_t>(e->Bounds.size()));
      for (const TElement* b : e->Bounds) {
        out.Char(' ');
        out.Integer(b->Number - 1);
      }
      out.EndLine();
    }
  }
}

}  // namespace

std::string SaveOffToText(TObj& body) {
  const TOffPlan plan = TOffPlanner(body, TMessageId::TargetBody).Plan();
  TOffWriter out;
  WriteOff(body, plan, out);
  return out.Take();
}

void SaveOffFile(TObj& body, const std::string& fileName) {
  // A body that cannot be written is refused before any file is touched.
  const TOffPlan plan = TOffPlanner(body, Msg::TargetFile(fileName)).Plan();
  TAtomicFile file(fileName);
  TOffWriter out(file);
  WriteOff(body, plan, out);
  out.Flush();
  file.Commit();
}
