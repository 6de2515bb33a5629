#include "construct/FaceLattice.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "model/Errors.h"

// Why the facets of a face F of dimension k are the largest of its
// intersections with its neighbours: every face of a polytope is the
// intersection of the facets that contain it, and every face of dimension
// k - 1 lies in exactly two faces of dimension k inside any face of dimension
// k + 1 (the "diamond" property of face lattices). So inside one face Q of
// dimension k + 1 that contains F, each facet of F is F ∩ G for the other face
// G of Q through it, while every other F ∩ G is a smaller face of F. For a
// facet of the polytope, Q is the polytope itself, whose facets are too many to
// try each: there the neighbours are the facets sharing at least k points.
//
// See also V. Kaibel and M. E. Pfetsch, "Computing the face lattice of a
// polytope from its vertex-facet incidences", Computational Geometry 23 (2002).

namespace {

[[noreturn]] void Inconsistent(TMessage why) {
  throw TRefusedError(Msg::HullFacetsInconsistent(std::move(why)));
}

uint64_t HashOf(std::span<const uint32_t> points) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ points.size();
  for (const uint32_t p : points) {
    h = (h ^ p) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  return h;
}

bool LexicographicallyLess(std::span<const uint32_t> a, std::span<const uint32_t> b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// The faces of a level being collected, found again by their point sets
// (open addressing over the faces' indices).
class TFaceTable {
public:
  explicit TFaceTable(TFaceLevel& level) : Level(level), Slots(1024, Empty) {}

  // The index of the face with these sorted points, which must not lie in
  // the level's own storage; appended to the level when new (added is set).
  uint32_t Insert(std::span<const uint32_t> points, bool& added) {
    if (2 * (Hashes.size() + 1) > Slots.size()) Grow();
    const uint64_t hash = HashOf(points);
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint32_t id = Slots[i];
      if (id == Empty) {
        const auto added_id = static_cast<uint32_t>(Hashes.size());
        Level.AddFace(points);
        Hashes.push_back(hash);
        Slots[i] = added_id;
        added = true;
        return added_id;
      }
      if (Hashes[id] == hash && std::ranges::equal(Level.PointsOf(id), points)) {
        added = false;
        return id;
      }
    }
  }

private:
  static constexpr uint32_t Empty = 0xFFFFFFFFu;

  void Grow() {
    Slots.assign(Slots.size() * 2, Empty);
    const std::size_t mask = Slots.size() - 1;
    for (uint32_t id = 0; id < Hashes.size(); ++id) {
      std::size_t i = Hashes[id] & mask;
      while (Slots[i] != Empty) i = (i + 1) & mask;
      Slots[i] = id;
    }
  }

  TFaceLevel& Level;
  std::vector<uint32_t> Slots;
  std::vector<uint64_t> Hashes;
};

// Puts the faces of a level without facets yet into lexicographic order of
// their point sets. Returns the new index of every old one.
std::vector<uint32_t> SortLevel(TFaceLevel& level) {
  const std::size_t n = level.Count();
  std::vector<uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(),
            [&](uint32_t a, uint32_t b) { return LexicographicallyLess(level.PointsOf(a), level.PointsOf(b)); });
  TFaceLevel sorted;
  sorted.PointStart.reserve(n + 1);
  sorted.Points.reserve(level.Points.size());
  std::vector<uint32_t> newIndex(n);
  for (std::size_t i = 0; i < n; ++i) {
    newIndex[order[i]] = static_cast<uint32_t>(i);
    sorted.AddFace(level.PointsOf(order[i]));
  }
  sorted.BoundStart.assign(1, 0);
  level = std::move(sorted);
  return newIndex;
}

class TLatticeBuilder {
public:
  TLatticeBuilder(int dim, const std::function<void(const TCounts&)>& checkCounts)
      : Dim(dim), CheckCounts(checkCounts) {
    Lattice.Dim = dim;
    Lattice.Levels.resize(static_cast<std::size_t>(dim));
  }

