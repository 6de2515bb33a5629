#include "construct/FlatSection.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "construct/SectionRule.h"
#include "model/Marks.h"

namespace {

using namespace section_rule;

// Beside the bits of the rule, a mark records whether the element gave the
// section an element (its twin, whose index is then in Twins).
constexpr uint8_t HasTwin = 16;
constexpr uint8_t RuleBits = SomeBelow | SomeAbove | SomeOn | SomeOff;

// The vertices of a body in index form, read through their elements.
struct TObjVertices {
  const std::vector<TElement*>& Vertices;
  const double* X(std::size_t v) const { return Vertices[v]->Coords->X; }
  int Count(std::size_t v) const { return Vertices[v]->Coords->Count; }
  const std::array<uint8_t, 4>& Color(std::size_t v) const { return Vertices[v]->Color; }
  TElement* Saved(std::size_t v) const { return Vertices[v]->Saved; }
};

// The vertices of a body in flat form.
struct TFlatVertices {
  const TFlatBody& Body;
  const double* X(std::size_t v) const { return Body.Coords.data() + v * static_cast<std::size_t>(Body.Dim); }
  int Count(std::size_t) const { return Body.Dim; }
  const std::array<uint8_t, 4>& Color(std::size_t v) const { return Body.Colors[v]; }
  TElement* Saved(std::size_t v) const { return Body.Saved[v]; }
};

// The rule of construct/Section.cpp on arrays. The section's lists come out in
// the order that cut appends to them: list j holds the copies of the source's
// j-elements lying in the hyperplane, in source order, then the sections of
// its crossing (j + 1)-elements, in source order (list 0: the vertices on the
// hyperplane, then the crossing points of the edges). Each pass over a
// dimension appends to the two lists it feeds, so every list is written in
// that order by the passes themselves.
template <class TVertices>
class TFlatCutter {
public:
  TFlatCutter(const TVertices& vertices, std::size_t vertexCount, const TIncidence& incidence, int dim,
              const double* position, TFlatBody& section, TCutScratch& scratch)
      : Vertices(vertices), VertexCount(vertexCount), Source(incidence), D(dim), K(dim - 1), Position(position),
        Out(section), Scratch(scratch) {}

  void Cut() {
    Out.Clear();
    Out.Dim = K;
    for (int k = 1; k <= K; ++k) Out.Incidence.Offsets[k].push_back(0);
    CutVertices();
    CutEdges();
    for (int k = 2; k <= D; ++k) CutCells(k);
  }

private:
  double Tolerance() const {
    double s = 1;
    for (std::size_t v = 0; v < VertexCount; ++v) {
      const double* x = Vertices.X(v);
      const int count = std::min(Vertices.Count(v), MaxDim);
      for (int i = 0; i < count; ++i) Widen(s, x[i]);
    }
    for (int i = 0; i < D; ++i) Widen(s, Position[i]);
    return RelativeTolerance * s;
  }

  void CutVertices() {
    const double tolerance = Tolerance();
    const double shift = Position[K];
    std::vector<uint8_t>& marks = Scratch.Marks[0];
    std::vector<uint32_t>& twins = Scratch.Twins[0];
    marks.resize(VertexCount);
    twins.resize(VertexCount);
    for (std::size_t v = 0; v < VertexCount; ++v) {
      const double* x = Vertices.X(v);
      uint8_t mark = VertexMark(shift + x[K], tolerance);
      if (mark == SomeOn) {
        twins[v] = static_cast<uint32_t>(Out.VertexCount());
        Out.Coords.insert(Out.Coords.end(), x, x + K);
        Out.Colors.push_back(Vertices.Color(v));
        Out.Marks.push_back(MarkInHyperplane);
        Out.Saved.push_back(Vertices.Saved(v));
        mark |= HasTwin;
      }
      marks[v] = mark;
    }
  }

  void CutEdges() {
    const std::vector<uint32_t>& offsets = Source.Offsets[1];
    const std::vector<uint32_t>& bounds = Source.Bounds[1];
    const std::size_t count = Source.Count(1);
    const std::vector<uint8_t>& vertexMarks = Scratch.Marks[0];
    const std::vector<uint32_t>& vertexTwins = Scratch.Twins[0];
    std::vector<uint8_t>& marks = Scratch.Marks[1];
    std::vector<uint32_t>& twins = Scratch.Twins[1];
    marks.resize(count);
    twins.resize(count);
    const double shift = Position[K];
    double point[MaxDim];
    for (std::size_t e = 0; e < count; ++e) {
      const uint32_t first = offsets[e];
      if (offsets[e + 1] - first < 2) {
        marks[e] = SomeOff;
        continue;
      }
      const uint32_t p = bounds[first];
      const uint32_t q = bounds[first + 1];
      uint8_t mark = (vertexMarks[p] | vertexMarks[q]) & RuleBits;
      if (LiesIn(mark)) {
        if (K >= 1) {
          twins[e] = Append(1, std::array<uint32_t, 2>{vertexTwins[p], vertexTwins[q]});
          mark |= HasTwin;
        }
      } else if (Crosses(mark)) {
        const double* x = Vertices.X(p);
        const double* y = Vertices.X(q);
        CrossingPoint(x, y, shift + x[K], shift + y[K], K, point);
        twins[e] = static_cast<uint32_t>(Out.VertexCount());
        Out.Coords.insert(Out.Coords.end(), point, point + K);
        Out.Colors.push_back(Vertices.Color(p));
        Out.Marks.push_back(MarkNone);
        Out.Saved.push_back(nullptr);
        mark |= HasTwin;
      }
      marks[e] = mark;
    }
  }

