#include "construct/Wythoff.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include "construct/ConstructMessages.h"
#include "construct/CoxeterGroup.h"
#include "construct/DiagramMessages.h"
#include "construct/WythoffFaces.h"
#include "construct/WythoffPart.h"
#include "model/Errors.h"

namespace {

// The Cartesian product of the factors' lattices. Its elements of one
// dimension fall into blocks, one per tuple of the factors' dimensions, in
// lexicographic order of the tuples; inside a block an element's index is
// the mixed-radix number of its factors' indices, the last factor's lowest.
class TProduct {
public:
  explicit TProduct(std::vector<TWythoffLattice> factors) : Factors(std::move(factors)) {
    for (const TWythoffLattice& f : Factors) Dim += f.Dim;
    std::array<int, MaxDim> dims{};
    AddBlocks(0, dims);
    for (auto& level : Levels) {
      uint64_t offset = 0;
      for (TBlock& block : level) {
        block.Offset = offset;
        offset += block.Size;
      }
    }
  }

  TWythoffLattice Build() {
    TWythoffLattice product;
    product.Dim = Dim;
    for (const TWythoffLattice& f : Factors) product.Radius = std::hypot(product.Radius, f.Radius);
    BuildVertices(product);
    for (int k = 1; k <= Dim; ++k) BuildLevel(product, k);
    return product;
  }

private:
  struct TBlock {
    std::array<int, MaxDim> Dims{};
    std::array<uint64_t, MaxDim> Stride{};  // Of each factor's index.
    uint64_t Size = 1;
    uint64_t Offset = 0;                    // Within its level.
  };

  static uint64_t Code(const std::array<int, MaxDim>& dims) {
    uint64_t code = 0;
    for (int j = MaxDim - 1; j >= 0; --j) code = code * (MaxDim + 1) + static_cast<uint64_t>(dims[j]);
    return code;
  }

  void AddBlocks(std::size_t factor, std::array<int, MaxDim>& dims) {
    if (factor == Factors.size()) {
      TBlock block;
      block.Dims = dims;
      int k = 0;
      for (std::size_t j = Factors.size(); j-- > 0;) {
        block.Stride[j] = block.Size;
        block.Size *= Factors[j].Count(dims[j]);
        k += dims[j];
      }
      Index[Code(dims)] = Levels[k].size();
      Levels[k].push_back(block);
      return;
    }
    for (int d = 0; d <= Factors[factor].Dim; ++d) {
      dims[factor] = d;
      AddBlocks(factor + 1, dims);
    }
    dims[factor] = 0;
  }

  const TBlock& Neighbour(const TBlock& block, std::size_t factor) const {
    std::array<int, MaxDim> dims = block.Dims;
    --dims[factor];
    return Levels[static_cast<std::size_t>(LevelOf(dims))][Index.at(Code(dims))];
  }

  int LevelOf(const std::array<int, MaxDim>& dims) const {
    int k = 0;
    for (std::size_t j = 0; j < Factors.size(); ++j) k += dims[j];
    return k;
  }

  // Steps the factors' indices through a block, the last factor fastest.
  void Advance(const TBlock& block, std::array<uint32_t, MaxDim>& at) const {
    for (std::size_t j = Factors.size(); j-- > 0;) {
      if (++at[j] < Factors[j].Count(block.Dims[j])) return;
      at[j] = 0;
    }
  }

  void BuildVertices(TWythoffLattice& product) const {
    const TBlock& block = Levels[0][0];
    product.Coords.reserve(block.Size * static_cast<uint64_t>(Dim));
    product.Types[0].assign(block.Size, 0);
    std::array<uint32_t, MaxDim> at{};
    for (uint64_t v = 0; v < block.Size; ++v, Advance(block, at))
      for (std::size_t j = 0; j < Factors.size(); ++j) {
        const auto n = static_cast<std::size_t>(Factors[j].Dim);
        const double* x = &Factors[j].Coords[at[j] * n];
        product.Coords.insert(product.Coords.end(), x, x + n);
      }
  }

