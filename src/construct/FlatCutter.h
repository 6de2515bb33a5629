#pragma once

// The cut of construct/Section.cpp on bodies in index or flat form, shared by
// the flat cut (construct/FlatSection.cpp) and the live cut (construct/
// LiveCut.cpp) and included by those two files only: its parts are file-local
// in each (an unnamed namespace), as they were when both cuts shared a file,
// so that the compiler treats them alike.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "construct/FlatSection.h"
#include "construct/SectionRule.h"
#include "model/Body.h"
#include "model/FlatBody.h"
#include "model/Marks.h"

namespace {

using namespace section_rule;

// Each element's state in a cut is one word: its mark in the low bits, and
// when it gave the section an element (its twin), that element's index above
// them, so that one load brings both. Besides the bits of the rule, the mark
// records whether the element has a twin (written by every cut for the
// elements that lie in the hyperplane or cross it, and read only for those)
// and whether any of its boundary elements lies in the hyperplane.
constexpr uint32_t HasTwin = 16;
constexpr uint32_t SomeIn = 32;
constexpr uint32_t RuleBits = SomeBelow | SomeAbove | SomeOn | SomeOff;
constexpr uint32_t MarkBits = RuleBits | HasTwin | SomeIn;
constexpr int TwinShift = 6;

uint8_t Rule(uint32_t state) { return static_cast<uint8_t>(state & RuleBits); }
uint32_t TwinOf(uint32_t state) { return state >> TwinShift; }

// Whether an element with these rule bits can give the section anything: the
// others give nothing, and no element above reads their twins.
bool IsLive(uint8_t rule) { return LiesIn(rule) || Crosses(rule); }

// The vertices of a body in index form, read through their elements.
struct TObjVertices {
  const std::vector<TElement*>& Vertices;
  const double* X(std::size_t v) const { return Vertices[v]->Coords->X; }
  int Count(std::size_t v) const { return Vertices[v]->Coords->Count; }
  const std::array<uint8_t, 4>& Color(std::size_t v) const { return Vertices[v]->Color; }
  TElement* Saved(std::size_t v) const { return Vertices[v]->Saved; }
  void Prefetch(std::size_t v) const {
    __builtin_prefetch(Vertices[v]);
    __builtin_prefetch(Vertices[v]->Coords.get());
  }
};

// The vertices of a body in flat form.
struct TFlatVertices {
  const TFlatBody& Body;
  const double* X(std::size_t v) const { return Body.Coords.data() + v * static_cast<std::size_t>(Body.Dim); }
  int Count(std::size_t) const { return Body.Dim; }
  const std::array<uint8_t, 4>& Color(std::size_t v) const { return Body.Colors[v]; }
  TElement* Saved(std::size_t v) const { return Body.Saved[v]; }
  void Prefetch(std::size_t v) const { __builtin_prefetch(X(v)); }
};

// The rule of construct/Section.cpp on arrays. That cut appends to the
// section's lists as it goes, so list j holds the copies of the source's
// j-elements lying in the hyperplane, in source order, then the sections of
// its crossing (j + 1)-elements, in source order (list 0: the vertices on the
// hyperplane, then the crossing points of the edges). Emitting the elements
// that meet the hyperplane dimension by dimension, each in source order,
// appends to every list in that same order.
template <class TVertices>
class TFlatCutter {
public:
  TFlatCutter(const TVertices& vertices, std::size_t vertexCount, const TIncidence& incidence, int dim,
              const double* position, TFlatBody& section, TCutScratch& scratch)
      : Vertices(vertices), VertexCount(vertexCount), Source(incidence), D(dim), K(dim - 1), Position(position),
        Out(section), Scratch(scratch) {}

  // The in-plane pieces of one dimension's crossing cells from cut to cut
  // (TLiveCut): each store holds, in cell order, per cell with a vertex on
  // the hyperplane, the cell's index, the number of its pieces and their
  // indices in the body (each of dimension k - 2). Old is read from At on.
  // Touched has a bit set for each (k - 1)-element that was marked again since
  // (for a mark of its own or of its boundary that changed): the pieces of a
  // cell above one may have changed.
  struct TPieceCache {
    const std::vector<uint32_t>* Old;
    std::vector<uint32_t>* Next;
    const uint64_t* Touched;
    std::size_t At = 0;
  };
  TPieceCache* Cache = nullptr;  // When set, EmitCell finds the in-plane pieces through it.