  // The elements of dimension k >= 2. The pieces of a crossing cell all have
  // dimension k - 2 here (every boundary entry lies in the list below), so
  // the cell gives an element of dimension k - 1 when there are at least k.
  void CutCells(int k) {
    const std::vector<uint32_t>& offsets = Source.Offsets[k];
    const std::vector<uint32_t>& bounds = Source.Bounds[k];
    const std::size_t count = Source.Count(k);
    const std::vector<uint8_t>& lowerMarks = Scratch.Marks[k - 1];
    const std::vector<uint32_t>& lowerTwins = Scratch.Twins[k - 1];
    std::vector<uint8_t>& marks = Scratch.Marks[k];
    std::vector<uint32_t>& twins = Scratch.Twins[k];
    marks.resize(count);
    twins.resize(count);
    std::vector<uint32_t>& pieces = Scratch.Pieces;
    for (std::size_t c = 0; c < count; ++c) {
      const uint32_t begin = offsets[c];
      const uint32_t end = offsets[c + 1];
      uint8_t mark = begin == end ? SomeOff : 0;
      for (uint32_t j = begin; j < end; ++j) mark |= lowerMarks[bounds[j]];
      mark &= RuleBits;
      if (LiesIn(mark)) {
        // Every boundary element lies in the hyperplane too, and has its copy.
        if (k <= K) {
          pieces.clear();
          for (uint32_t j = begin; j < end; ++j) pieces.push_back(lowerTwins[bounds[j]]);
          twins[c] = Append(k, pieces);
          mark |= HasTwin;
        }
      } else if (Crosses(mark)) {
        pieces.clear();
        for (uint32_t j = begin; j < end; ++j) {
          const uint8_t b = lowerMarks[bounds[j]];
          if ((b & HasTwin) && Crosses(b)) pieces.push_back(lowerTwins[bounds[j]]);
        }
        if (mark & SomeOn) AddPiecesInThePlane(k, begin, end);
        if (pieces.size() >= static_cast<std::size_t>(k)) {
          twins[c] = Append(k - 1, pieces);
          mark |= HasTwin;
        }
      }
      marks[c] = mark;
    }
  }

  // The copies of the elements lying in the hyperplane among the boundary
  // elements of the boundary elements begin .. end of a k-cell, each once, in
  // the order first met. Each is flagged by its index in the section's list
  // k - 2 while the cell is cut, and the flags are taken off again.
  void AddPiecesInThePlane(int k, uint32_t begin, uint32_t end) {
    const std::vector<uint32_t>& bounds = Source.Bounds[k];
    const std::vector<uint8_t>& lowerMarks = Scratch.Marks[k - 1];
    const std::vector<uint32_t>& lowerOffsets = Source.Offsets[k - 1];
    const std::vector<uint32_t>& lowerBounds = Source.Bounds[k - 1];
    const std::vector<uint8_t>& lowestMarks = Scratch.Marks[k - 2];
    const std::vector<uint32_t>& lowestTwins = Scratch.Twins[k - 2];
    std::vector<uint32_t>& pieces = Scratch.Pieces;
    std::vector<uint8_t>& flags = Scratch.Flags;
    if (flags.size() < Out.Count(k - 2)) flags.resize(Out.Count(k - 2), 0);
    const std::size_t first = pieces.size();
    for (uint32_t j = begin; j < end; ++j) {
      const uint32_t b = bounds[j];
      if (!(lowerMarks[b] & SomeOn)) continue;
      for (uint32_t i = lowerOffsets[b]; i < lowerOffsets[b + 1]; ++i) {
        const uint8_t g = lowestMarks[lowerBounds[i]];
        if (!(g & HasTwin) || !LiesIn(g & RuleBits)) continue;
        const uint32_t twin = lowestTwins[lowerBounds[i]];
        if (flags[twin]) continue;
        flags[twin] = 1;
        pieces.push_back(twin);
      }
    }
    for (std::size_t p = first; p < pieces.size(); ++p) flags[pieces[p]] = 0;
  }

  // Appends an element of dimension k (1 .. K) bounded by the given elements
  // of the section's list k - 1; returns its index.
  template <class TList>
  uint32_t Append(int k, const TList& bounds) {
    assert(k >= 1 && k <= K);
    std::vector<uint32_t>& offsets = Out.Incidence.Offsets[k];
    std::vector<uint32_t>& list = Out.Incidence.Bounds[k];
    list.insert(list.end(), bounds.begin(), bounds.end());
    offsets.push_back(static_cast<uint32_t>(list.size()));
    return static_cast<uint32_t>(offsets.size() - 2);
  }

  const TVertices& Vertices;
  const std::size_t VertexCount;
  const TIncidence& Source;
  const int D;  // The dimension of the body cut.
  const int K;  // The cut axis, and the section's dimension.
  const double* Position;
  TFlatBody& Out;
  TCutScratch& Scratch;
};

template <class TVertices>
void Cut(const TVertices& vertices, std::size_t vertexCount, const TIncidence& incidence, int dim,
         const double* position, TFlatBody& section, TCutScratch& scratch) {
  TFlatCutter<TVertices>(vertices, vertexCount, incidence, dim, position, section, scratch).Cut();
}

}  // namespace

void CutFlat(const TObj& body, const TBodyIndex& index, TFlatBody& section, TCutScratch& scratch) {
  assert(index.Dim == body.GetDim() && index.Dim >= 1);
  Cut(TObjVertices{index.Vertices}, index.Vertices.size(), index.Incidence, index.Dim, body.Position, section,
      scratch);
}

void CutFlat(const TFlatBody& body, TFlatBody& section, TCutScratch& scratch) {
  assert(body.Dim >= 1 && &body != &section);
  static constexpr double Origin[MaxDim] = {};
  Cut(TFlatVertices{body}, body.VertexCount(), body.Incidence, body.Dim, Origin, section, scratch);
}