  void BuildLevel(TWythoffLattice& product, int k) const {
    std::vector<uint64_t>& offsets = product.Offsets[k];
    std::vector<uint32_t>& bounds = product.Bounds[k];
    offsets.push_back(0);
    const std::size_t factors = Factors.size();
    for (const TBlock& block : Levels[k]) {
      std::array<const TBlock*, MaxDim> neighbours{};
      for (std::size_t j = 0; j < factors; ++j)
        if (block.Dims[j] > 0) neighbours[j] = &Neighbour(block, j);
      // A square, the product of two edges, lists its edges around it.
      int firstEdge = -1;
      int secondEdge = -1;
      if (k == 2)
        for (std::size_t j = 0; j < factors; ++j)
          if (block.Dims[j] == 1) (firstEdge < 0 ? firstEdge : secondEdge) = static_cast<int>(j);
      std::array<uint32_t, MaxDim> at{};
      for (uint64_t e = 0; e < block.Size; ++e, Advance(block, at)) {
        TNodeSet type = 0;
        for (std::size_t j = 0; j < factors; ++j) type |= Factors[j].Types[block.Dims[j]][at[j]];
        product.Types[k].push_back(type);
        // The index of the element with factor j's index replaced by b.
        const auto replaced = [&](std::size_t j, uint32_t b) {
          const TBlock& to = *neighbours[j];
          uint64_t index = to.Offset + b * to.Stride[j];
          for (std::size_t l = 0; l < factors; ++l)
            if (l != j) index += at[l] * to.Stride[l];
          return static_cast<uint32_t>(index);
        };
        const auto ends = [&](std::size_t j) {
          const TWythoffLattice& factor = Factors[j];
          const uint64_t from = factor.Offsets[1][at[j]];
          return std::pair{factor.Bounds[1][from], factor.Bounds[1][from + 1]};
        };
        if (secondEdge >= 0) {
          const auto a = static_cast<std::size_t>(firstEdge);
          const auto b = static_cast<std::size_t>(secondEdge);
          const auto [a0, a1] = ends(a);
          const auto [b0, b1] = ends(b);
          for (const uint32_t side : {replaced(a, a0), replaced(b, b1), replaced(a, a1), replaced(b, b0)})
            bounds.push_back(side);
        } else {
          for (std::size_t j = 0; j < factors; ++j) {
            const int d = block.Dims[j];
            if (d == 0) continue;
            const TWythoffLattice& factor = Factors[j];
            for (uint64_t i = factor.Offsets[d][at[j]]; i < factor.Offsets[d][at[j] + 1]; ++i)
              bounds.push_back(replaced(j, factor.Bounds[d][i]));
          }
        }
        offsets.push_back(bounds.size());
      }
    }
  }

