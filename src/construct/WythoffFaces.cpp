/*
 * Works out the face types of the polytope of a Coxeter diagram. Each subset of `within` whose
 * connected parts all hold a ringed node is one type. Its dimension is its node count, and its
 * count is the group order divided by the orders of the face and of its fixing set. WythoffCounts
 * adds these counts up per dimension.
 */
#include "construct/WythoffFaces.h"

#include <algorithm>
#include <bit>

#include "construct/CoxeterGroup.h"

namespace {

bool Has(TNodeSet set, int node) { return (set >> node) & 1u; }

int Size(TNodeSet set) { return std::popcount(static_cast<unsigned>(set)); }

}  // namespace

std::vector<TFaceType> WythoffFaceTypes(const TCoxeterDiagram& diagram, TNodeSet within) {
  const TNodeSet rings = diagram.Rings();
  const double order = GroupOrder(diagram, within);
  std::vector<TFaceType> types;
  // Every subset of `within`, enumerated as the subsets of its bits.
  for (unsigned k = within;; k = (k - 1) & within) {
    const auto face = static_cast<TNodeSet>(k);
    bool admissible = true;
    for (const TNodeSet part : ConnectedParts(diagram, face)) admissible = admissible && (part & rings) != 0;
    if (admissible) {
      // These are the unringed nodes of `within` outside the face that are joined to none of its
      // nodes.
      TNodeSet fixing = 0;  // K'
      for (int j = 0; j < diagram.Nodes; ++j) {
        if (!Has(within, j) || Has(face, j) || Has(rings, j)) continue;
        bool joined = false;
        for (int i = 0; i < diagram.Nodes; ++i) joined = joined || (Has(face, i) && diagram.Joined(i, j));
        if (!joined) fixing |= static_cast<TNodeSet>(1u << j);
      }
      types.push_back({face, Size(face), order / (GroupOrder(diagram, face) * GroupOrder(diagram, fixing))});
    }
    if (k == 0) break;
  }
  // Types are ordered by dimension, then by the node set's value.
  std::sort(types.begin(), types.end(), [](const TFaceType& a, const TFaceType& b) {
    return a.Dim != b.Dim ? a.Dim < b.Dim : a.Nodes < b.Nodes;
  });
  return types;
}

TCounts WythoffCounts(const TCoxeterDiagram& diagram) {
  TCounts counts;
  counts.Dim = diagram.Nodes;
  for (const TFaceType& type : WythoffFaceTypes(diagram, diagram.All())) counts.N[type.Dim] += type.Count;
  return counts;
}