  // Marks every element and emits those that meet the hyperplane, one pass
  // per dimension.
  void CutAll() {
    Begin();
    const double tolerance = Tolerance();
    std::vector<uint32_t>& vertexStates = Scratch.States[0];
    for (std::size_t v = 0; v < VertexCount; ++v) {
      vertexStates[v] = VertexMarkOf(v, tolerance);
      if (vertexStates[v] == SomeOn) Emit(0, v);
    }
    for (int k = 1; k <= D; ++k) {
      std::vector<uint32_t>& states = Scratch.States[k];
      const std::size_t count = Source.Count(k);
      for (std::size_t e = 0; e < count; ++e) {
        states[e] = MarkOf(k, e);
        if (IsLive(Rule(states[e]))) Emit(k, e);
      }
    }
  }

  // Clears the section and sizes the scratch arrays to the body.
  void Begin() {
    Out.Clear();
    Out.Dim = K;
    for (int k = 1; k <= K; ++k) Out.Incidence.Offsets[k].push_back(0);
    for (int k = 0; k <= D; ++k) Scratch.States[k].resize(k == 0 ? VertexCount : Source.Count(k));
  }

  // The tolerance of the vertex marks; with values, also each vertex's value
  // on the cut axis as VertexMarkOf takes it (so that the vertices are read
  // once).
  double Tolerance(std::vector<double>* values = nullptr) const {
    constexpr std::size_t Ahead = 8;
    if (values) values->resize(VertexCount);
    double s = 1;
    for (std::size_t v = 0; v < VertexCount; ++v) {
      if (v + Ahead < VertexCount) Vertices.Prefetch(v + Ahead);
      const double* x = Vertices.X(v);
      if (values) (*values)[v] = Position[K] + x[K];
      const int count = std::min(Vertices.Count(v), MaxDim);
      for (int i = 0; i < count; ++i) Widen(s, x[i]);
    }
    for (int i = 0; i < D; ++i) Widen(s, Position[i]);
    return RelativeTolerance * s;
  }

  uint8_t VertexMarkOf(std::size_t v, double tolerance) const {
    return VertexMark(Position[K] + Vertices.X(v)[K], tolerance);
  }

  // The mark (rule bits and SomeIn) of element e of dimension k >= 1, from
  // the states of its boundary. An edge takes its rule bits from its first
  // two ends, and one with fewer ends, like a cell without a boundary, is not
  // known.
  uint32_t MarkOf(int k, std::size_t e) const {
    const uint32_t* bounds = Source.Bounds[k].data();
    const uint32_t* lower = Scratch.States[k - 1].data();
    const uint32_t begin = Source.Offsets[k][e];
    const uint32_t end = Source.Offsets[k][e + 1];
    uint32_t mark = 0;
    bool in = false;
    for (uint32_t j = begin; j < end; ++j) {
      const uint32_t b = lower[bounds[j]];
      mark |= b;
      in |= (b & (SomeOn | SomeOff)) == SomeOn;
    }
    if (k == 1) mark = end - begin < 2 ? SomeOff : lower[bounds[begin]] | lower[bounds[begin + 1]];
    if (begin == end) mark = SomeOff;
    return (mark & RuleBits) | (in ? SomeIn : 0);
  }

  // Gives the section the element for element e of dimension k, whose rule
  // bits are final and live, as are those of everything below, and whose
  // boundary elements have been emitted.
  void Emit(int k, std::size_t e) {
    uint32_t& state = Scratch.States[k][e];
    state &= RuleBits | SomeIn;
    if (k == 0) {
      const double* x = Vertices.X(e);
      state |= HasTwin | static_cast<uint32_t>(Out.VertexCount()) << TwinShift;
      AppendVertex(x, Vertices.Color(e), MarkInHyperplane, Vertices.Saved(e));
    } else if (k == 1) {
      EmitEdge(e, state);
    } else {
      EmitCell(k, e, state);
    }
  }