  std::vector<TWythoffLattice> Factors;
  int Dim = 0;
  std::array<std::vector<TBlock>, MaxDim + 1> Levels;
  std::unordered_map<uint64_t, std::size_t> Index;  // Code of the dimensions -> block in its level.
};

// Each face's orbit (model/Element.h), numbered from 1 in the order in which
// the types first occur: the faces of one type are one orbit of the group.
// A polytope of more types than the numbers hold (none of ten nodes has)
// keeps 0 everywhere, as a body of unknown classes.
void MarkFaceOrbits(const TElementList& faces, const std::vector<TNodeSet>& types) {
  std::vector<TNodeSet> seen;
  for (const TNodeSet type : types)
    if (std::find(seen.begin(), seen.end(), type) == seen.end()) seen.push_back(type);
  if (seen.size() > 255 || types.size() != faces.size()) return;
  for (std::size_t e = 0; e < faces.size(); ++e) {
    const auto orbit = std::find(seen.begin(), seen.end(), types[e]) - seen.begin();
    faces[e]->Orbit = static_cast<uint8_t>(orbit + 1);
  }
}

// The body of the lattice; each level's arrays are let go once its elements
// exist.
std::unique_ptr<TObj> BodyOf(TWythoffLattice& lattice) {
  const int n = lattice.Dim;
  auto body = std::make_unique<TObj>();
  body->SetDim(n);
  const std::size_t vertexCount = lattice.Count(0);
  TElementList& vertices = body->Lists[0];
  vertices.Reserve(vertexCount);
  for (std::size_t v = 0; v < vertexCount; ++v) {
    TElement* vertex = NewVertex(n);
    std::copy_n(&lattice.Coords[v * static_cast<std::size_t>(n)], n, vertex->Coords->X);
    vertices.Append(vertex);
  }
  std::vector<double>().swap(lattice.Coords);
  for (int k = 1; k <= n; ++k) {
    std::vector<uint64_t>& offsets = lattice.Offsets[k];
    std::vector<uint32_t>& bounds = lattice.Bounds[k];
    const TElementList& below = body->Lists[k - 1];
    TElementList& list = body->Lists[k];
    const std::size_t count = offsets.size() - 1;
    list.Reserve(count);
    for (std::size_t e = 0; e < count; ++e) {
      TElement* cell = NewCell(k);
      cell->Bounds.reserve(offsets[e + 1] - offsets[e]);
      for (uint64_t j = offsets[e]; j < offsets[e + 1]; ++j) cell->Bounds.push_back(below[bounds[j]]);
      list.Append(cell);
    }
    if (k == 2) MarkFaceOrbits(list, lattice.Types[2]);
    std::vector<uint64_t>().swap(offsets);
    std::vector<uint32_t>().swap(bounds);
  }
  return body;
}

// Refuses a polytope beyond the memory budget. The elements of one
// dimension are numbered in 32 bits; more of them would take more memory
// than a machine has today, and are refused in the same words.
void RequireFits(const TCounts& counts, const TCoxeterDiagram& diagram) {
  EnsureFits(counts, Msg::SubjectWythoff(diagram.Text));
  constexpr double Most = std::numeric_limits<uint32_t>::max();
  for (int k = 0; k <= counts.Dim; ++k)
    if (counts.N[k] > Most)
      throw TRefusedError(Msg::TooManyElements(Msg::SubjectWythoff(diagram.Text), counts.Total(), Most));
}

TCoxeterDiagram UniformDiagram(std::string_view text) {
  TCoxeterDiagram diagram = ParseDiagram(text);
  RequireUniformPolytope(diagram);
  return diagram;
}

}  // namespace

TCounts DiagramCounts(std::string_view text) { return WythoffCounts(UniformDiagram(text)); }

TDiagramForecast ForecastDiagram(std::string_view text) {
  TDiagramForecast forecast;
  try {
    const TCoxeterDiagram diagram = UniformDiagram(text);
    forecast.Counts = WythoffCounts(diagram);
    RequireFits(forecast.Counts, diagram);
    forecast.Accepted = true;
  } catch (const TRefusedError& e) {
    forecast.Refusal = e.Message();
  }
  return forecast;
}

TWythoffLattice BuildWythoff(const TCoxeterDiagram& diagram, double size) {
  std::vector<TWythoffLattice> factors;
  for (const TNodeSet part : ConnectedParts(diagram, diagram.All())) factors.push_back(BuildPartLattice(diagram, part));
  TWythoffLattice lattice = factors.size() == 1 ? std::move(factors[0]) : TProduct(std::move(factors)).Build();
  const double scale = size / lattice.Radius;
  for (double& x : lattice.Coords) x *= scale;
  lattice.Radius = size;
  return lattice;
}

void CreateWythoff(TObj& body, std::string_view text, double size) {
  const TCoxeterDiagram diagram = UniformDiagram(text);
  if (!(size > 0) || !std::isfinite(size)) throw TRefusedError(Msg::PolytopeSizeNotPositive(TMessageId::NounWythoff));
  RequireFits(WythoffCounts(diagram), diagram);
  TWythoffLattice lattice = BuildWythoff(diagram, size);
  std::unique_ptr<TObj> built = BodyOf(lattice);
  body.ClearLists();
  for (int k = 0; k <= diagram.Nodes; ++k) body.Lists[k] = std::move(built->Lists[k]);
  body.SetDim(diagram.Nodes);
}
