#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class TObj;
struct TElement;

// A body's edges as its drawing walks them from frame to frame: each edge's
// two ends as indices into the vertex list, and the colour of the edges when
// they all share one. Made once for as long as the body's elements and
// boundary lists stay as they are; a turn or a shift (coordinates and
// Position) changes nothing in it. Whoever changes anything else must call
// Forget (a document does so wherever it hands out its body to be changed);
// Prepare only sees a change of the dimension, of the number of vertices or
// edges, or of the vertices themselves.
class TEdgeIndex {
public:
  // An edge that draws nothing (nil, without two ends, or with a nil end) has
  // this index at both ends.
  static constexpr uint32_t NoEnd = UINT32_MAX;

  // Indexes body unless the index still matches it. Returns whether the body
  // can be drawn through the index: false for a body of fewer than
  // IndexFrom edges (drawn as fast without), one whose structure was met for
  // the first time (a body that is drawn once is not indexed), one with an
  // edge ending in a vertex outside its vertex list, or one of 2^32 - 1
  // vertices or more. Sets every vertex's Number to its index + 1, as saving
  // does, when it indexes.
  bool Prepare(const TObj& body);

  // The body's structure may have changed: the next Prepare indexes afresh.
  void Forget();

  bool Usable() const { return State == TState::Indexed; }
  std::size_t EdgeCount() const { return Ends.size() / 2; }
  // The vertex indices of edge e's ends, or NoEnd twice.
  uint32_t First(std::size_t e) const { return Ends[2 * e]; }
  uint32_t Second(std::size_t e) const { return Ends[2 * e + 1]; }
  const uint32_t* EndData() const { return Ends.data(); }
  // Whether every edge that draws has the same colour, Colour (red, green,
  // blue, unused); otherwise Colours holds each edge's.
  bool OneColour() const { return Uniform; }
  const std::array<uint8_t, 4>& Colour() const { return UniformColour; }
  const std::array<uint8_t, 4>& ColourOf(std::size_t e) const { return Colours[e]; }

  // Bytes of the arrays held.
  std::size_t BytesHeld() const;

  // Bodies of fewer edges are drawn without an index.
  static constexpr std::size_t IndexFrom = 16384;

private:
  // Whether body has the dimension, counts and first edge of the body last
  // met.
  bool SameOutline(const TObj& body) const;
  bool Index(const TObj& body);

  enum class TState { Empty, Seen, Indexed, Refused };
  TState State = TState::Empty;
  // What identifies the body's structure as far as can be seen without a
  // walk through it.
  int Dim = -1;
  std::size_t VertexTotal = 0;
  std::size_t EdgeTotal = 0;
  std::vector<TElement*> Vertices;
  const void* FirstEdge = nullptr;
  std::vector<uint32_t> Ends;
  bool Uniform = true;
  std::array<uint8_t, 4> UniformColour{};
  std::vector<std::array<uint8_t, 4>> Colours;
};
