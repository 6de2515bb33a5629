#include "construct/WythoffPart.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>

#include "construct/WythoffFaces.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

bool Has(TNodeSet set, int node) { return (set >> node) & 1u; }

// Reserves room for n elements and asks for huge pages under it before it is
// filled: the large arrays of a lattice are written once, front to back or at
// random, and a fault that maps 2 MiB in place of 4 KiB saves most of the
// time that the system spends on them.
template <class T>
void ReserveLarge(std::vector<T>& v, std::size_t n) {
  v.reserve(n);
  constexpr std::uintptr_t Huge = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(v.data());
  const std::uintptr_t begin = (start + Huge - 1) & ~(Huge - 1);
  const std::uintptr_t end = (start + n * sizeof(T)) & ~(Huge - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// A vector of n copies of value, on huge pages where it is large.
template <class T>
std::vector<T> LargeVector(std::size_t n, T value) {
  std::vector<T> v;
  ReserveLarge(v, n);
  v.assign(n, value);
  return v;
}

std::vector<int> NodesOf(const TCoxeterDiagram& diagram, TNodeSet part) {
  std::vector<int> nodes;
  for (int i = 0; i < diagram.Nodes; ++i)
    if (Has(part, i)) nodes.push_back(i);
  return nodes;
}

// cos(pi / m), with the values of the small orders written out so that an
// order of 2 gives an exact right angle.
double CosPiOver(int64_t m) {
  switch (m) {
    case 2: return 0.0;
    case 3: return 0.5;
    case 4: return std::sqrt(0.5);
    case 5: return (1 + std::sqrt(5.0)) / 4;
    case 6: return std::sqrt(3.0) / 2;
    default: return std::cos(Pi / static_cast<double>(m));
  }
}

// The mirrors of a part in its own coordinates: unit simple roots, the rows
// of the lower Cholesky factor of the Gram matrix (root i lies in the span of
// the first i + 1 axes), and the seed at distance 1/2 from the mirrors of the
// ringed nodes and on the others, so that its reflection in a ringed mirror
// lies at distance 1.
struct TMirrors {
  int N = 0;
  std::array<std::array<double, MaxDim>, MaxDim> Roots{};
  std::array<double, MaxDim> Seed{};

  TMirrors(const TCoxeterDiagram& diagram, const std::vector<int>& nodes) : N(static_cast<int>(nodes.size())) {
    for (int i = 0; i < N; ++i)
      for (int j = 0; j <= i; ++j) {
        double s = i == j ? 1.0 : -CosPiOver(diagram.Order[nodes[i]][nodes[j]]);
        for (int k = 0; k < j; ++k) s -= Roots[i][k] * Roots[j][k];
        Roots[i][j] = i == j ? std::sqrt(s) : s / Roots[j][j];
      }
    for (int i = 0; i < N; ++i) {
      double s = diagram.Ringed[nodes[i]] ? 0.5 : 0.0;
      for (int k = 0; k < i; ++k) s -= Roots[i][k] * Seed[k];
      Seed[i] = s / Roots[i][i];
    }
  }

  void Reflect(double* x, int i) const {
    double dot = 0;
    for (int k = 0; k <= i; ++k) dot += x[k] * Roots[i][k];
    for (int k = 0; k <= i; ++k) x[k] -= 2 * dot * Roots[i][k];
  }

  double SeedRadius() const {
    double r = 0;
    for (int k = 0; k < N; ++k) r += Seed[k] * Seed[k];
    return std::sqrt(r);
  }
};

// --- Parts of one and two nodes -------------------------------------------------

TWythoffLattice SegmentLattice(const std::vector<int>& nodes) {
  TWythoffLattice lattice;
  lattice.Dim = 1;
  lattice.Coords = {0.5, -0.5};
  lattice.Types[0] = {0, 0};
  lattice.Offsets[1] = {0, 2};
  lattice.Bounds[1] = {0, 1};
  lattice.Types[1] = {static_cast<TNodeSet>(1u << nodes[0])};
  lattice.Radius = 0.5;
  return lattice;
}

// The regular polygon of p sides (one node ringed) or 2p sides (both), its
// vertices in their order around it, starting at the seed and going first
// to the seed's image in the mirror of the first ringed node.
TWythoffLattice PolygonLattice(const TCoxeterDiagram& diagram, const std::vector<int>& nodes) {
  const TMirrors mirrors(diagram, nodes);
  const bool bothRinged = diagram.Ringed[nodes[0]] && diagram.Ringed[nodes[1]];
  const int64_t p = diagram.Order[nodes[0]][nodes[1]];
  const auto sides = static_cast<uint32_t>(bothRinged ? 2 * p : p);
  const int first = diagram.Ringed[nodes[0]] ? 0 : 1;
  std::array<double, MaxDim> next = mirrors.Seed;
  mirrors.Reflect(next.data(), first);
  const double x = mirrors.Seed[0];
  const double y = mirrors.Seed[1];
  const double turn = (x * next[1] - y * next[0]) >= 0 ? 1.0 : -1.0;
  const double start = std::atan2(y, x);
  const double radius = mirrors.SeedRadius();

  TWythoffLattice lattice;
  lattice.Dim = 2;
  lattice.Radius = radius;
  lattice.Coords.resize(2 * static_cast<std::size_t>(sides));
  lattice.Coords[0] = x;
  lattice.Coords[1] = y;
  for (uint32_t k = 1; k < sides; ++k) {
    const double angle = start + turn * 2 * Pi * k / sides;
    lattice.Coords[2 * k] = radius * std::cos(angle);
    lattice.Coords[2 * k + 1] = radius * std::sin(angle);
  }
  lattice.Types[0].assign(sides, 0);
  const auto node = [&](int local) { return static_cast<TNodeSet>(1u << nodes[static_cast<std::size_t>(local)]); };
  std::vector<uint64_t>& edgeOffsets = lattice.Offsets[1];
  std::vector<uint32_t>& edgeBounds = lattice.Bounds[1];
  edgeOffsets.reserve(sides + 1);
  edgeOffsets.push_back(0);
  edgeBounds.reserve(2 * static_cast<std::size_t>(sides));
  lattice.Types[1].reserve(sides);
  for (uint32_t k = 0; k < sides; ++k) {
    edgeBounds.push_back(k);
    edgeBounds.push_back(k + 1 == sides ? 0 : k + 1);
    edgeOffsets.push_back(2 * (k + 1));
    // Around a polygon of 2p sides the edges of the two ringed mirrors alternate.
    lattice.Types[1].push_back(node(bothRinged ? (first + static_cast<int>(k % 2)) % 2 : first));
  }
  lattice.Offsets[2] = {0, sides};
  lattice.Bounds[2].resize(sides);
  std::iota(lattice.Bounds[2].begin(), lattice.Bounds[2].end(), 0u);
  lattice.Types[2] = {static_cast<TNodeSet>(node(0) | node(1))};
  return lattice;
}

// --- Parts of three nodes and more: exact orbits --------------------------------

// a + b phi, phi^2 = phi + 1.
struct TGolden {
  int64_t A = 0;
  int64_t B = 0;
};

TGolden Times(TGolden x, TGolden y) { return {x.A * y.A + x.B * y.B, x.A * y.B + x.B * y.A + x.B * y.B}; }

int32_t Narrow(int64_t value) {
  // The labels of vertices stay below the height of the highest root times
  // the seed's, the reduced sums of faces a small multiple of that.
  assert(value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(value);
}

// Exact vectors of a fixed width, each stored once, found again by value.
// A slot holds a key's index and the high half of its hash, so that a probe
// reads a key only when the halves agree.
class TKeyTable {
public:
  TKeyTable(int width, std::size_t expected) : Width(static_cast<std::size_t>(width)) {
    std::size_t slots = 16;
    while (slots < 2 * expected + 2) slots *= 2;
    Slots = LargeVector(slots, Empty);
    ReserveLarge(Keys, expected * Width);
  }

  std::size_t Size() const { return Keys.size() / Width; }
  const int32_t* Key(std::size_t i) const { return Keys.data() + i * Width; }

  uint64_t Hash(const int32_t* key) const {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t w = 0; w < Width; ++w) h = (h ^ static_cast<uint32_t>(key[w])) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
  }

  // Asks the memory for the slot where the search for a key of this hash
  // starts, ahead of the search.
  void Prefetch(uint64_t hash) const { __builtin_prefetch(&Slots[hash & (Slots.size() - 1)]); }

  // The index of the key of this hash, appended when it is new (added is set then).
  uint32_t Insert(const int32_t* key, uint64_t hash, bool& added) {
    if (2 * (Size() + 1) > Slots.size()) Grow();
    const std::size_t mask = Slots.size() - 1;
    const uint64_t tag = hash & 0xFFFFFFFF00000000ull;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint64_t slot = Slots[i];
      if (slot == Empty) {
        const auto id = static_cast<uint32_t>(Size());
        Keys.insert(Keys.end(), key, key + Width);
        Slots[i] = tag | id;
        added = true;
        return id;
      }
      const auto id = static_cast<uint32_t>(slot);
      if ((slot & 0xFFFFFFFF00000000ull) == tag && std::memcmp(Key(id), key, Width * sizeof(int32_t)) == 0) {
        added = false;
        return id;
      }
    }
  }

private:
  static constexpr uint64_t Empty = ~uint64_t{0};

  void Grow() {
    Slots.assign(Slots.size() * 2, Empty);
    const std::size_t mask = Slots.size() - 1;
    for (uint32_t id = 0; id < Size(); ++id) {
      const uint64_t hash = Hash(Key(id));
      std::size_t i = hash & mask;
      while (Slots[i] != Empty) i = (i + 1) & mask;
      Slots[i] = (hash & 0xFFFFFFFF00000000ull) | id;
    }
  }

  std::size_t Width;
  std::vector<int32_t> Keys;
  std::vector<uint64_t> Slots;
};

// Not yet known, in a table of reflections.
constexpr uint32_t Unknown = 0xFFFFFFFFu;

class TExactPart {
public:
  TExactPart(const TCoxeterDiagram& diagram, TNodeSet part)
      : Diagram(diagram), Part(part), Nodes(NodesOf(diagram, part)), N(static_cast<int>(Nodes.size())) {
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) {
        if (i == j || !diagram.Joined(Nodes[i], Nodes[j])) continue;
        Neighbours[i].push_back(j);
        // A_ij A_ji = 4 cos^2(pi / m). For a tree any split of the product
        // gives a Cartan matrix of the group; the order 4 puts the 2 on the
        // side of the lower node.
        switch (diagram.Order[Nodes[i]][Nodes[j]]) {
          case 3: Cartan[i][j] = {-1, 0}; break;
          case 4: Cartan[i][j] = {i < j ? -2 : -1, 0}; break;
          default:
            Cartan[i][j] = {0, -1};
            Golden = true;
            break;
        }
      }
    Step = Golden ? 2 : 1;
    Width = N * Step;
  }

  TWythoffLattice Build();

private:
  // The reflection in mirror i of the exact vector in; false, writing
  // nothing, when the mirror holds it.
  bool Reflect(const int32_t* in, int i, int32_t* out) const {
    const TGolden c{in[i * Step], Golden ? in[i * Step + 1] : 0};
    if (c.A == 0 && c.B == 0) return false;
    std::memcpy(out, in, static_cast<std::size_t>(Width) * sizeof(int32_t));
    out[i * Step] = Narrow(-c.A);
    if (Golden) out[i * Step + 1] = Narrow(-c.B);
    for (const int j : Neighbours[i]) {
      const TGolden product = Times(c, Cartan[i][j]);
      out[j * Step] = Narrow(in[j * Step] - product.A);
      if (Golden) out[j * Step + 1] = Narrow(in[j * Step + 1] - product.B);
    }
    return true;
  }

  TNodeSet Local(TNodeSet global) const {
    TNodeSet local = 0;
    for (int i = 0; i < N; ++i)
      if (Has(global, Nodes[i])) local |= static_cast<TNodeSet>(1u << i);
    return local;
  }

  // The breadth-first search of the orbit of the table's keys (it holds the
  // first) under every reflection. Fills the reflections of the orbit's
  // elements, numbered from `first` in their level: entry (first + f) n + i
  // is first + the index of the image of key f in mirror i. The entries must
  // be Unknown at the start; each pair of images is looked up once, from the
  // one reached first. added(f, i, image) is called for every new key, the
  // image of key f in mirror i.
  template <class TAdded>
  void Orbit(TKeyTable& table, std::vector<uint32_t>& reflections, uint32_t first, TAdded added) const {
    const auto n = static_cast<std::size_t>(N);
    std::array<int32_t, 2 * MaxDim> key{};
    std::array<std::array<int32_t, 2 * MaxDim>, MaxDim> images{};
    std::array<uint64_t, MaxDim> hashes{};
    std::array<bool, MaxDim> pending{};
    for (std::size_t f = 0; f < table.Size(); ++f) {
      const std::size_t row = (first + f) * n;
      std::memcpy(key.data(), table.Key(f), static_cast<std::size_t>(Width) * sizeof(int32_t));
      // The images first, so that the memory fetches their slots together.
      for (std::size_t i = 0; i < n; ++i) {
        pending[i] = false;
        if (reflections[row + i] != Unknown) continue;
        if (!Reflect(key.data(), static_cast<int>(i), images[i].data())) {
          reflections[row + i] = static_cast<uint32_t>(first + f);
          continue;
        }
        hashes[i] = table.Hash(images[i].data());
        table.Prefetch(hashes[i]);
        pending[i] = true;
      }
      for (std::size_t i = 0; i < n; ++i) {
        if (!pending[i]) continue;
        bool isNew = false;
        const uint32_t image = table.Insert(images[i].data(), hashes[i], isNew);
        if (isNew) added(static_cast<uint32_t>(f), static_cast<int>(i), image);
        reflections[row + i] = first + image;
        assert((first + image + 1) * n <= reflections.size());  // The group's order bounds the orbit.
        reflections[(first + image) * n + i] = static_cast<uint32_t>(first + f);
      }
    }
  }

  // The number of facets of a face of this type: its own faces one dimension
  // lower, counted within its nodes.
  std::size_t FacetsOf(const TFaceType& type) const {
    double facets = 0;
    for (const TFaceType& lower : WythoffFaceTypes(Diagram, type.Nodes))
      if (lower.Dim == type.Dim - 1) facets += lower.Count;
    return static_cast<std::size_t>(facets);
  }

  // The elements of `level` that the reflections of `generators` (local)
  // reach from `start`, in breadth-first order, appended to `reached`.
  void Reach(uint32_t start, TNodeSet generators, const std::vector<uint32_t>& reflections,
             std::vector<uint32_t>& stamps, std::vector<uint32_t>& reached) {
    ++Stamp;
    const std::size_t first = reached.size();
    reached.push_back(start);
    stamps[start] = Stamp;
    for (std::size_t at = first; at < reached.size(); ++at)
      for (int i = 0; i < N; ++i) {
        if (!Has(generators, i)) continue;
        const uint32_t next = reflections[static_cast<std::size_t>(reached[at]) * static_cast<std::size_t>(N) + static_cast<std::size_t>(i)];
        if (stamps[next] != Stamp) {
          stamps[next] = Stamp;
          reached.push_back(next);
        }
      }
  }

  // The exact sum of the vertices of the face of `type` through the seed,
  // divided by the greatest common divisor of its entries.
  std::vector<int32_t> SeedKey(TNodeSet type, const TKeyTable& vertices, const std::vector<uint32_t>& reflections,
                               std::vector<uint32_t>& stamps) {
    std::vector<uint32_t> reached;
    Reach(0, Local(type), reflections, stamps, reached);
    std::vector<int64_t> sum(static_cast<std::size_t>(Width), 0);
    for (const uint32_t v : reached)
      for (int w = 0; w < Width; ++w) sum[static_cast<std::size_t>(w)] += vertices.Key(v)[w];
    int64_t divisor = 0;
    for (const int64_t x : sum) divisor = std::gcd(divisor, x);
    std::vector<int32_t> key(static_cast<std::size_t>(Width));
    for (int w = 0; w < Width; ++w)
      key[static_cast<std::size_t>(w)] = Narrow(divisor > 1 ? sum[static_cast<std::size_t>(w)] / divisor : sum[static_cast<std::size_t>(w)]);
    return key;
  }

  // Puts the edges of a polygon into their order around it.
  static void ChainEdges(std::vector<uint32_t>& edges, const TWythoffLattice& lattice) {
    const auto end = [&](uint32_t edge, int which) { return lattice.Bounds[1][lattice.Offsets[1][edge] + static_cast<uint64_t>(which)]; };
    uint32_t at = end(edges[0], 1);
    for (std::size_t k = 1; k < edges.size(); ++k)
      for (std::size_t j = k; j < edges.size(); ++j) {
        const uint32_t e = edges[j];
        if (end(e, 0) != at && end(e, 1) != at) continue;
        at = end(e, 0) == at ? end(e, 1) : end(e, 0);
        std::swap(edges[k], edges[j]);
        break;
      }
  }

  const TCoxeterDiagram& Diagram;
  TNodeSet Part;
  std::vector<int> Nodes;
  int N;
  std::array<std::array<TGolden, MaxDim>, MaxDim> Cartan{};
  std::array<std::vector<int>, MaxDim> Neighbours;
  bool Golden = false;
  int Step = 1;
  int Width = 0;
  uint32_t Stamp = 0;
};

