#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "construct/FlatSection.h"
#include "model/Body.h"
#include "model/FlatBody.h"

// The cut of one body followed from drag to drag, for a live section. The
// first cut indexes the body (model/FlatBody.h) and marks every element as the
// cut through elements does; each later one marks the vertices again and
// looks again only at the elements above those that changed sides, then
// writes the section from the elements that meet the hyperplane. Between two
// cuts the body may change only its vertices' coordinates and its Position;
// after any other change Forget must run first. (The index is checked against
// the body's dimension, list sizes and vertices on every cut, and rebuilt
// when they differ, but a boundary list changed in place is not seen.)
//
// Once Prepare has said yes, Cut reads the body only (not even the elements'
// Numbers, which drawing writes) and allocates no pooled record, so it may run
// on another thread while the body is projected and drawn (not while it
// changes).
class TLiveCut {
public:
  // Indexes body when it has not been indexed or the index no longer matches
  // it (which sets its elements' Numbers). Returns whether Cut can cut it:
  // false for a body that the index form cannot hold (model/FlatBody.h:
  // IndexBody) or of MaxFlatElements elements or more, which is then not
  // tried again until Forget.
  bool Prepare(const TObj& body);

  // Cuts body, of dimension 1 .. MaxDim, into section (dimension one lower,
  // cleared first), with the same result as CutFlat and Section, after
  // Prepare. Returns false, leaving section as it was, where Prepare does.
  bool Cut(const TObj& body, TFlatBody& section);

  // The body's structure may have changed: the next cut indexes it afresh.
  void Forget();

  // The index form of the body that the last Prepare found or made, while
  // Cut can use it (nil otherwise), and a number that changes whenever the
  // index is made anew. The drawing of the body reads its edges from it.
  const TBodyIndex* PreparedIndex() const {
    return State == TState::Indexed || State == TState::Marked ? &BodyIndex : nullptr;
  }
  uint64_t IndexGeneration() const { return Generation; }

  // Bytes of the arrays held (index, marks and working memory).
  std::size_t BytesHeld() const;

private:
  void Index(const TObj& body);
  void CutPrepared(const TObj& body, TFlatBody& section);

  enum class TState { Empty, Indexed, Marked, Refused };
  TState State = TState::Empty;
  uint64_t Generation = 0;
  TBodyIndex BodyIndex;
  // For each element e of dimension k below the body's, the elements of
  // dimension k + 1 whose boundary holds it: CofaceList[k][CofaceOffsets[k][e]]
  // .. CofaceList[k][CofaceOffsets[k][e + 1] - 1].
  std::array<std::vector<uint32_t>, MaxDim + 1> CofaceOffsets;
  std::array<std::vector<uint32_t>, MaxDim + 1> CofaceList;
  TCutScratch Scratch;
  // Per dimension, one bit per element that lies in the hyperplane or crosses
  // it, by the marks of the last cut.
  std::array<std::vector<uint64_t>, MaxDim + 1> Live;
  std::array<std::vector<uint32_t>, MaxDim + 1> Changed;
  std::vector<uint32_t> Candidates;
  std::vector<double> Values;  // Each vertex's value on the cut axis.
  // Per dimension k >= 2, the pieces lying in the hyperplane that the last
  // cut found for each crossing k-cell with a vertex on it (as the body's
  // (k - 2)-elements), so that a cell whose boundary and theirs kept their
  // marks need not look for them again. Touched flags, per dimension, the
  // elements marked again in this cut.
  std::array<std::vector<uint32_t>, MaxDim + 1> Pieces;
  std::vector<uint32_t> NextPieces;
  std::array<std::vector<uint64_t>, MaxDim + 1> Touched;
  // What each vertex of the last section stands for (TFlatCutter::
  // RewriteVertices), and how that section looked when the cut left it: a
  // cut whose marks all stayed writes only its vertices again, when the
  // section it is given is still that one, untouched as far as can be seen.
  struct TLeft {
    const TFlatBody* Section = nullptr;
    const double* Coords = nullptr;
    std::array<std::size_t, MaxDim + 1> Counts{};
    std::array<std::size_t, MaxDim + 1> Bounds{};
    std::array<const uint32_t*, MaxDim + 1> Offsets{};
    std::size_t CoordCount = 0;
    int Dim = -1;
  };
  static TLeft Seen(const TFlatBody& section);
  static bool Same(const TLeft& a, const TLeft& b);
  std::vector<uint32_t> VertexOrigins;
  TLeft Left;
};
