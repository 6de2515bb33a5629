/*
 * Cuts a body repeatedly into a flat section, keeping between cuts an index of the body, coface
 * lists and per-element marks. Cut calls Prepare, which indexes the body when nothing matches it.
 * CutPrepared then either only moves the section's vertices, marks every element once, or re-marks
 * just the cofaces reached from vertices that changed sides. Finally it emits each dimension's
 * live elements in order. State runs Empty, Indexed, Marked; Refused holds until Forget. Left
 * snapshots the section so that a later cut can tell it was not altered meanwhile.
 */
#include "construct/LiveCut.h"

#include <algorithm>
#include <bit>

#include "construct/FlatCutter.h"

namespace {

// Bit i lives in word i / 64 at position i % 64; i = 70 is bit 6 of word 1.
void SetBit(std::vector<uint64_t>& bits, std::size_t i, bool value) {
  const uint64_t bit = uint64_t{1} << (i % 64);
  if (value)
    bits[i / 64] |= bit;
  else
    bits[i / 64] &= ~bit;
}

// Counts capacity, not size, so reserved but unused memory is included.
template <class T>
std::size_t BytesOf(const std::vector<T>& v) {
  return v.capacity() * sizeof(T);
}

}  // namespace

// A refused body stays refused until Forget. A different body drops the cached marks, and a fresh
// Index may itself refuse.
bool TLiveCut::Prepare(const TObj& body) {
  if (State == TState::Refused) return false;
  if (State != TState::Empty && !BodyIndex.Matches(body)) State = TState::Empty;
  if (State == TState::Empty) Index(body);
  return State != TState::Refused;
}

// Returns false without touching the section when the body is refused; errors from the cut pass
// through after the marks are reset.
bool TLiveCut::Cut(const TObj& body, TFlatBody& section) {
  if (!Prepare(body)) return false;
  try {
    CutPrepared(body, section);
  } catch (...) {
    // The marks may be half updated (out of memory): start afresh next time.
    State = TState::Empty;
    Left = {};
    throw;
  }
  // Recorded so that the next cut can check the section is still exactly what this one produced.
  Left = Seen(section);
  return true;
}

// Records addresses and sizes, not contents: a reallocation, a resize or a change of dimension all
// change the snapshot.
TLiveCut::TLeft TLiveCut::Seen(const TFlatBody& section) {
  TLeft left;
  left.Section = &section;
  left.Coords = section.Coords.data();
  left.CoordCount = section.Coords.size();
  left.Dim = section.Dim;
  for (int k = 0; k <= MaxDim; ++k) {
    left.Counts[k] = section.Count(k);
    left.Bounds[k] = section.Incidence.Bounds[k].size();
    left.Offsets[k] = section.Incidence.Offsets[k].data();
  }
  return left;
}

// Equal only for the same section object with the same buffers and counts at every dimension.
bool TLiveCut::Same(const TLeft& a, const TLeft& b) {
  return a.Section == b.Section && a.Coords == b.Coords && a.CoordCount == b.CoordCount && a.Dim == b.Dim &&
         a.Counts == b.Counts && a.Bounds == b.Bounds && a.Offsets == b.Offsets;
}

