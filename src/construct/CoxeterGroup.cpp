/*
 * Splits a diagram's nodes into connected parts, joined by branches of order 3 or more, and
 * classifies each part as a finite irreducible Coxeter group with its order, or as not finite.
 * GroupOrder multiplies the orders of the parts of a node set. RequireUniformPolytope runs the
 * same split over every node and refuses a part that is not finite or has no ringed node.
 */
#include "construct/CoxeterGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "construct/DiagramMessages.h"
#include "model/Errors.h"

namespace {

bool Has(TNodeSet set, int node) { return (set >> node) & 1u; }

// Works in double so that large ranks do not overflow; n of 0 or 1 gives 1.
double Factorial(int n) {
  double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

int FirstNode(TNodeSet set) { return std::countr_zero(static_cast<unsigned>(set)); }

}  // namespace

std::vector<TNodeSet> ConnectedParts(const TCoxeterDiagram& diagram, TNodeSet nodes) {
  std::vector<TNodeSet> parts;
  TNodeSet left = nodes;
  while (left != 0) {
    // Seeds the part with the lowest node not yet placed, then grows it until a pass adds nothing;
    // only joins between nodes of `nodes` count, so a subset splits along its own branches.
    TNodeSet part = static_cast<TNodeSet>(1u << FirstNode(left));
    for (TNodeSet grown = 0; grown != part;) {
      grown = part;
      for (int i = 0; i < diagram.Nodes; ++i)
        if (Has(part, i))
          for (int j = 0; j < diagram.Nodes; ++j)
            if (Has(nodes, j) && diagram.Joined(i, j)) part |= static_cast<TNodeSet>(1u << j);
    }
    parts.push_back(part);
    // Removing the part makes the next seed a node that no part has reached.
    left &= static_cast<TNodeSet>(~part);
  }
  return parts;
}

std::optional<TIrreducibleGroup> ClassifyPart(const TCoxeterDiagram& diagram, TNodeSet part) {
  const int rank = std::popcount(static_cast<unsigned>(part));
  TIrreducibleGroup group;
  group.Rank = rank;
  if (rank == 1) return group;  // A1
  std::vector<int> nodes;
  for (int i = 0; i < diagram.Nodes; ++i)
    if (Has(part, i)) nodes.push_back(i);
  if (rank == 2) {
    group.Family = TCoxeterFamily::I;
    // A connected rank-2 part always has one branch of order 3 or more: x5o gives P = 5 and order
    // 10.
    group.P = diagram.Order[nodes[0]][nodes[1]];
    group.Order = 2.0 * static_cast<double>(group.P);
    return group;
  }
  // From three nodes on, a finite group's diagram is a tree with orders 3,
  // 4 and 5 only, at most one branch of 4 or 5 and at most one branch point.
  int edges = 0;
  int fours = 0;
  int fives = 0;
  std::array<int, MaxDim> degree{};
  for (const int i : nodes)
    for (const int j : nodes)
      if (i < j && diagram.Joined(i, j)) {
        const int64_t m = diagram.Order[i][j];
        if (m > 5) return std::nullopt;
        ++edges;
        fours += m == 4;
        fives += m == 5;
        ++degree[i];
        ++degree[j];
      }
  // A connected part with rank - 1 branches is a tree.
  if (edges != rank - 1 || fours + fives > 1) return std::nullopt;
  int branchPoint = -1;
  for (const int i : nodes) {
    if (degree[i] > 3) return std::nullopt;
    if (degree[i] == 3) {
      if (branchPoint >= 0) return std::nullopt;
      branchPoint = i;
    }
  }
  // The length of the arm that leaves `from` towards `next`.
  const auto arm = [&](int from, int next) {
    int length = 1;
    for (;;) {
      int further = -1;
      for (const int j : nodes)
        if (j != from && diagram.Joined(next, j)) further = j;
      if (further < 0) return length;
      from = next;
      next = further;
      ++length;
    }
  };
  if (branchPoint >= 0) {
    if (fours + fives > 0) return std::nullopt;
    std::vector<int> arms;
    for (const int j : nodes)
      if (diagram.Joined(branchPoint, j)) arms.push_back(arm(branchPoint, j));
    std::sort(arms.begin(), arms.end());
    // Arms 1, 1, k give D; arms 1, 2, k with k = 2, 3, 4 give E6, E7, E8, rank k + 4.
    if (arms[0] != 1) return std::nullopt;
    if (arms[1] == 1) {
      group.Family = TCoxeterFamily::D;
      // D order is 2^(n-1) n!: rank 4 gives 24 * 8 = 192.
      group.Order = std::ldexp(Factorial(rank), rank - 1);
      return group;
    }
    if (arms[1] != 2 || arms[2] > 4) return std::nullopt;
    group.Family = TCoxeterFamily::E;
    group.Order = rank == 6 ? 51840.0 : rank == 7 ? 2903040.0 : 696729600.0;
    return group;
  }
  // A path: where along it does the branch of 4 or 5 lie?
  int end = -1;
  for (const int i : nodes)
    if (degree[i] == 1) end = i;
  int position = -1;  // 0 for the first branch from an end, rank - 2 for the last.
  int from = -1;
  int at = end;
  for (int step = 0; step < rank - 1; ++step) {
    int next = -1;
    for (const int j : nodes)
      if (j != from && diagram.Joined(at, j)) next = j;
    if (diagram.Order[at][next] >= 4) position = step;
    from = at;
    at = next;
  }
  const bool atEnd = position == 0 || position == rank - 2;
  if (fours == 0 && fives == 0) {
    // Plain path, order (rank + 1)!: rank 3 gives 24.
    group.Order = Factorial(rank + 1);
    return group;
  }
  if (fours == 1) {
    if (atEnd) {
      group.Family = TCoxeterFamily::B;
      // B order is 2^n n!: rank 3 gives 8 * 6 = 48.
      group.Order = std::ldexp(Factorial(rank), rank);
      return group;
    }
    // A 4 inside the path is finite only at rank 4 (x3o4o3o); at rank 5 it is refused.
    if (rank == 4) {
      group.Family = TCoxeterFamily::F;
      group.Order = 1152.0;
      return group;
    }
    return std::nullopt;
  }
  // A 5 must sit at an end, with rank 3 (order 120) or rank 4 (order 14400).
  if (!atEnd || rank > 4) return std::nullopt;
  group.Family = TCoxeterFamily::H;
  group.Order = rank == 3 ? 120.0 : 14400.0;
  return group;
}

double GroupOrder(const TCoxeterDiagram& diagram, TNodeSet nodes) {
  double order = 1;
  // Requires every connected part of `nodes` to classify as finite, since the result of
  // ClassifyPart is read without a check.
  for (const TNodeSet part : ConnectedParts(diagram, nodes)) order *= ClassifyPart(diagram, part)->Order;
  return order;
}

void RequireUniformPolytope(const TCoxeterDiagram& diagram) {
  for (const TNodeSet part : ConnectedParts(diagram, diagram.All())) {
    // Both errors name the place of the part's lowest node.
    const int place = diagram.Place[FirstNode(part)];
    if (!ClassifyPart(diagram, part)) throw TRefusedError(Msg::DiagramInfiniteGroup(place));
    if ((part & diagram.Rings()) == 0) throw TRefusedError(Msg::DiagramUnringedPart(place));
  }
}
