#include "construct/FaceLattice.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "construct/ConstructMessages.h"
#include "model/Errors.h"

// Why the facets of a face F of dimension k are the largest of its
// intersections with its neighbours: every face of a polytope is the
// intersection of the facets that contain it, and every face of dimension
// k - 1 lies in exactly two faces of dimension k inside any face of dimension
// k + 1 (the "diamond" property of face lattices). So inside one face Q of
// dimension k + 1 that contains F, each facet of F is F ∩ G for the other face
// G of Q through it, while every other F ∩ G is a smaller face of F (for a
// facet of the polytope, Q is the polytope itself). Only the faces G sharing
// at least k points with F are worth trying; they are found through an index
// of Q's faces by point.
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

// The faces of a set of faces through each of their points.
class TIncidence {
public:
  explicit TIncidence(std::size_t pointCount) : LocalOf(pointCount, 0), StampOf(pointCount, 0) {}

  void Build(const TFaceLevel& level, std::span<const uint32_t> faces) {
    ++Stamp;
    uint32_t count = 0;
    for (const uint32_t f : faces)
      for (const uint32_t p : level.PointsOf(f))
        if (StampOf[p] != Stamp) {
          StampOf[p] = Stamp;
          LocalOf[p] = count++;
        }
    Start.assign(std::size_t{count} + 1, 0);
    for (const uint32_t f : faces)
      for (const uint32_t p : level.PointsOf(f)) ++Start[LocalOf[p] + 1];
    for (std::size_t i = 0; i < count; ++i) Start[i + 1] += Start[i];
    Items.resize(Start[count]);
    Next.assign(Start.begin(), Start.end() - 1);
    for (const uint32_t f : faces)
      for (const uint32_t p : level.PointsOf(f)) Items[Next[LocalOf[p]]++] = f;
  }

