// Simplification in three passes: merge equal elements, drop repeated
// boundary entries, drop degenerate elements.
//
// The merge is defined by an ordered all-pairs comparison: each element that
// is still in its list removes every later element equal to it (ElementsEqual)
// and takes over their references. Equality is not transitive (a tolerance for
// vertices, prefixes for boundary lists), so the outcome depends on the order:
// an element is merged into the first survivor, in list order, that equals it,
// and an element that no earlier survivor equals becomes a survivor itself.
// This file finds that survivor directly, with a grid for vertices and a trie
// of boundary lists for higher elements, so the work stays about linear in the
// number of elements and boundary entries.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "model/Body.h"
#include "model/Marks.h"

namespace {

inline uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

// Finds, among the vertices already declared survivors, the first one equal to
// a given vertex. Survivors are filed in a grid of cubic cells; two equal
// vertices differ by at most MergeTolerance in every coordinate, so the
// candidates lie in the few cells that the box of half-width MergeTolerance
// around the vertex touches. Vertices with different coordinate counts are
// never equal and live in separate cells.
class TVertexIndex {
public:
  TVertexIndex() { Table.assign(64, None); }

  // The first survivor equal to v, or nullptr after filing v as a survivor.
  TElement* FindOrAdd(TElement* v) {
    TKey key;
    int axes = 0;
    if (!v->Coords) {
      // Vertices without coordinates are all equal to one another.
      key.Count = CoordlessCount;
    } else {
      key.Count = v->Coords->Count;
      // Such a vector is broken: it is never compared.
      if (key.Count > MaxDim) return nullptr;
      axes = std::max(key.Count, 0);
      for (int i = 0; i < axes; ++i)
        if (!std::isfinite(v->Coords->X[i])) return nullptr;  // Equal to nothing.
    }
    int64_t lo[MaxDim] = {};
    int64_t hi[MaxDim] = {};
    for (int i = 0; i < axes; ++i) {
      const double x = v->Coords->X[i];
      // The margin covers the rounding of x +- MergeTolerance, so that every
      // survivor whose computed difference from x is within the tolerance lies
      // in a cell between lo and hi (the cell of a value is monotonic in it).
      const double margin = 1e-14 * (1.0 + std::fabs(x));
      lo[i] = CellOf(x - MergeTolerance - margin);
      hi[i] = CellOf(x + MergeTolerance + margin);
      key.Cell[i] = lo[i];
    }

    // Survivors are numbered in filing order, which is list order.
    uint32_t best = None;
    for (;;) {
      const uint32_t cell = FindCell(key, Hash(key));
      if (cell != None)
        for (uint32_t s = Cells[cell].Head; s != None && s < best; s = Next[s])
          if (ElementsEqual(*Survivors[s], *v)) {
            best = s;
            break;
          }
      int i = 0;
      while (i < axes && key.Cell[i] == hi[i]) {
        key.Cell[i] = lo[i];
        ++i;
      }
      if (i == axes) break;
      ++key.Cell[i];
    }
    if (best != None) return Survivors[best];

    for (int i = 0; i < axes; ++i) key.Cell[i] = CellOf(v->Coords->X[i]);
    const uint64_t hash = Hash(key);
    uint32_t cell = FindCell(key, hash);
    const uint32_t s = static_cast<uint32_t>(Survivors.size());
    Survivors.push_back(v);
    Next.push_back(None);
    if (cell == None) {
      cell = static_cast<uint32_t>(Cells.size());
      Cells.push_back({key, hash, s, s});
      if (2 * Cells.size() > Table.size()) Grow();
      else Place(cell);
    } else {
      Next[Cells[cell].Tail] = s;
      Cells[cell].Tail = s;
    }
    return nullptr;
  }

private:
  static constexpr uint32_t None = std::numeric_limits<uint32_t>::max();
  static constexpr int32_t CoordlessCount = std::numeric_limits<int32_t>::min();
  static constexpr double CellSize = 4.0;
  // Far cells are clamped into one: the grid only has to be fast for sensible
  // coordinates, and correct for all.
  static constexpr double CellLimit = 35184372088832.0;  // 2^45

  static int64_t CellOf(double x) {
    const double c = std::floor(x / CellSize);
    return static_cast<int64_t>(std::clamp(c, -CellLimit, CellLimit));
  }