TWythoffLattice TExactPart::Build() {
  const std::vector<TFaceType> types = WythoffFaceTypes(Diagram, Part);
  const auto n = static_cast<std::size_t>(N);
  TWythoffLattice lattice;
  lattice.Dim = N;

  // The vertices: the orbit of the seed weight.
  const auto vertexCount = static_cast<std::size_t>(types.front().Count);
  std::vector<uint32_t> below = LargeVector(vertexCount * n, Unknown);  // Reflections of the level below.
  std::vector<std::vector<int32_t>> seedKeys(types.size());
  {
    TKeyTable vertices(Width, vertexCount);
    std::vector<int32_t> key(static_cast<std::size_t>(Width), 0);
    for (int i = 0; i < N; ++i)
      if (Diagram.Ringed[Nodes[i]]) key[static_cast<std::size_t>(i * Step)] = 1;
    bool added = false;
    vertices.Insert(key.data(), vertices.Hash(key.data()), added);
    std::vector<uint32_t> parent{0};
    std::vector<uint8_t> mirror{0};
    parent.reserve(vertexCount);
    mirror.reserve(vertexCount);
    Orbit(vertices, below, 0, [&](uint32_t from, int i, uint32_t) {
      parent.push_back(from);
      mirror.push_back(static_cast<uint8_t>(i));
    });
    assert(vertices.Size() == vertexCount);

    std::vector<uint32_t> stamps(vertexCount, 0);
    for (std::size_t t = 1; t < types.size(); ++t)
      if (types[t].Dim < N) seedKeys[t] = SeedKey(types[t].Nodes, vertices, below, stamps);

    const TMirrors mirrors(Diagram, Nodes);
    lattice.Radius = mirrors.SeedRadius();
    lattice.Coords.resize(vertexCount * n);
    std::copy(mirrors.Seed.begin(), mirrors.Seed.begin() + N, lattice.Coords.begin());
    for (std::size_t v = 1; v < vertexCount; ++v) {
      double* x = &lattice.Coords[v * n];
      std::copy_n(&lattice.Coords[parent[v] * n], n, x);
      mirrors.Reflect(x, mirror[v]);
    }
    lattice.Types[0].assign(vertexCount, 0);
  }

  // The faces, a dimension at a time.
  std::vector<uint32_t> seedBounds;
  for (int k = 1; k < N; ++k) {
    std::size_t levelCount = 0;
    std::size_t levelBounds = 0;
    for (const TFaceType& type : types)
      if (type.Dim == k) {
        levelCount += static_cast<std::size_t>(type.Count);
        levelBounds += static_cast<std::size_t>(type.Count) * FacetsOf(type);
      }
    std::vector<uint32_t> reflections = LargeVector(levelCount * n, Unknown);
    std::vector<uint64_t>& offsets = lattice.Offsets[k];
    std::vector<uint32_t>& bounds = lattice.Bounds[k];
    ReserveLarge(offsets, levelCount + 1);
    offsets.push_back(0);
    ReserveLarge(bounds, levelBounds);
    ReserveLarge(lattice.Types[k], levelCount);
    std::vector<uint32_t> stamps = LargeVector(lattice.Count(k - 1), uint32_t{0});
    Stamp = 0;

    for (std::size_t t = 0; t < types.size(); ++t) {
      const TFaceType& type = types[t];
      if (type.Dim != k) continue;
      const auto count = static_cast<std::size_t>(type.Count);
      const auto first = static_cast<uint32_t>(lattice.Types[k].size());
      const TNodeSet local = Local(type.Nodes);

      // The boundary of the face through the seed: the faces one dimension
      // lower through the seed whose type lies in this one, and their images
      // under this type's reflections.
      seedBounds.clear();
      std::size_t lowerFirst = 0;
      for (const TFaceType& lower : types) {
        if (lower.Dim != k - 1) continue;
        if ((lower.Nodes & ~type.Nodes) == 0) Reach(static_cast<uint32_t>(lowerFirst), local, below, stamps, seedBounds);
        lowerFirst += static_cast<std::size_t>(lower.Count);
      }
      if (k == 2) ChainEdges(seedBounds, lattice);

      TKeyTable faces(Width, count);
      bool added = false;
      faces.Insert(seedKeys[t].data(), faces.Hash(seedKeys[t].data()), added);
      bounds.insert(bounds.end(), seedBounds.begin(), seedBounds.end());
      offsets.push_back(bounds.size());
      Orbit(faces, reflections, first, [&](uint32_t from, int i, uint32_t) {
        // The image's boundary is the image of the boundary of the face it
        // was found from.
        for (uint64_t j = offsets[first + from]; j < offsets[first + from + 1]; ++j)
          bounds.push_back(below[bounds[j] * n + static_cast<std::size_t>(i)]);
        offsets.push_back(bounds.size());
      });
      assert(faces.Size() == count);
      lattice.Types[k].insert(lattice.Types[k].end(), count, type.Nodes);
    }
    below = std::move(reflections);
  }

  // The polytope itself, bounded by every facet.
  const auto facets = static_cast<uint32_t>(lattice.Count(N - 1));
  lattice.Offsets[N] = {0, facets};
  lattice.Bounds[N].resize(facets);
  std::iota(lattice.Bounds[N].begin(), lattice.Bounds[N].end(), 0u);
  lattice.Types[N] = {Part};
  return lattice;
}

}  // namespace

TWythoffLattice BuildPartLattice(const TCoxeterDiagram& diagram, TNodeSet part) {
  const std::vector<int> nodes = NodesOf(diagram, part);
  if (nodes.size() == 1) return SegmentLattice(nodes);
  if (nodes.size() == 2) return PolygonLattice(diagram, nodes);
  return TExactPart(diagram, part).Build();
}