  TFaceLattice Run(const TFaceLevel& facets) {
    TakeFacets(facets);
    for (int k = Dim - 1; k >= 1; --k) AddLevelBelow(k);
    Verify();
    return std::move(Lattice);
  }

private:
  void TakeFacets(const TFaceLevel& facets) {
    TFaceLevel& top = Lattice.Levels[static_cast<std::size_t>(Dim - 1)];
    TFaceTable table(top);
    std::vector<uint32_t> points;
    for (std::size_t i = 0; i < facets.Count(); ++i) {
      const auto source = facets.PointsOf(i);
      points.assign(source.begin(), source.end());
      std::sort(points.begin(), points.end());
      points.erase(std::unique(points.begin(), points.end()), points.end());
      bool added = false;
      table.Insert(points, added);
      for (const uint32_t p : points) PointCount = std::max<std::size_t>(PointCount, std::size_t{p} + 1);
    }
    SortLevel(top);
    // Every facet of the polytope lies in the polytope itself.
    Parent.assign(top.Count(), 0);
    Mark.assign(PointCount, 0);
    Kept.assign(PointCount, NoKept);
    KeptStamp.assign(PointCount, 0);
  }

  TCounts CountsSoFar(int below, std::size_t belowCount) const {
    TCounts counts;
    counts.Dim = Dim;
    counts.N[static_cast<std::size_t>(Dim)] = 1;
    for (int k = below + 1; k < Dim; ++k) counts.N[static_cast<std::size_t>(k)] = static_cast<double>(Lattice.Levels[static_cast<std::size_t>(k)].Count());
    counts.N[static_cast<std::size_t>(below)] = static_cast<double>(belowCount);
    return counts;
  }

  // The facets of every face of dimension k: fills Levels[k - 1] and the
  // Bounds of Levels[k].
  void AddLevelBelow(int k) {
    TFaceLevel& level = Lattice.Levels[static_cast<std::size_t>(k)];
    TFaceLevel& below = Lattice.Levels[static_cast<std::size_t>(k - 1)];
    CheckCounts(CountsSoFar(k - 1, 0));
    TFaceTable table(below);
    std::vector<uint32_t> belowParent;
    std::vector<uint32_t> subset;
    level.BoundStart.assign(1, 0);
    level.Bounds.clear();
    const auto add = [&](std::span<const uint32_t> points, uint32_t face) {
      bool added = false;
      level.Bounds.push_back(table.Insert(points, added));
      if (!added) return;
      belowParent.push_back(face);
      if (below.Count() % 65536 == 0) CheckCounts(CountsSoFar(k - 1, below.Count()));
    };
    for (uint32_t face = 0; face < level.Count(); ++face) {
      const auto points = level.PointsOf(face);
      if (points.size() < static_cast<std::size_t>(k) + 1)
        Inconsistent(Msg::LatticeFaceWithPoints(k, points.size()));
      if (points.size() == static_cast<std::size_t>(k) + 1) {
        for (std::size_t drop = 0; drop < points.size(); ++drop) {
          subset.assign(points.begin(), points.end());
          subset.erase(subset.begin() + static_cast<std::ptrdiff_t>(drop));
          add(subset, face);
        }
      } else {
        FindFacets(k, face);
        for (const uint32_t c : Largest) add(CandidatePoints(c), face);
      }
      level.BoundStart.push_back(static_cast<uint32_t>(level.Bounds.size()));
    }
    CheckCounts(CountsSoFar(k - 1, below.Count()));

    const std::vector<uint32_t> newIndex = SortLevel(below);
    for (uint32_t& b : level.Bounds) b = newIndex[b];
    for (std::size_t face = 0; face < level.Count(); ++face)
      std::sort(level.Bounds.begin() + level.BoundStart[face], level.Bounds.begin() + level.BoundStart[face + 1]);
    Parent.assign(below.Count(), 0);
    for (std::size_t i = 0; i < belowParent.size(); ++i) Parent[newIndex[i]] = belowParent[i];
  }

  std::span<const uint32_t> CandidatePoints(uint32_t c) const {
    return {CandidateItems.data() + CandidateStart[c], CandidateItems.data() + CandidateStart[c + 1]};
  }