  struct TKey {
    int32_t Count = 0;
    int64_t Cell[MaxDim] = {};
    bool operator==(const TKey& o) const {
      if (Count != o.Count) return false;
      for (int i = 0; i < MaxDim; ++i)
        if (Cell[i] != o.Cell[i]) return false;
      return true;
    }
  };
  static uint64_t Hash(const TKey& k) {
    uint64_t h = Mix(static_cast<uint64_t>(static_cast<uint32_t>(k.Count)));
    for (int i = 0; i < MaxDim; ++i) h = Mix(h ^ static_cast<uint64_t>(k.Cell[i]));
    return h;
  }
  // A cell with its survivors, linked in filing order.
  struct TCell {
    TKey Key;
    uint64_t Hash;
    uint32_t Head;
    uint32_t Tail;
  };

  uint32_t FindCell(const TKey& key, uint64_t hash) const {
    const std::size_t mask = Table.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const uint32_t cell = Table[slot];
      if (cell == None) return None;
      if (Cells[cell].Hash == hash && Cells[cell].Key == key) return cell;
    }
  }
  void Place(uint32_t cell) {
    const std::size_t mask = Table.size() - 1;
    std::size_t slot = Cells[cell].Hash & mask;
    while (Table[slot] != None) slot = (slot + 1) & mask;
    Table[slot] = cell;
  }
  void Grow() {
    Table.assign(Table.size() * 2, None);
    for (uint32_t cell = 0; cell < Cells.size(); ++cell) Place(cell);
  }

  std::vector<uint32_t> Table;  // Open addressing into Cells.
  std::vector<TCell> Cells;
  std::vector<TElement*> Survivors;
  std::vector<uint32_t> Next;  // The following survivor in the same cell.
};

// Finds, among the elements already declared survivors, the first one whose
// boundary list equals a given element's list as far as the shorter goes.
//
// The survivors' lists are kept in a trie. No survivor's list is a prefix of
// another's (the later one would have been merged), so the survivors that
// match a list L are either the single survivor whose list ends on L's path
// (a prefix of L, or L itself), or all the survivors below L's node (lists
// that extend L). Each node remembers the first survivor filed through it,
// which is the first of those below it, since survivors are filed in order.
class TBoundsTrie {
public:
  TBoundsTrie() : Nodes(1) { Children.Reset(64); }

  // The first survivor equal to e, or nullptr after filing e as a survivor.
  TElement* FindOrAdd(TElement* e) {
    const TBounds& list = e->Bounds;
    uint32_t node = 0;
    std::size_t i = 0;
    for (; i < list.size(); ++i) {
      if (Nodes[node].Terminal) return Nodes[node].Terminal;
      const uint32_t child = Children.Find(node, list[i]);
      if (child == None) break;
      node = child;
    }
    if (i == list.size()) {
      if (Nodes[node].Terminal) return Nodes[node].Terminal;
      if (Nodes[node].First) return Nodes[node].First;
    }
    // Only the root can exist without a survivor through it.
    if (!Nodes[0].First) Nodes[0].First = e;
    for (; i < list.size(); ++i) {
      const uint32_t child = static_cast<uint32_t>(Nodes.size());
      Nodes.push_back({e, nullptr});
      Children.Insert(node, list[i], child);
      node = child;
    }
    Nodes[node].Terminal = e;
    return nullptr;
  }

private:
  static constexpr uint32_t None = std::numeric_limits<uint32_t>::max();

  struct TNode {
    TElement* First = nullptr;     // The first survivor whose list passes here.
    TElement* Terminal = nullptr;  // The survivor whose list ends here.
  };

  // Open addressing from (node, boundary element) to the child node.
  class TChildTable {
  public:
    void Reset(std::size_t capacity) {
      Slots.assign(capacity, TSlot{});
      Mask = capacity - 1;
      Used = 0;
    }
    uint32_t Find(uint32_t parent, const TElement* key) const {
      for (std::size_t s = Hash(parent, key) & Mask;; s = (s + 1) & Mask) {
        const TSlot& slot = Slots[s];
        if (slot.Child == None) return None;
        if (slot.Parent == parent && slot.Key == key) return slot.Child;
      }
    }
    void Insert(uint32_t parent, const TElement* key, uint32_t child) {
      if (2 * (Used + 1) > Slots.size()) Grow();
      Place({key, parent, child});
      ++Used;
    }

