#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "support/Fixtures.h"
#include "support/SimplifyReference.h"

namespace {

using TSimplifiedCounts = std::vector<std::size_t>;

// Two copies of the square in one body, the second after the first in every list.
std::unique_ptr<TObj> TwoSquares() {
  auto body = MakeSquare();
  auto other = MakeSquare();
  for (int k = 0; k <= 2; ++k) body->Lists[k].Splice(other->Lists[k]);
  return body;
}

std::unique_ptr<TObj> Points(std::initializer_list<double> xs) {
  auto body = std::make_unique<TObj>();
  body->SetDim(1);
  for (double x : xs) AddVertex(*body, {x});
  return body;
}

// A tetrahedron whose fourth vertex lies 0.3 from the second: the edges and
// faces through it collapse onto others or degenerate, and the cell with them.
std::unique_ptr<TObj> FlatTetrahedron() {
  auto body = std::make_unique<TObj>();
  body->SetDim(3);
  TElement* a = AddVertex(*body, {0, 0, 0});
  TElement* b = AddVertex(*body, {10, 0, 0});
  TElement* c = AddVertex(*body, {10.3, 0, 0});
  TElement* d = AddVertex(*body, {0, 10, 0});
  TElement* ab = AddCell(*body, 1, {a, b});
  TElement* ac = AddCell(*body, 1, {a, c});
  TElement* ad = AddCell(*body, 1, {a, d});
  TElement* bc = AddCell(*body, 1, {b, c});
  TElement* bd = AddCell(*body, 1, {b, d});
  TElement* cd = AddCell(*body, 1, {c, d});
  AddCell(*body, 3,
          {AddCell(*body, 2, {ab, bc, ac}), AddCell(*body, 2, {ab, bd, ad}), AddCell(*body, 2, {ac, cd, ad}),
           AddCell(*body, 2, {bc, cd, bd})});
  return body;
}

// A square whose face lists one edge twice, and a second face that lists
// only two distinct edges.
std::unique_ptr<TObj> RepeatedEdges() {
  auto body = MakeSquare();
  TElementList& edges = body->Lists[1];
  body->Lists[2][0]->Bounds = {edges[0], edges[1], edges[0], edges[2], edges[3]};
  AddCell(*body, 2, {edges[0], edges[1], edges[0]});
  return body;
}

std::unique_ptr<TObj> StaleMarks() {
  auto body = MakeSquare();
  for (auto& list : body->Lists)
    for (TElement* e : list) e->Mark = 6;
  return body;
}

std::unique_ptr<TObj> BothDirections() {
  auto body = std::make_unique<TObj>();
  body->SetDim(1);
  TElement* p = AddVertex(*body, {0});
  TElement* q = AddVertex(*body, {10});
  AddCell(*body, 1, {p, q});
  AddCell(*body, 1, {q, p});
  return body;
}

struct TSimplifyCase {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
  TSimplifiedCounts Counts;
};

void PrintTo(const TSimplifyCase& c, std::ostream* out) { *out << c.Name; }

class SimplifyCases : public ::testing::TestWithParam<TSimplifyCase> {};

TEST_P(SimplifyCases, LeavesTheWrittenCountsAndMatchesTheReference) {
  auto body = GetParam().Make();
  auto expected = GetParam().Make();
  body->Simplify();
  SimplifyReference(*expected);
  EXPECT_EQ(Counts(*body), GetParam().Counts);
  EXPECT_EQ(CompareBodies(*body, *expected), "");
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, SimplifyCases,
    ::testing::Values(
        TSimplifyCase{"Empty", [] { return std::make_unique<TObj>(); }, TSimplifiedCounts(MaxDim + 1, 0)},
        TSimplifyCase{"TwoSquares", TwoSquares, {4, 4, 1}},
        TSimplifyCase{"ChainOfNearPoints", [] { return Points({0, 0.4, 0.8}); }, {2, 0}},
        TSimplifyCase{"ApartByFourTenths", [] { return Points({0, 0.4}); }, {1, 0}},
        TSimplifyCase{"ApartBySixTenths", [] { return Points({0, 0.6}); }, {2, 0}},
        TSimplifyCase{"ApartByExactlyHalf", [] { return Points({0, -0.5}); }, {1, 0}},
        TSimplifyCase{"OtherCoordinateCount",
                      [] {
                        auto body = Points({0});
                        AddVertex(*body, {0, 0});
                        return body;
                      },
                      {2, 0}},
        TSimplifyCase{"FlatTetrahedron", FlatTetrahedron, {3, 3, 1, 0}},
        TSimplifyCase{"BothDirections", BothDirections, {2, 2}},
        TSimplifyCase{"RepeatedEdges", RepeatedEdges, {4, 4, 1}},
        TSimplifyCase{"StaleMarks", StaleMarks, {4, 4, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Simplify, TwoSquaresKeepTheFirstSquaresElementsInOrder) {
  auto body = TwoSquares();
  std::vector<TElement*> first;
  for (int k = 0; k <= 2; ++k)
    for (std::size_t i = 0; i < body->Lists[k].size() / 2; ++i) first.push_back(body->Lists[k][i]);
  body->Simplify();
  std::vector<TElement*> left;
  for (int k = 0; k <= 2; ++k)
    for (TElement* e : body->Lists[k]) left.push_back(e);
  EXPECT_EQ(left, first);
  EXPECT_EQ(body->Lists[2][0]->Bounds,
            (TBounds{body->Lists[1][0], body->Lists[1][1], body->Lists[1][2], body->Lists[1][3]}));
}

// An element within reach of two survivors goes to the first of them in list
// order, not to the nearer one nor to the one it would match first by its
// boundary.
TEST(Simplify, AnElementJoinsTheFirstSurvivorThatEqualsIt) {
  auto body = std::make_unique<TObj>();
  body->SetDim(3);
  TElement* far = AddVertex(*body, {0.9, 0, 0});
  TElement* near = AddVertex(*body, {0, 0, 0});
  TElement* between = AddVertex(*body, {0.42, 0, 0});
  TElement* other = AddVertex(*body, {50, 0, 0});
  TElement* e1 = AddCell(*body, 1, {between, other});
  TElement* e2 = AddCell(*body, 1, {near, other});
  TElement* e3 = AddCell(*body, 1, {far, near});
  // (e1, e2, e3) equals both longer faces, which are not equal to each other.
  TElement* longA = AddCell(*body, 2, {e1, e2, e3, e1});
  TElement* longB = AddCell(*body, 2, {e1, e2, e3, e2});
  TElement* shortC = AddCell(*body, 2, {e1, e2, e3});
  TElement* d = AddCell(*body, 2, {e2, e3, e1});
  TElement* e = AddCell(*body, 2, {e3, e1, e2});
  TElement* cell = AddCell(*body, 3, {shortC, longB, d, e});

  body->Simplify();
  EXPECT_EQ(Counts(*body), (TSimplifiedCounts{3, 3, 4, 1}));
  EXPECT_EQ(e1->Bounds, (TBounds{far, other}));
  EXPECT_EQ(cell->Bounds, (TBounds{longA, longB, d, e}));
}

// Random bodies on a coarse grid, so that vertices often lie within the
// tolerance of several others, with boundary lists that repeat, extend,
// shorten and reverse one another, nil entries, empty lists, stale marks,
// vertices with other coordinate counts or none, and coordinates that are not
// finite or far out.
std::unique_ptr<TObj> RandomBody(uint32_t seed, int size) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto body = std::make_unique<TObj>();
  const int d = 1 + pick(4);
  body->SetDim(d);
  // Far out, the grid of the fast search folds its cells into one; these bases
  // straddle the fold on both sides.
  const double bases[] = {0.0, -3.0, 140737488355318.0, -140737488355338.0, 1e17, 0.0};
  const double base = bases[pick(6)];
  const double step = pick(3) == 0 ? 0.1 : 0.25;
  const int vertices = 1 + pick(size);
  const int spread = 3 + static_cast<int>(3 * std::pow(vertices, 1.0 / d));
  for (int i = 0; i < vertices; ++i) {
    const int kind = pick(100);
    TElement* v;
    if (kind < 2) {
      v = NewElement();
      v->Dim = 0;
    } else {
      v = NewVertex(kind < 6 ? pick(d + 1) : d);
      for (int j = 0; j < MaxDim; ++j) v->Coords->X[j] = j < v->Coords->Count ? base + step * pick(spread) : pick(1000);
      if (kind < 8) v->Coords->X[pick(v->Coords->Count + 1) % MaxDim] = std::numeric_limits<double>::quiet_NaN();
      if (kind == 9) v->Coords->X[0] = -std::numeric_limits<double>::infinity();
      if (kind == 10) v->Coords->X[0] = std::numeric_limits<double>::max();
    }
    v->Mark = static_cast<uint8_t>(pick(8));
    v->Color = {static_cast<uint8_t>(i), 0, 0, 0};
    body->Lists[0].Append(v);
  }

  for (int k = 1; k <= d; ++k) {
    const TElementList& lower = body->Lists[k - 1];
    TElementList& list = body->Lists[k];
    const int count = pick(size);
    for (int i = 0; i < count; ++i) {
      TElement* e = NewCell(k);
      TBounds& bounds = e->Bounds;
      const TElement* earlier = list.empty() ? nullptr : list[static_cast<std::size_t>(pick(static_cast<int>(list.size())))];
      const int lowerCount = static_cast<int>(lower.size());
      auto anyLower = [&](int among) { return lowerCount == 0 ? nullptr : lower[static_cast<std::size_t>(pick(std::min(among, lowerCount)))]; };
      // An empty list equals every list, so one survivor with an empty list
      // takes in everything after it: make those rare.
      const int roll = pick(100);
      const int kind = roll == 0 ? 6 : !earlier || roll < 40 ? 0 : roll < 45 ? 1 : roll < 60 ? 2 : roll < 75 ? 3 : roll < 85 ? 4 : 5;
      switch (kind) {
        case 0:
          for (int n = k + pick(4) + (pick(4) != 0); n > 0; --n) bounds.push_back(anyLower(lowerCount));
          if (pick(8) == 0) bounds.insert(bounds.begin() + pick(static_cast<int>(bounds.size()) + 1), nullptr);
          break;
        case 1:
          for (int n = k + pick(3); n > 0; --n) bounds.push_back(anyLower(k + 2));
          break;
        case 2:
          bounds = earlier->Bounds;
          break;
        case 3:
          bounds.assign(earlier->Bounds.begin(),
                        earlier->Bounds.begin() + std::min<int>(1 + pick(k + 2), static_cast<int>(earlier->Bounds.size())));
          break;
        case 4:
          bounds = earlier->Bounds;
          for (int n = 1 + pick(2); n > 0; --n) bounds.push_back(anyLower(lowerCount));
          break;
        case 5:
          bounds.assign(earlier->Bounds.rbegin(), earlier->Bounds.rend());
          break;
        default:
          break;
      }
      e->Mark = static_cast<uint8_t>(pick(3) == 0 ? 6 : pick(8));
      e->Color = {static_cast<uint8_t>(i), static_cast<uint8_t>(k), 0, 0};
      list.Append(e);
    }
  }
  return body;
}

TEST(Simplify, GivesExactlyTheReferenceResultOnRandomBodies) {
  for (uint32_t seed = 0; seed < 4000; ++seed) {
    const int size = seed % 10 == 0 ? 300 : 40;
    auto fast = RandomBody(seed, size);
    auto reference = RandomBody(seed, size);
    fast->Simplify();
    SimplifyReference(*reference);
    const std::string difference = CompareBodies(*fast, *reference);
    ASSERT_EQ(difference, "") << "seed " << seed;
  }
}

}  // namespace
