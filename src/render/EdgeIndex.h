#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class TObj;
struct TBodyIndex;
struct TElement;

// A body's edges as its drawing walks them from frame to frame: the ends of
// edge e are the vertices numbered Bounds()[Offsets()[e]] and the one after
// (an edge of fewer than two ends draws nothing), and the colour of the edges
// when they all share one. Made once for as long as the body's elements and
// boundary lists stay as they are; a turn or a shift (coordinates and
// Position) changes nothing in it. Whoever changes anything else must call
// Forget (a document does so wherever it hands out its body to be changed);
// Prepare only sees a change of the dimension, of the number of vertices or
// edges, or of the vertices themselves.
//
// The ends are either the index's own or borrowed from the index form of the
// body that a live cut keeps anyway (model/FlatBody.h), so that a body with
// live sections holds its edges' ends once.
class TEdgeIndex {
public:
  // Indexes body unless the index still matches it. Returns whether the body
  // can be drawn through the index: false for a body of fewer than
  // IndexFrom edges (drawn as fast without), one whose structure was met for
  // the first time (a body that is drawn once is not indexed), one with an
  // edge ending in a vertex outside its vertex list, or one of 2^32 - 1
  // vertices or more. Sets every vertex's Number to its index + 1, as saving
  // does, when it indexes.
  bool Prepare(const TObj& body);

  // The same through index, the body's index form, which must stay as it is
  // while the edge index uses it: its own ends are dropped. generation
  // changes whenever index is made anew. False (and the index is not
  // usable) when index does not match body or holds an edge that the
  // drawing would pass over by its record alone.
  bool Borrow(const TObj& body, const TBodyIndex& index, uint64_t generation);

  // The body's structure may have changed: the next Prepare indexes afresh.
  // Frees the arrays.
  void Forget();

  std::size_t EdgeCount() const { return EdgeTotal; }
  const uint32_t* Offsets() const { return OffsetData; }
  const uint32_t* Bounds() const { return BoundData; }
  // Whether every edge that draws has the same colour, Colour (red, green,
  // blue, unused); otherwise ColourOf gives each edge's.
  bool OneColour() const { return Uniform; }
  const std::array<uint8_t, 4>& Colour() const { return UniformColour; }
  const std::array<uint8_t, 4>& ColourOf(std::size_t e) const { return Colours[e]; }

  // Bytes of the arrays held (not those borrowed).
  std::size_t BytesHeld() const;

  // Bodies of fewer edges are drawn without an index.
  static constexpr std::size_t IndexFrom = 16384;

private:
  // Whether body has the dimension, counts and first edge of the body last
  // met.
  bool SameOutline(const TObj& body) const;
  bool Index(const TObj& body);
  // The colours of the edges that draw; false for an edge without a
  // boundary list that the index gives ends.
  bool TakeColours(const TObj& body);
  void Outline(const TObj& body);

  enum class TState { Empty, Seen, Indexed, Borrowed, Refused };
  TState State = TState::Empty;
  // What identifies the body's structure as far as can be seen without a
  // walk through it.
  int Dim = -1;
  std::size_t VertexTotal = 0;
  std::size_t EdgeTotal = 0;
  const void* FirstEdge = nullptr;
  std::vector<TElement*> Vertices;
  std::vector<uint32_t> OwnOffsets;
  std::vector<uint32_t> OwnBounds;
  const uint32_t* OffsetData = nullptr;
  const uint32_t* BoundData = nullptr;
  const TBodyIndex* Lent = nullptr;
  uint64_t LentGeneration = 0;
  bool Uniform = true;
  std::array<uint8_t, 4> UniformColour{};
  std::vector<std::array<uint8_t, 4>> Colours;
};
