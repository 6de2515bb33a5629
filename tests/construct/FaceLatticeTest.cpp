/*
 * Tests BuildFaceLattice, which takes a dimension, the facets as point sets and a callback that is
 * shown the element counts while the lattice is built. The helpers turn plain point lists into a
 * TFaceLevel and read each level back as point sets and bound sets, so the results compare as
 * ordinary vectors. The tests check that points that are not vertices drop out of the lower
 * levels, that the counts shown never shrink and never pass the final ones, that a throwing
 * callback stops the build, and that malformed facet sets are refused with TRefusedError.
 */
#include "construct/FaceLattice.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Errors.h"

namespace {

// Each set becomes one face, added in the order given.
TFaceLevel Facets(const std::vector<std::vector<uint32_t>>& sets) {
  TFaceLevel level;
  for (const auto& set : sets) level.AddFace(set);
  return level;
}

// Copies each face's points out of the level so that whole levels can be compared with EXPECT_EQ.
std::vector<std::vector<uint32_t>> PointSets(const TFaceLevel& level) {
  std::vector<std::vector<uint32_t>> sets;
  for (std::size_t i = 0; i < level.Count(); ++i) sets.emplace_back(level.PointsOf(i).begin(), level.PointsOf(i).end());
  return sets;
}

// Bounds are indices into the level one dimension down, not point numbers.
std::vector<std::vector<uint32_t>> BoundSets(const TFaceLevel& level) {
  std::vector<std::vector<uint32_t>> sets;
  for (std::size_t i = 0; i < level.Count(); ++i) sets.emplace_back(level.BoundsOf(i).begin(), level.BoundsOf(i).end());
  return sets;
}

// A callback that never throws, so no build is refused for its size.
const auto NoLimit = [](const TCounts&) {};

}  // namespace

// A square pyramid: base 1 2 3 4 (in this cyclic order), apex 6. Point 5 lies
// in the middle of the edge 1-2 and is reported in both facets through that
// edge; point 0 lies inside the base. Neither is a vertex.
TEST(FaceLattice, DropsPointsThatAreNotVertices) {
  // The first facet is the base: its four corners plus point 0 inside it and point 5 on its edge
  // 1-2.
  const TFaceLevel facets = Facets({{0, 1, 2, 3, 4, 5}, {1, 2, 5, 6}, {2, 3, 6}, {3, 4, 6}, {1, 4, 6}});
  const TFaceLattice lattice = BuildFaceLattice(3, facets, NoLimit);
  // Levels 0 to 2 hold vertices, edges and facets; no level is kept for the body itself.
  ASSERT_EQ(lattice.Levels.size(), 3u);
  using TSets = std::vector<std::vector<uint32_t>>;
  EXPECT_EQ(PointSets(lattice.Levels[0]), (TSets{{1}, {2}, {3}, {4}, {6}}));
  // The edge 1-2 keeps point 5 in its point set even though 5 is no vertex; edges come sorted by
  // point set.
  EXPECT_EQ(PointSets(lattice.Levels[1]), (TSets{{1, 2, 5}, {1, 4}, {1, 6}, {2, 3}, {2, 6}, {3, 4}, {3, 6}, {4, 6}}));
  // The indices refer to Levels[0] = {1, 2, 3, 4, 6}, so vertex 6 is index 4 and the edge {1, 6}
  // becomes {0, 4}.
  EXPECT_EQ(BoundSets(lattice.Levels[1]), (TSets{{0, 1}, {0, 3}, {0, 4}, {1, 2}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}));
  // The facets come back sorted by point set, so {1, 4, 6} moves ahead of {2, 3, 6}.
  EXPECT_EQ(PointSets(lattice.Levels[2]), (TSets{{0, 1, 2, 3, 4, 5}, {1, 2, 5, 6}, {1, 4, 6}, {2, 3, 6}, {3, 4, 6}}));
  // The base is bounded by the edges 1-2, 1-4, 2-3 and 3-4, which sit at indices 0, 1, 3 and 5 in
  // Levels[1].
  EXPECT_EQ(BoundSets(lattice.Levels[2]), (TSets{{0, 1, 3, 5}, {0, 2, 4}, {1, 2, 7}, {3, 4, 6}, {5, 6, 7}}));
}