  // Emits the elements of dimension k listed in order, as Emit does. The
  // live elements lie scattered through the body's arrays, and each one's
  // records are a few dependent loads away (its offsets, its boundary, their
  // states, or a vertex's element and coordinates); each stage is fetched a
  // few elements ahead of the one that reads it, so that the misses overlap.
  void EmitAll(int k, const std::vector<uint32_t>& order) {
    constexpr std::size_t Ahead = 8;
    const std::size_t n = order.size();
    const uint32_t* offsets = k >= 1 ? Source.Offsets[k].data() : nullptr;
    const uint32_t* bounds = k >= 1 ? Source.Bounds[k].data() : nullptr;
    const uint32_t* lower = k >= 1 ? Scratch.States[k - 1].data() : nullptr;
    for (std::size_t i = 0; i < n; ++i) {
      if (k == 0) {
        if (i + Ahead < n) Vertices.Prefetch(order[i + Ahead]);
      } else {
        if (i + 3 * Ahead < n) __builtin_prefetch(offsets + order[i + 3 * Ahead]);
        if (i + 2 * Ahead < n) __builtin_prefetch(bounds + offsets[order[i + 2 * Ahead]]);
        if (i + Ahead < n) {
          const uint32_t e = order[i + Ahead];
          for (uint32_t j = offsets[e]; j < offsets[e + 1]; ++j) __builtin_prefetch(lower + bounds[j]);
        }
      }
      Emit(k, order[i]);
    }
  }

  // Writes again the section vertices that the last emission gave, for a
  // cut whose marks all stayed as they were (so that the section's elements
  // and their order stay too): origins lists, per vertex of the section, the
  // body's vertex that it copies, or the edge (with EdgeOrigin set) whose
  // crossing point it is. Coordinates, colours and Saved links are taken
  // afresh, as Emit takes them.
  static constexpr uint32_t EdgeOrigin = uint32_t{1} << 31;
  void RewriteVertices(const std::vector<uint32_t>& origins) {
    constexpr std::size_t Ahead = 8;
    const std::size_t n = origins.size();
    const auto k = static_cast<std::size_t>(K);
    for (std::size_t i = 0; i < n; ++i) {
      if (i + Ahead < n && !(origins[i + Ahead] & EdgeOrigin)) Vertices.Prefetch(origins[i + Ahead]);
      const uint32_t origin = origins[i];
      double* to = Out.Coords.data() + i * k;
      if (!(origin & EdgeOrigin)) {
        const double* x = Vertices.X(origin);
        for (std::size_t a = 0; a < k; ++a) to[a] = x[a];
        Out.Colors[i] = Vertices.Color(origin);
        Out.Saved[i] = Vertices.Saved(origin);
        continue;
      }
      const uint32_t first = Source.Offsets[1][origin & ~EdgeOrigin];
      const uint32_t p = Source.Bounds[1][first];
      const uint32_t q = Source.Bounds[1][first + 1];
      const double* x = Vertices.X(p);
      const double* y = Vertices.X(q);
      double point[MaxDim];
      CrossingPoint(x, y, Position[K] + x[K], Position[K] + y[K], K, point);
      for (std::size_t a = 0; a < k; ++a) to[a] = point[a];
      Out.Colors[i] = Vertices.Color(p);
    }
    Out.Screen.clear();
  }

private:
  void AppendVertex(const double* x, const std::array<uint8_t, 4>& color, uint8_t mark, TElement* saved) {
    // Element by element: a few values at a time, for which a call to copy
    // memory costs more than the copy.
    for (int i = 0; i < K; ++i) Out.Coords.push_back(x[i]);
    Out.Colors.push_back(color);
    Out.Marks.push_back(mark);
    Out.Saved.push_back(saved);
  }

  void EmitEdge(std::size_t e, uint32_t& state) {
    const uint32_t first = Source.Offsets[1][e];
    const uint32_t p = Source.Bounds[1][first];
    const uint32_t q = Source.Bounds[1][first + 1];
    if (LiesIn(Rule(state))) {
      // Both ends lie on the hyperplane and have their copies.
      if (K < 1) return;
      const std::vector<uint32_t>& vertices = Scratch.States[0];
      const uint32_t ends[2] = {TwinOf(vertices[p]), TwinOf(vertices[q])};
      state |= HasTwin | Append(1, ends, ends + 2) << TwinShift;
    } else {
      const double* x = Vertices.X(p);
      const double* y = Vertices.X(q);
      double point[MaxDim];
      CrossingPoint(x, y, Position[K] + x[K], Position[K] + y[K], K, point);
      state |= HasTwin | static_cast<uint32_t>(Out.VertexCount()) << TwinShift;
      AppendVertex(point, Vertices.Color(p), MarkNone, nullptr);
    }
  }

