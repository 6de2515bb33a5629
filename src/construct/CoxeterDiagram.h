#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/Vector.h"

// A set of nodes of a diagram: bit i for node i.
using TNodeSet = uint16_t;

// Branch orders above this are read as this; no polytope with such a branch
// fits in memory, and the counts stay exact in doubles.
inline constexpr int64_t MaxBranchOrder = 1'000'000'000'000'000;

// A Coxeter–Dynkin diagram: its nodes in the order of the text, which of them
// are ringed, and the order of the branch between every two of them.
struct TCoxeterDiagram {
  int Nodes = 0;                                   // 1 .. MaxDim once read.
  std::array<bool, MaxDim> Ringed{};               // x: true, o: false.
  std::array<std::array<int64_t, MaxDim>, MaxDim> Order{};  // 2 between unjoined nodes; 1 on the diagonal.
  std::array<int, MaxDim> Place{};                 // Each node's character in the text, from 1.
  std::string Text;                                // The text without the blanks around it.

  // Whether the branch between i and j has an order of 3 or more, which
  // joins the two nodes in one connected part.
  bool Joined(int i, int j) const { return i != j && Order[i][j] >= 3; }
  // Every node.
  TNodeSet All() const { return static_cast<TNodeSet>((1u << Nodes) - 1); }
  // The ringed nodes.
  TNodeSet Rings() const;
};

// Reads a diagram in the linear notation: nodes `x` (ringed) and `o`, each
// two consecutive nodes of a part separated by the order of their branch (an
// integer from 2 on; 2 is no branch). `*a`, `*b`, ... go back to the first,
// second, ... node of the current part, so that the branch after it starts
// there (`x3o3o *b3o`); after a branch order, a reference instead of a node
// joins two nodes that are there already. Blanks separate parts, which
// multiply; a blank before `*` does not start a part. Blanks around the text
// are ignored.
//
// Throws TRefusedError naming the place (construct/DiagramMessages.h): an
// empty text, a character where a node, a branch or a reference was due, a
// text that ends in the middle of a branch, snub nodes `s`, fractional orders,
// orders below 2, references outside the part, a branch given twice or from a
// node to itself, more than MaxDim nodes. Does not judge the groups
// (construct/CoxeterGroup.h does).
TCoxeterDiagram ParseDiagram(std::string_view text);