  private:
    struct TSlot {
      const TElement* Key = nullptr;
      uint32_t Parent = 0;
      uint32_t Child = None;
    };
    static std::size_t Hash(uint32_t parent, const TElement* key) {
      return static_cast<std::size_t>(
          Mix(reinterpret_cast<uintptr_t>(key) ^ (static_cast<uint64_t>(parent) << 40) ^ parent));
    }
    void Place(const TSlot& slot) {
      std::size_t s = Hash(slot.Parent, slot.Key) & Mask;
      while (Slots[s].Child != None) s = (s + 1) & Mask;
      Slots[s] = slot;
    }
    void Grow() {
      std::vector<TSlot> old;
      old.swap(Slots);
      Slots.assign(old.size() * 2, TSlot{});
      Mask = Slots.size() - 1;
      for (const TSlot& slot : old)
        if (slot.Child != None) Place(slot);
    }
    std::vector<TSlot> Slots;
    std::size_t Mask = 0;
    std::size_t Used = 0;
  };

  std::vector<TNode> Nodes;
  TChildTable Children;
};

// Merges each element of lists 0 .. d into the first earlier survivor equal to
// it and redirects the references to it in the list above. Elements of
// different Dim are never equal; each Dim found in a list gets an index of its
// own (a consistent body has one per list). Every Twin must be nil on entry:
// a merged element's Twin carries its survivor until it is freed.
void MergeDuplicates(TObj& body, int d) {
  for (int k = 0; k <= d; ++k) {
    TElementList& list = body.Lists[k];
    TVertexIndex vertices;
    std::map<int, TBoundsTrie> tries;
    bool merged = false;
    for (TElement* e : list) {
      if (!e) continue;
      TElement* survivor = e->Dim == 0 ? vertices.FindOrAdd(e) : tries[e->Dim].FindOrAdd(e);
      if (survivor) {
        e->Twin = survivor;
        merged = true;
      }
    }
    if (!merged) continue;
    // A survivor is never merged later, so one pass over the list above
    // redirects every reference to its final element.
    if (k + 1 <= MaxDim)
      for (TElement* f : body.Lists[k + 1])
        if (f)
          for (TElement*& b : f->Bounds)
            if (b && b->Twin) b = b->Twin;
    list.RemoveIf([](const TElement* e) { return e && e->Twin; }, true);
  }
}

// Keeps the first occurrence of each boundary entry, in order. Also clears the
// Mark of every element of lists 0 .. d, so that only the codes set by the
// next pass are read there.
void DropRepeatedRefs(TObj& body, int d) {
  std::unordered_set<const TElement*> seen;
  for (int k = 0; k <= d; ++k) {
    for (TElement* e : body.Lists[k]) {
      if (!e) continue;
      e->Mark = MarkNone;
      if (k == 0) continue;
      TBounds& bounds = e->Bounds;
      std::size_t kept = 0;
      if (bounds.size() <= 16) {
        for (std::size_t i = 0; i < bounds.size(); ++i) {
          TElement* b = bounds[i];
          if (std::find(bounds.begin(), bounds.begin() + static_cast<std::ptrdiff_t>(kept), b) ==
              bounds.begin() + static_cast<std::ptrdiff_t>(kept))
            bounds[kept++] = b;
        }
      } else {
        seen.clear();
        for (std::size_t i = 0; i < bounds.size(); ++i)
          if (seen.insert(bounds[i]).second) bounds[kept++] = bounds[i];
      }
      bounds.resize(kept);
    }
  }
}

// Marks MarkDegenerate every element that, after losing its references to degenerate
// elements, has fewer boundary entries than a simplex of its dimension; going
// upward, degeneracy climbs in one pass. Then frees the marked elements.
void DropDegenerate(TObj& body, int d) {
  for (int k = 1; k <= d; ++k) {
    for (TElement* e : body.Lists[k]) {
      if (!e) continue;
      std::erase_if(e->Bounds, [](const TElement* b) { return b && b->Mark == MarkDegenerate; });
      if (static_cast<int64_t>(e->Bounds.size()) < static_cast<int64_t>(e->Dim) + 1) e->Mark = MarkDegenerate;
    }
  }
  for (int k = 0; k <= d; ++k)
    body.Lists[k].RemoveIf([](const TElement* e) { return e && e->Mark == MarkDegenerate; }, true);
}

}  // namespace

void TObj::Simplify() {
  const int d = std::min(GetDim(), MaxDim);
  if (d < 0) return;
  // Twin carries a merged element to its survivor; one left by an earlier
  // operation may point anywhere, so every Twin is cleared first.
  for (TElementList& list : Lists)
    for (TElement* e : list)
      if (e) e->Twin = nullptr;
  MergeDuplicates(*this, d);
  DropRepeatedRefs(*this, d);
  DropDegenerate(*this, d);
}