  // A cell of dimension k >= 2. The pieces of a crossing cell all have
  // dimension k - 2 here (every boundary entry lies in the list below), so
  // the cell gives an element of dimension k - 1 when there are at least k.
  void EmitCell(int k, std::size_t c, uint32_t& state) {
    const uint32_t* bounds = Source.Bounds[k].data();
    const uint32_t begin = Source.Offsets[k][c];
    const uint32_t end = Source.Offsets[k][c + 1];
    const uint32_t* lower = Scratch.States[k - 1].data();
    std::vector<uint32_t>& pieces = Scratch.Pieces;
    pieces.clear();
    if (LiesIn(Rule(state))) {
      // Every boundary element lies in the hyperplane too, and has its copy;
      // a cell as high as the body cut has no list to go into.
      if (k > K) return;
      std::vector<uint32_t>& list = Out.Incidence.Bounds[k];
      std::vector<uint32_t>& offsets = Out.Incidence.Offsets[k];
      for (uint32_t j = begin; j < end; ++j) list.push_back(TwinOf(lower[bounds[j]]));
      offsets.push_back(static_cast<uint32_t>(list.size()));
      state |= HasTwin | static_cast<uint32_t>(offsets.size() - 2) << TwinShift;
      return;
    }
    for (uint32_t j = begin; j < end; ++j) {
      const uint32_t b = lower[bounds[j]];
      if ((b & HasTwin) && Crosses(Rule(b))) pieces.push_back(TwinOf(b));
    }
    if (state & SomeOn) {
      if (Cache)
        AddCachedPiecesInThePlane(k, c, begin, end);
      else
        AddPiecesInThePlane(k, begin, end, nullptr);
    }
    if (pieces.size() >= static_cast<std::size_t>(k))
      state |= HasTwin | Append(k - 1, pieces.data(), pieces.data() + pieces.size()) << TwinShift;
  }

  // The copies of the elements lying in the hyperplane among the boundary
  // elements of the boundary elements begin .. end of a k-cell, each once, in
  // the order first met. Only boundary elements with a vertex on the
  // hyperplane are looked into, and of those only the ones that have a
  // boundary element lying in it. A piece met again is found among those of
  // this cell while they are few; beyond that each is flagged by its index in
  // the section's list k - 2 while the cell is cut, and the flags are taken
  // off again.
  void AddPiecesInThePlane(int k, uint32_t begin, uint32_t end, std::vector<uint32_t>* sources) {
    const uint32_t* bounds = Source.Bounds[k].data();
    const uint32_t* lower = Scratch.States[k - 1].data();
    const uint32_t* lowerOffsets = Source.Offsets[k - 1].data();
    const uint32_t* lowerBounds = Source.Bounds[k - 1].data();
    const uint32_t* lowest = Scratch.States[k - 2].data();
    std::vector<uint32_t>& pieces = Scratch.Pieces;
    std::vector<uint8_t>& flags = Scratch.Flags;
    const std::size_t first = pieces.size();
    bool flagged = false;
    // The boundary elements looked into are taken a few at a time, and the
    // records of each few (offsets, boundaries, their states) fetched stage
    // by stage before they are read, so that the misses of one stage overlap.
    constexpr std::size_t Batch = 16;
    uint32_t batch[Batch];
    for (uint32_t j = begin; j < end;) {
      std::size_t n = 0;
      for (; j < end && n < Batch; ++j)
        if ((lower[bounds[j]] & (SomeOn | SomeIn)) == (SomeOn | SomeIn)) batch[n++] = bounds[j];
      for (std::size_t m = 0; m < n; ++m) __builtin_prefetch(lowerOffsets + batch[m]);
      for (std::size_t m = 0; m < n; ++m) __builtin_prefetch(lowerBounds + lowerOffsets[batch[m]]);
      for (std::size_t m = 0; m < n; ++m)
        for (uint32_t i = lowerOffsets[batch[m]]; i < lowerOffsets[batch[m] + 1]; ++i)
          __builtin_prefetch(lowest + lowerBounds[i]);
      for (std::size_t m = 0; m < n; ++m) AddPiecesOf(k, batch[m], first, flagged, sources);
    }
    if (flagged)
      for (std::size_t p = first; p < pieces.size(); ++p) flags[pieces[p]] = 0;
  }