void TLiveCut::CutPrepared(const TObj& body, TFlatBody& section) {
  const int d = BodyIndex.Dim;
  const TObjVertices vertices{BodyIndex.Vertices};
  const std::size_t vertexCount = BodyIndex.Vertices.size();
  TFlatCutter<TObjVertices> cutter(vertices, vertexCount, BodyIndex.Incidence, d, body.Position, section, Scratch);
  // Tolerance gets Values, whose per-vertex entries every mark below is computed from.
  const double tolerance = cutter.Tolerance(&Values);
  // A section left as the last cut left it whose marks all stay (a turn in
  // a plane off the cut axis, a shift along another axis) keeps its elements
  // and their order: only its vertices move.
  const bool untouched = State == TState::Marked && Same(Left, Seen(section)) &&
                         VertexOrigins.size() == section.VertexCount();
  // The fast path needs every vertex's new mark to equal the rule bits stored last time; one
  // difference falls through to re-marking.
  if (untouched) {
    bool kept = true;
    for (std::size_t v = 0; v < vertexCount && kept; ++v)
      kept = VertexMark(Values[v], tolerance) == Rule(Scratch.States[0][v]);
    if (kept) {
      // VertexOrigins holds, in section order, a vertex index or an edge index tagged with
      // EdgeOrigin, so the vertices are recomputed in place.
      cutter.RewriteVertices(VertexOrigins);
      return;
    }
  }
  cutter.Begin();
  if (State == TState::Indexed) {
    // Everything is marked once.
    for (int k = 0; k <= d; ++k) {
      // One bit per element; 130 elements need (130 + 63) / 64 = 3 words.
      Live[k].assign((BodyIndex.Counts[k] + 63) / 64, 0);
      Touched[k].assign(Live[k].size(), 0);
      Pieces[k].clear();
    }
    for (std::size_t v = 0; v < vertexCount; ++v) {
      const uint8_t mark = VertexMark(Values[v], tolerance);
      Scratch.States[0][v] = mark;
      // A vertex is live only with the mark SomeOn.
      SetBit(Live[0], v, mark == SomeOn);
    }
    // Dimensions rise so that each element's boundary marks are already stored when MarkOf reads
    // them.
    for (int k = 1; k <= d; ++k)
      for (std::size_t e = 0; e < BodyIndex.Counts[k]; ++e) {
        const uint32_t mark = cutter.MarkOf(k, e);
        Scratch.States[k][e] = mark;
        SetBit(Live[k], e, IsLive(Rule(mark)));
      }
    State = TState::Marked;
  } else {
    // A mark can change only above a vertex that changed sides, and only
    // where a mark of its boundary changed.
    std::vector<uint32_t>& changed = Changed[0];
    // Changed[k] lists the elements of dimension k whose mark changed; the vertices seed it.
    changed.clear();
    for (std::size_t v = 0; v < vertexCount; ++v) {
      const uint8_t mark = VertexMark(Values[v], tolerance);
      if (mark == Rule(Scratch.States[0][v])) continue;
      Scratch.States[0][v] = mark;
      SetBit(Live[0], v, mark == SomeOn);
      changed.push_back(static_cast<uint32_t>(v));
    }
    // The elements to mark again lie scattered through the arrays, as do
    // their records; each stage is fetched ahead of the one that reads it, as
    // in EmitAll.
    constexpr std::size_t Ahead = 8;
    // Candidates at dimension k are the cofaces of elements changed at k - 1, each taken once
    // thanks to its Touched bit.
    for (int k = 1; k <= d; ++k) {
      const uint32_t* offsets = CofaceOffsets[k - 1].data();
      const uint32_t* cofaces = CofaceList[k - 1].data();
      const std::vector<uint32_t>& below = Changed[k - 1];
      uint64_t* touched = Touched[k].data();
      Candidates.clear();
      for (std::size_t i = 0; i < below.size(); ++i) {
        // Two stages ahead: the offsets of a later element, then the coface list of a nearer one.
        if (i + 2 * Ahead < below.size()) __builtin_prefetch(offsets + below[i + 2 * Ahead]);
        if (i + Ahead < below.size()) __builtin_prefetch(cofaces + offsets[below[i + Ahead]]);
        const uint32_t b = below[i];
        for (uint32_t j = offsets[b]; j < offsets[b + 1]; ++j) {
          const uint32_t e = cofaces[j];
          uint64_t& word = touched[e / 64];
          const uint64_t bit = uint64_t{1} << (e % 64);
          if (word & bit) continue;
          word |= bit;
          Candidates.push_back(e);
        }
      }
      Changed[k].clear();
      const uint32_t* elementOffsets = BodyIndex.Incidence.Offsets[k].data();
      const uint32_t* elementBounds = BodyIndex.Incidence.Bounds[k].data();
      const uint32_t* lower = Scratch.States[k - 1].data();
      uint32_t* states = Scratch.States[k].data();
      const std::size_t n = Candidates.size();
      for (std::size_t i = 0; i < n; ++i) {
        if (i + 3 * Ahead < n) __builtin_prefetch(elementOffsets + Candidates[i + 3 * Ahead]);
        if (i + 2 * Ahead < n) __builtin_prefetch(elementBounds + elementOffsets[Candidates[i + 2 * Ahead]]);
        if (i + Ahead < n) {
          const uint32_t e = Candidates[i + Ahead];
          __builtin_prefetch(states + e);
          for (uint32_t j = elementOffsets[e]; j < elementOffsets[e + 1]; ++j)
            __builtin_prefetch(lower + elementBounds[j]);
        }
        const uint32_t e = Candidates[i];
        const uint32_t mark = cutter.MarkOf(k, e);
        uint32_t& state = states[e];
        // Compared under RuleBits | SomeIn; an unchanged mark stops the change from spreading
        // further up.
        if (mark == (state & (RuleBits | SomeIn))) continue;
        state = mark;
        SetBit(Live[k], e, IsLive(Rule(mark)));
        Changed[k].push_back(e);
      }
    }
  }
  // Only the live elements can give the section anything. The section's
  // vertices copy the live vertices and cross the crossing edges, in order.
  VertexOrigins.clear();
  // Set bits are read lowest first, and word &= word - 1 clears each in turn; word 1 holding
  // 0b1010 gives elements 65 and 67.
  for (int k = 0; k <= d; ++k) {
    const std::vector<uint64_t>& bits = Live[k];
    std::vector<uint32_t>& order = Candidates;
    order.clear();
    for (std::size_t w = 0; w < bits.size(); ++w)
      for (uint64_t word = bits[w]; word != 0; word &= word - 1)
        order.push_back(static_cast<uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(word))));
    // Vertices and edges emit without a piece cache. Live vertices, then edges not lying in the
    // cut, give the origins in section order.
    if (k < 2) {
      cutter.EmitAll(k, order);
      if (k == 0) VertexOrigins.assign(order.begin(), order.end());
      if (k == 1)
        for (uint32_t e : order)
          if (!LiesIn(Rule(Scratch.States[1][e]))) VertexOrigins.push_back(e | TFlatCutter<TObjVertices>::EdgeOrigin);
      continue;
    }
    NextPieces.clear();
    // The pieces of the last cut are read from Pieces[k] and the new ones gathered in NextPieces,
    // then swapped. Touched[k - 1] still holds this cut's candidates, which is why Touched is
    // cleared only after emission.
    TFlatCutter<TObjVertices>::TPieceCache cache{&Pieces[k], &NextPieces, Touched[k - 1].data()};
    cutter.Cache = &cache;
    cutter.EmitAll(k, order);
    cutter.Cache = nullptr;
    Pieces[k].swap(NextPieces);
  }
  // Cleared so that the next incremental pass starts with no element taken.
  for (int k = 0; k <= d; ++k) std::fill(Touched[k].begin(), Touched[k].end(), 0);
}