// What the budget check is shown never exceeds the final counts, so that a
// refusal can say "at least".
TEST(FaceLattice, ShowsTheBudgetCountsThatOnlyGrow) {
  // The 4-cube: facets are the 8 point sets with one coordinate fixed.
  std::vector<std::vector<uint32_t>> sets;
  // A facet holds the 8 of the 16 corner numbers whose bit for the axis equals the value, for
  // example axis 0 and value 1 gives the odd numbers.
  for (uint32_t axis = 0; axis < 4; ++axis)
    for (uint32_t value = 0; value < 2; ++value) {
      std::vector<uint32_t> facet;
      for (uint32_t p = 0; p < 16; ++p)
        if (((p >> axis) & 1) == value) facet.push_back(p);
      sets.push_back(facet);
    }
  std::vector<TCounts> shown;
  // Records every set of counts the build shows, in the order shown.
  const TFaceLattice lattice = BuildFaceLattice(4, Facets(sets), [&](const TCounts& c) { shown.push_back(c); });
  // The 4-cube has 16 vertices, 32 edges, 24 squares and 8 cubes.
  const std::vector<std::size_t> counts = {16, 32, 24, 8};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(lattice.Levels[static_cast<std::size_t>(k)].Count(), counts[static_cast<std::size_t>(k)]);
  ASSERT_FALSE(shown.empty());
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (int k = 0; k <= 4; ++k) {
      // N[4] counts the body itself, which is always 1.
      const double final = k == 4 ? 1 : static_cast<double>(counts[static_cast<std::size_t>(k)]);
      EXPECT_LE(shown[i].N[static_cast<std::size_t>(k)], final);
      if (i > 0) {
        EXPECT_GE(shown[i].N[static_cast<std::size_t>(k)], shown[i - 1].N[static_cast<std::size_t>(k)]);
      }
    }
  // 16 + 32 + 24 + 8 + 1 = 81, so the last counts shown are complete.
  EXPECT_EQ(shown.back().Total(), 81);
  // The callback refuses once more than 40 elements are counted; its exception must come out of
  // BuildFaceLattice.
  EXPECT_THROW(BuildFaceLattice(4, Facets(sets), [](const TCounts& c) {
                 if (c.Total() > 40) throw TRefusedError(TMessageId::TooManyElements);
               }),
               TRefusedError);
}

namespace {

// One malformed input: the name shown for the test, the dimension and the facet point sets.
struct TBrokenFacets {
  const char* Name;
  int Dim;
  std::vector<std::vector<uint32_t>> Sets;
};

// Lets gtest print a case by its name alone.
void PrintTo(const TBrokenFacets& c, std::ostream* out) { *out << c.Name; }

class BrokenFacets : public ::testing::TestWithParam<TBrokenFacets> {};

}  // namespace

TEST_P(BrokenFacets, AreRefused) {
  EXPECT_THROW(BuildFaceLattice(GetParam().Dim, Facets(GetParam().Sets), NoLimit), TRefusedError);
}

// Each case, the empty facet list included, must be refused; the last argument names every
// instance after its Name field.
INSTANTIATE_TEST_SUITE_P(
    FaceLattice, BrokenFacets,
    ::testing::Values(TBrokenFacets{"TetrahedronWithoutAFacet", 3, {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}}},
                      TBrokenFacets{"RepeatedFacet", 3, {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {0, 1, 2}}},
                      TBrokenFacets{"FacetOfTooFewPoints", 3, {{0, 1}, {0, 1, 2}, {0, 2, 3}, {1, 2, 3}}},
                      TBrokenFacets{"TwoTetrahedraSharingAnEdge",
                                    3,
                                    {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}, {0, 1, 4}, {0, 1, 5}, {0, 4, 5}, {1, 4, 5}}},
                      TBrokenFacets{"PolygonWithAnOpenSide", 2, {{0, 1}, {1, 2}, {2, 3}}},
                      TBrokenFacets{"NoFacets", 2, {}}),
    [](const auto& info) { return std::string(info.param.Name); });