  // Leaves in Largest the candidates that are the facets of a face of
  // dimension k that is not a simplex.
  void FindFacets(int k, uint32_t face) {
    const TFaceLevel& level = Lattice.Levels[static_cast<std::size_t>(k)];
    const auto points = level.PointsOf(face);
    ++Stamp;
    for (const uint32_t p : points) Mark[p] = Stamp;
    CandidateStart.assign(1, 0);
    CandidateItems.clear();
    const auto consider = [&](uint32_t other) {
      for (const uint32_t p : level.PointsOf(other))
        if (Mark[p] == Stamp) CandidateItems.push_back(p);
      // A facet of F has at least k points.
      if (CandidateItems.size() - CandidateStart.back() < static_cast<std::size_t>(k))
        CandidateItems.resize(CandidateStart.back());
      else
        CandidateStart.push_back(static_cast<uint32_t>(CandidateItems.size()));
    };
    if (k == Dim - 1) {
      BuildIncidence();
      ++NeighbourStamp;
      for (const uint32_t p : points)
        for (uint32_t i = IncidenceStart[p]; i < IncidenceStart[p + 1]; ++i) {
          const uint32_t other = Incidence[i];
          if (other == face) continue;
          if (SharedStamp[other] != NeighbourStamp) {
            SharedStamp[other] = NeighbourStamp;
            Shared[other] = 0;
            Neighbours.push_back(other);
          }
          ++Shared[other];
        }
      for (const uint32_t other : Neighbours)
        if (Shared[other] >= static_cast<uint32_t>(k)) consider(other);
      Neighbours.clear();
    } else {
      const TFaceLevel& above = Lattice.Levels[static_cast<std::size_t>(k + 1)];
      for (const uint32_t other : above.BoundsOf(Parent[face]))
        if (other != face) consider(other);
    }
    SelectLargest();
  }

  // The facets of every facet of the polytope, by point.
  void BuildIncidence() {
    if (!IncidenceStart.empty()) return;
    const TFaceLevel& top = Lattice.Levels[static_cast<std::size_t>(Dim - 1)];
    IncidenceStart.assign(PointCount + 1, 0);
    for (const uint32_t p : top.Points) ++IncidenceStart[p + 1];
    for (std::size_t p = 0; p < PointCount; ++p) IncidenceStart[p + 1] += IncidenceStart[p];
    Incidence.resize(top.Points.size());
    std::vector<uint32_t> next(IncidenceStart.begin(), IncidenceStart.end() - 1);
    for (uint32_t f = 0; f < top.Count(); ++f)
      for (const uint32_t p : top.PointsOf(f)) Incidence[next[p]++] = f;
    SharedStamp.assign(top.Count(), 0);
    Shared.assign(top.Count(), 0);
  }

  // Keeps the candidates contained in no other one, each once. Larger sets
  // come first, so a set is compared only with the kept sets through its
  // first point.
  void SelectLargest() {
    const auto count = static_cast<uint32_t>(CandidateStart.size() - 1);
    Order.resize(count);
    std::iota(Order.begin(), Order.end(), 0u);
    std::sort(Order.begin(), Order.end(), [&](uint32_t a, uint32_t b) {
      const auto pa = CandidatePoints(a);
      const auto pb = CandidatePoints(b);
      if (pa.size() != pb.size()) return pa.size() > pb.size();
      return LexicographicallyLess(pa, pb);
    });
    Largest.clear();
    KeptNodes.clear();
    ++Stamp;
    for (std::size_t i = 0; i < Order.size(); ++i) {
      const auto points = CandidatePoints(Order[i]);
      if (i > 0 && std::ranges::equal(points, CandidatePoints(Order[i - 1]))) continue;
      const uint32_t first = points.front();
      bool contained = false;
      if (KeptStamp[first] == Stamp)
        for (uint32_t node = Kept[first]; node != NoKept && !contained; node = KeptNodes[node].Next) {
          const auto keptPoints = CandidatePoints(KeptNodes[node].Candidate);
          contained = std::includes(keptPoints.begin(), keptPoints.end(), points.begin(), points.end());
        }
      if (contained) continue;
      Largest.push_back(Order[i]);
      for (const uint32_t p : points) {
        if (KeptStamp[p] != Stamp) {
          KeptStamp[p] = Stamp;
          Kept[p] = NoKept;
        }
        KeptNodes.push_back({Order[i], Kept[p]});
        Kept[p] = static_cast<uint32_t>(KeptNodes.size() - 1);
      }
    }
  }