// Also lifts a refusal, so the next Prepare indexes afresh.
void TLiveCut::Forget() {
  State = TState::Empty;
  Left = {};
}

void TLiveCut::Index(const TObj& body) {
  ++Generation;
  std::size_t total = 0;
  for (int k = 0; k <= std::clamp(body.GetDim(), 0, MaxDim); ++k) total += body.Lists[k].size();
  // Refused when the body has MaxFlatElements elements or more, or IndexBody fails.
  if (total >= MaxFlatElements || !IndexBody(body, BodyIndex)) {
    State = TState::Refused;
    return;
  }
  const int d = BodyIndex.Dim;
  // Coface lists in offset form: if vertex 2 bounds three edges, offsets[3] - offsets[2] = 3.
  // Candidates serves as the fill cursor.
  for (int k = 0; k < d; ++k) {
    // Counted, summed into offsets, then filled in the order of the elements
    // above, each list through a cursor of its own.
    const std::size_t count = BodyIndex.Counts[k];
    const std::vector<uint32_t>& bounds = BodyIndex.Incidence.Bounds[k + 1];
    const std::vector<uint32_t>& above = BodyIndex.Incidence.Offsets[k + 1];
    std::vector<uint32_t>& offsets = CofaceOffsets[k];
    offsets.assign(count + 1, 0);
    for (uint32_t b : bounds) ++offsets[b + 1];
    for (std::size_t i = 0; i < count; ++i) offsets[i + 1] += offsets[i];
    std::vector<uint32_t>& cursor = Candidates;
    cursor.assign(offsets.begin(), offsets.end() - 1);
    std::vector<uint32_t>& list = CofaceList[k];
    list.resize(bounds.size());
    for (std::size_t e = 0; e + 1 < above.size(); ++e)
      for (uint32_t j = above[e]; j < above[e + 1]; ++j) list[cursor[bounds[j]]++] = static_cast<uint32_t>(e);
  }
  // Nothing lies above dimension d, so its coface lists and the unused ones beyond are emptied.
  for (int k = d; k <= MaxDim; ++k) {
    CofaceOffsets[k].clear();
    CofaceList[k].clear();
  }
  Candidates.clear();
  State = TState::Indexed;
}

// The sum of the capacities of every buffer the object keeps between cuts.
std::size_t TLiveCut::BytesHeld() const {
  std::size_t bytes = BytesOf(BodyIndex.Vertices) + BytesOf(Candidates) + BytesOf(NextPieces) + BytesOf(Values) +
                      BytesOf(VertexOrigins) +
                      BytesOf(Scratch.Pieces) + BytesOf(Scratch.Flags);
  for (int k = 0; k <= MaxDim; ++k)
    bytes += BytesOf(BodyIndex.Incidence.Offsets[k]) + BytesOf(BodyIndex.Incidence.Bounds[k]) +
             BytesOf(CofaceOffsets[k]) + BytesOf(CofaceList[k]) + BytesOf(Scratch.States[k]) + BytesOf(Live[k]) +
             BytesOf(Changed[k]) + BytesOf(Touched[k]) + BytesOf(Pieces[k]);
  return bytes;
}