  // Requires the point to lie on one of the faces.
  std::span<const uint32_t> FacesThrough(uint32_t point) const {
    const uint32_t i = LocalOf[point];
    return {Items.data() + Start[i], Items.data() + Start[i + 1]};
  }

private:
  std::vector<uint32_t> LocalOf;
  std::vector<uint32_t> StampOf;
  uint32_t Stamp = 0;
  std::vector<uint32_t> Start;
  std::vector<uint32_t> Items;
  std::vector<uint32_t> Next;
};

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
    Mark.assign(PointCount, 0);
    Kept.assign(PointCount, NoKept);
    KeptStamp.assign(PointCount, 0);
  }

  TCounts CountsSoFar(int below, std::size_t belowCount) const {
    TCounts counts;
    counts.Dim = Dim;
    counts.N[static_cast<std::size_t>(Dim)] = 1;
    for (int k = below + 1; k < Dim; ++k)
      counts.N[static_cast<std::size_t>(k)] = static_cast<double>(Lattice.Levels[static_cast<std::size_t>(k)].Count());
    counts.N[static_cast<std::size_t>(below)] = static_cast<double>(belowCount);
    return counts;
  }

  // The facets of every face of dimension k: fills Levels[k - 1] and the
  // Bounds of Levels[k]. The faces are taken by the face containing them
  // (Parent; the polytope for its facets), whose faces through each point
  // are looked up when a face is not a simplex.
  void AddLevelBelow(int k) {
    TFaceLevel& level = Lattice.Levels[static_cast<std::size_t>(k)];
    TFaceLevel& below = Lattice.Levels[static_cast<std::size_t>(k - 1)];
    const auto count = static_cast<uint32_t>(level.Count());
    CheckCounts(CountsSoFar(k - 1, 0));
    TFaceTable table(below);
    std::vector<uint32_t> belowParent;
    std::vector<std::pair<uint32_t, uint32_t>> found;  // (face, facet of it in below)
    std::vector<uint32_t> subset;
    const auto add = [&](std::span<const uint32_t> points, uint32_t face) {
      bool added = false;
      found.emplace_back(face, table.Insert(points, added));
      if (!added) return;
      belowParent.push_back(face);
      if (below.Count() % 65536 == 0) CheckCounts(CountsSoFar(k - 1, below.Count()));
    };
    const auto facetsOf = [&](uint32_t face, const TIncidence* incidence) {
      const auto points = level.PointsOf(face);
      if (points.size() < static_cast<std::size_t>(k) + 1)
        Inconsistent(Msg::LatticeFaceWithPoints(k, points.size()));
      if (points.size() == static_cast<std::size_t>(k) + 1) {
        // The subsets without one point, from the last point to the first.
        subset.assign(points.begin(), points.end() - 1);
        add(subset, face);
        for (std::size_t drop = points.size() - 1; drop-- > 0;) {
          subset[drop] = points[drop + 1];
          add(subset, face);
        }
      } else {
        FindFacets(k, face, *incidence);
        for (const uint32_t c : Largest) add(CandidatePoints(c), face);
      }
    };
    const auto isSimplex = [&](uint32_t face) { return level.PointsOf(face).size() == static_cast<std::size_t>(k) + 1; };
    SeenStamp.assign(count, 0);

    std::vector<uint32_t> faces(count);
    std::iota(faces.begin(), faces.end(), 0u);
    TIncidence incidence(PointCount);
    if (k == Dim - 1) {
      if (!std::all_of(faces.begin(), faces.end(), isSimplex)) incidence.Build(level, faces);
      for (const uint32_t face : faces) facetsOf(face, &incidence);
    } else {
      // The faces in the order of their parents, and each parent's faces
      // (its bounds) through each point.
      const TFaceLevel& above = Lattice.Levels[static_cast<std::size_t>(k + 1)];
      std::stable_sort(faces.begin(), faces.end(), [&](uint32_t a, uint32_t b) { return Parent[a] < Parent[b]; });
      for (std::size_t i = 0; i < faces.size();) {
        std::size_t end = i;
        while (end < faces.size() && Parent[faces[end]] == Parent[faces[i]]) ++end;
        const auto children = std::span<const uint32_t>(faces).subspan(i, end - i);
        if (!std::all_of(children.begin(), children.end(), isSimplex)) incidence.Build(level, above.BoundsOf(Parent[faces[i]]));
        for (const uint32_t face : children) facetsOf(face, &incidence);
        i = end;
      }
    }
    CheckCounts(CountsSoFar(k - 1, below.Count()));

    const std::vector<uint32_t> newIndex = SortLevel(below);
    level.BoundStart.assign(std::size_t{count} + 1, 0);
    for (const auto& [face, facet] : found) ++level.BoundStart[face + 1];
    for (std::size_t f = 0; f < count; ++f) level.BoundStart[f + 1] += level.BoundStart[f];
    level.Bounds.resize(found.size());
    std::vector<uint32_t> next(level.BoundStart.begin(), level.BoundStart.end() - 1);
    for (const auto& [face, facet] : found) level.Bounds[next[face]++] = newIndex[facet];
    for (std::size_t f = 0; f < count; ++f)
      std::sort(level.Bounds.begin() + level.BoundStart[f], level.Bounds.begin() + level.BoundStart[f + 1]);
    Parent.assign(below.Count(), 0);
    for (std::size_t i = 0; i < belowParent.size(); ++i) Parent[newIndex[i]] = belowParent[i];
  }

  std::span<const uint32_t> CandidatePoints(uint32_t c) const {
    return {CandidateItems.data() + CandidateStart[c], CandidateItems.data() + CandidateStart[c + 1]};
  }

  // Leaves in Largest the candidates that are the facets of a face of
  // dimension k that is not a simplex. incidence holds the faces of
  // dimension k next to it. A facet of the face has at least k points, so the
  // faces worth intersecting with share k points with it: each passes through
  // one of any |face| - k + 1 of its points, and the points of fewest faces are
  // taken (a pyramid's apex may lie on thousands).
  void FindFacets(int k, uint32_t face, const TIncidence& incidence) {
    const TFaceLevel& level = Lattice.Levels[static_cast<std::size_t>(k)];
    const auto points = level.PointsOf(face);
    ++Stamp;
    for (const uint32_t p : points) Mark[p] = Stamp;
    CandidateStart.assign(1, 0);
    CandidateItems.clear();
    const auto consider = [&](uint32_t other) {
      for (const uint32_t p : level.PointsOf(other))
        if (Mark[p] == Stamp) CandidateItems.push_back(p);
      if (CandidateItems.size() - CandidateStart.back() < static_cast<std::size_t>(k))
        CandidateItems.resize(CandidateStart.back());
      else
        CandidateStart.push_back(static_cast<uint32_t>(CandidateItems.size()));
    };
    ByDegree.assign(points.begin(), points.end());
    std::sort(ByDegree.begin(), ByDegree.end(), [&](uint32_t a, uint32_t b) {
      return incidence.FacesThrough(a).size() < incidence.FacesThrough(b).size();
    });
    ++NeighbourStamp;
    for (std::size_t i = 0; i + static_cast<std::size_t>(k) <= points.size(); ++i)
      for (const uint32_t other : incidence.FacesThrough(ByDegree[i]))
        if (other != face && SeenStamp[other] != NeighbourStamp) {
          SeenStamp[other] = NeighbourStamp;
          consider(other);
        }
    SelectLargest();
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
  std::vector<uint32_t> ByDegree;
  uint32_t NeighbourStamp = 0;
  std::vector<uint32_t> SeenStamp;
  std::vector<uint32_t> CandidateStart;
  std::vector<uint32_t> CandidateItems;
  std::vector<uint32_t> Order;
  std::vector<uint32_t> Largest;
  std::vector<uint32_t> Kept;
  std::vector<uint32_t> KeptStamp;
  std::vector<TKeptNode> KeptNodes;
};

}  // namespace

TFaceLattice BuildFaceLattice(int dim, const TFaceLevel& facets,
                              const std::function<void(const TCounts&)>& checkCounts) {
  TLatticeBuilder builder(dim, checkCounts);
  return builder.Run(facets);
}