  void Verify() {
    const auto& levels = Lattice.Levels;
    for (std::size_t v = 0; v < levels[0].Count(); ++v)
      if (levels[0].PointsOf(v).size() != 1) Inconsistent(TMessageId::LatticeVertexOfSeveralPoints);
    for (int k = 1; k < Dim; ++k) {
      const TFaceLevel& level = levels[static_cast<std::size_t>(k)];
      for (std::size_t f = 0; f < level.Count(); ++f)
        if (level.BoundsOf(f).size() < static_cast<std::size_t>(k) + 1)
          Inconsistent(Msg::LatticeFaceWithSides(k, level.BoundsOf(f).size()));
    }
    if (levels[static_cast<std::size_t>(Dim - 1)].Count() < static_cast<std::size_t>(Dim) + 1)
      Inconsistent(TMessageId::LatticeTooFewFacets);
    // Inside every face of dimension 2 or more, each face of a facet lies in
    // exactly two facets.
    std::vector<uint32_t> seen;
    std::vector<uint32_t> touched;
    for (int k = 2; k <= Dim; ++k) {
      const TFaceLevel& facetsLevel = levels[static_cast<std::size_t>(k - 1)];
      seen.assign(levels[static_cast<std::size_t>(k - 2)].Count(), 0);
      const auto checkFace = [&](auto facetIds) {
        for (const uint32_t f : facetIds)
          for (const uint32_t r : facetsLevel.BoundsOf(f))
            if (seen[r]++ == 0) touched.push_back(r);
        for (const uint32_t r : touched) {
          if (seen[r] != 2)
            Inconsistent(Msg::LatticeRidgeInFacets(k - 2, seen[r], k));
          seen[r] = 0;
        }
        touched.clear();
      };
      if (k == Dim) {
        std::vector<uint32_t> all(facetsLevel.Count());
        std::iota(all.begin(), all.end(), 0u);
        checkFace(std::span<const uint32_t>(all));
      } else {
        const TFaceLevel& level = levels[static_cast<std::size_t>(k)];
        for (std::size_t q = 0; q < level.Count(); ++q) checkFace(level.BoundsOf(q));
      }
    }
    long long euler = Dim % 2 == 0 ? 1 : -1;
    for (int k = 0; k < Dim; ++k)
      euler += (k % 2 == 0 ? 1 : -1) * static_cast<long long>(levels[static_cast<std::size_t>(k)].Count());
    if (euler != 1) Inconsistent(TMessageId::LatticeEuler);
  }

  struct TKeptNode {
    uint32_t Candidate;
    uint32_t Next;
  };
  static constexpr uint32_t NoKept = 0xFFFFFFFFu;

  const int Dim;
  const std::function<void(const TCounts&)>& CheckCounts;
  TFaceLattice Lattice;
  std::size_t PointCount = 0;
  std::vector<uint32_t> Parent;  // One face of the level above containing each face of the current level.

  // Scratch of FindFacets and SelectLargest, kept between faces.
  uint32_t Stamp = 0;
  std::vector<uint32_t> Mark;
  std::vector<uint32_t> CandidateStart;
  std::vector<uint32_t> CandidateItems;
  std::vector<uint32_t> Order;
  std::vector<uint32_t> Largest;
  std::vector<uint32_t> Kept;
  std::vector<uint32_t> KeptStamp;
  std::vector<TKeptNode> KeptNodes;
  std::vector<uint32_t> IncidenceStart;
  std::vector<uint32_t> Incidence;
  uint32_t NeighbourStamp = 0;
  std::vector<uint32_t> SharedStamp;
  std::vector<uint32_t> Shared;
  std::vector<uint32_t> Neighbours;
};

}  // namespace

TFaceLattice BuildFaceLattice(int dim, const TFaceLevel& facets,
                              const std::function<void(const TCounts&)>& checkCounts) {
  TLatticeBuilder builder(dim, checkCounts);
  return builder.Run(facets);
}