  // The pieces of AddPiecesInThePlane that boundary element b of a k-cell
  // gives.
  void AddPiecesOf(int k, uint32_t b, std::size_t first, bool& flagged, std::vector<uint32_t>* sources) {
    constexpr std::size_t FewPieces = 16;
    const uint32_t* lowerOffsets = Source.Offsets[k - 1].data();
    const uint32_t* lowerBounds = Source.Bounds[k - 1].data();
    const uint32_t* lowest = Scratch.States[k - 2].data();
    std::vector<uint32_t>& pieces = Scratch.Pieces;
    std::vector<uint8_t>& flags = Scratch.Flags;
    for (uint32_t i = lowerOffsets[b]; i < lowerOffsets[b + 1]; ++i) {
      const uint32_t g = lowest[lowerBounds[i]];
      if (!(g & HasTwin) || !LiesIn(Rule(g))) continue;
      const uint32_t twin = TwinOf(g);
      if (!flagged && pieces.size() - first >= FewPieces) {
        if (flags.size() < Out.Count(k - 2)) flags.resize(Out.Count(k - 2), 0);
        for (std::size_t p = first; p < pieces.size(); ++p) flags[pieces[p]] = 1;
        flagged = true;
      }
      if (flagged) {
        if (flags[twin]) continue;
        flags[twin] = 1;
      } else if (std::find(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end(), twin) !=
                 pieces.end()) {
        continue;
      }
      pieces.push_back(twin);
      if (sources) sources->push_back(lowerBounds[i]);
    }
  }

  // AddPiecesInThePlane through the cache: the pieces that the last cut
  // found for cell c, while its boundary elements and theirs kept their
  // marks, and otherwise found afresh. Either way they go into the cache's
  // next store.
  void AddCachedPiecesInThePlane(int k, std::size_t c, uint32_t begin, uint32_t end) {
    const std::vector<uint32_t>& old = *Cache->Old;
    std::vector<uint32_t>& next = *Cache->Next;
    std::size_t& at = Cache->At;
    while (at < old.size() && old[at] < c) at += 2 + old[at + 1];
    next.push_back(static_cast<uint32_t>(c));
    next.push_back(0);
    const std::size_t head = next.size();
    bool kept = at < old.size() && old[at] == c;
    const uint32_t* bounds = Source.Bounds[k].data();
    for (uint32_t j = begin; kept && j < end; ++j) kept = !(Cache->Touched[bounds[j] / 64] >> (bounds[j] % 64) & 1);
    if (kept) {
      const uint32_t* lowest = Scratch.States[k - 2].data();
      const uint32_t* first = old.data() + at + 2;
      const uint32_t* last = first + old[at + 1];
      for (const uint32_t* g = first; g != last; ++g) {
        next.push_back(*g);
        Scratch.Pieces.push_back(TwinOf(lowest[*g]));
      }
    } else {
      AddPiecesInThePlane(k, begin, end, &next);
    }
    next[head - 1] = static_cast<uint32_t>(next.size() - head);
  }

  // Appends an element of dimension k (1 .. K) bounded by the given elements
  // of the section's list k - 1; returns its index.
  uint32_t Append(int k, const uint32_t* first, const uint32_t* last) {
    assert(k >= 1 && k <= K);
    std::vector<uint32_t>& offsets = Out.Incidence.Offsets[k];
    std::vector<uint32_t>& list = Out.Incidence.Bounds[k];
    for (const uint32_t* p = first; p != last; ++p) list.push_back(*p);
    offsets.push_back(static_cast<uint32_t>(list.size()));
    return static_cast<uint32_t>(offsets.size() - 2);
  }

private:
  const TVertices& Vertices;
  const std::size_t VertexCount;
  const TIncidence& Source;
  const int D;  // The dimension of the body cut.
  const int K;  // The cut axis, and the section's dimension.
  const double* Position;
  TFlatBody& Out;
  TCutScratch& Scratch;
};

}  // namespace
