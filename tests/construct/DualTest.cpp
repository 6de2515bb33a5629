#include <algorithm>
#include <cmath>
#include <utility>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Budget.h"
#include "construct/Dual.h"
#include "construct/Generators.h"
#include "construct/Polytopes.h"
#include "support/ConstructChecks.h"
#include "support/MessageChecks.h"
#include "support/PolytopeChecks.h"
#include "support/SmallBodies.h"

namespace {

using TMaker = std::function<std::unique_ptr<TObj>()>;

// A vertex's distance from the origin.
double Norm(const TElement* v) {
  double sum = 0;
  for (int i = 0; i < v->Coords->Count; ++i) sum += v->Coords->X[i] * v->Coords->X[i];
  return std::sqrt(sum);
}

// The cube of n dimensions whose circumradius is radius.
TMaker CubeOfRadius(int n, double radius) {
  return [=] {
    auto body = std::make_unique<TObj>();
    CreateCube(*body, n, 2);
    body->Scale(radius / std::sqrt(static_cast<double>(n)));
    return body;
  };
}

TMaker Polytope(TPolytope kind, int n, double radius) {
  return [=] {
    auto body = std::make_unique<TObj>();
    CreatePolytope(*body, kind, n, radius);
    return body;
  };
}

// The regular simplex of n dimensions and circumradius 100, turned half a
// turn about its centre when negated.
TMaker Simplex(int n, bool negated) {
  return [=] {
    auto body = std::make_unique<TObj>();
    CreateSimplex(*body, n, 100);
    double radius = 0;
    for (const TElement* v : body->Lists[0]) radius = std::max(radius, Norm(v));
    body->Scale((negated ? -100 : 100) / radius);
    return body;
  };
}

// Whether two bodies are the same polytope, whatever the order of their
// elements: each vertex of one lies within tolerance of one of the other's,
// and under that pairing the elements have the same vertex sets.
::testing::AssertionResult SameShape(const TObj& a, const TObj& b, double tolerance = 1e-9) {
  if (Counts(a) != Counts(b)) return ::testing::AssertionFailure() << "the counts differ";
  const auto pa = VertexCoordinates(a);
  const auto pb = VertexCoordinates(b);
  std::vector<std::size_t> partner(pa.size());
  std::vector<bool> taken(pb.size(), false);
  for (std::size_t i = 0; i < pa.size(); ++i) {
    std::size_t found = pb.size();
    for (std::size_t j = 0; j < pb.size() && found == pb.size(); ++j) {
      double distance = 0;
      for (std::size_t c = 0; c < pa[i].size(); ++c) distance = std::max(distance, std::fabs(pa[i][c] - pb[j][c]));
      if (distance <= tolerance && !taken[j]) found = j;
    }
    if (found == pb.size()) return ::testing::AssertionFailure() << "vertex " << i << " has no partner";
    taken[found] = true;
    partner[i] = found;
  }
  auto setsA = VertexIndexSets(a);
  auto setsB = VertexIndexSets(b);
  for (std::size_t k = 0; k < setsA.size(); ++k) {
    for (auto& set : setsA[k]) {
      for (std::size_t& v : set) v = partner[v];
      std::sort(set.begin(), set.end());
    }
    std::sort(setsA[k].begin(), setsA[k].end());
    std::sort(setsB[k].begin(), setsB[k].end());
    if (setsA[k] != setsB[k]) return ::testing::AssertionFailure() << "the elements of dimension " << k << " differ";
  }
  return ::testing::AssertionSuccess();
}

double Circumradius(const TObj& body) {
  double radius = 0;
  for (const TElement* v : body.Lists[0]) radius = std::max(radius, Norm(v));
  return radius;
}

// The edge lengths of a body, shortest and longest.
std::pair<double, double> EdgeLengths(const TObj& body) {
  double shortest = std::numeric_limits<double>::infinity(), longest = 0;
  for (const TElement* e : body.Lists[1]) {
    const double length = VertexDistance(*e->Bounds[0]->Coords, *e->Bounds[1]->Coords);
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
  }
  return {shortest, longest};
}

struct TDualCase {
  std::string Name;
  TMaker Body;
  TMaker Dual;  // The expected dual, up to the order of the elements.
  // Whether the expected dual stands as the generator builds it; otherwise
  // only turned against it, and the test compares the counts, the
  // circumradius and the edge lengths.
  bool SameFrame = true;
};

void PrintTo(const TDualCase& c, std::ostream* out) { *out << c.Name; }

class DualOf : public ::testing::TestWithParam<TDualCase> {};

std::vector<TDualCase> DualCases() {
  std::vector<TDualCase> cases;
  for (int n = 2; n <= 8; ++n) {
    const double radius = 100;
    cases.push_back({"Cube" + std::to_string(n), CubeOfRadius(n, radius),
                     Polytope(TPolytope::CrossPolytope, n, radius)});
    cases.push_back({"CrossPolytope" + std::to_string(n), Polytope(TPolytope::CrossPolytope, n, radius),
                     CubeOfRadius(n, radius)});
    cases.push_back({"Simplex" + std::to_string(n), Simplex(n, false), Simplex(n, true)});
  }
  cases.push_back({"Segment", CubeOfRadius(1, 100), CubeOfRadius(1, 100)});
  cases.push_back({"Point", [] { return MakePoint(); }, [] { return MakePoint(); }});
  // The generators' 120-cell and 600-cell are not each other's duals in place.
  cases.push_back({"Cell120", Polytope(TPolytope::Cell120, 4, 100), Polytope(TPolytope::Cell600, 4, 100), false});
  cases.push_back({"Cell600", Polytope(TPolytope::Cell600, 4, 100), Polytope(TPolytope::Cell120, 4, 100), false});
  cases.push_back({"Cell24", Polytope(TPolytope::Cell24, 4, 100), Polytope(TPolytope::Cell24, 4, 100), false});
  return cases;
}

}  // namespace

TEST_P(DualOf, IsTheKnownPolytopeAndItsDualTheBodyAgain) {
  const auto body = GetParam().Body();
  const std::string before = Snapshot(*body);
  const auto dual = MakeDual(*body);
  EXPECT_EQ(Snapshot(*body), before);
  const auto expected = GetParam().Dual();
  if (GetParam().SameFrame) {
    EXPECT_TRUE(SameShape(*dual, *expected));
  } else {
    EXPECT_TRUE(CheckedWithCounts(*dual, Counts(*expected)));
    const auto [shortest, longest] = EdgeLengths(*dual);
    EXPECT_NEAR(shortest, EdgeLengths(*expected).first, 1e-9);
    EXPECT_NEAR(longest, EdgeLengths(*expected).first, 1e-9);
    for (const TElement* v : dual->Lists[0]) EXPECT_NEAR(Norm(v), Circumradius(*expected), 1e-9);
  }
  if (body->GetDim() > 0) {
    EXPECT_TRUE(IsConvexPolytope(*dual));
    EXPECT_NEAR(Circumradius(*dual), Circumradius(*body), 1e-9);
  }
  const TCounts predicted = DualCounts(CountsOf(*body));
  for (int k = 0; k <= dual->GetDim(); ++k) EXPECT_EQ(predicted.N[k], static_cast<double>(dual->Lists[k].size()));
  EXPECT_TRUE(SameShape(*MakeDual(*dual), *body));
}

INSTANTIATE_TEST_SUITE_P(Duals, DualOf, ::testing::ValuesIn(DualCases()),
                         [](const auto& info) { return info.param.Name; });

// A polygon's edges follow its cycle, each sharing a vertex with the next.
TEST(Dual, PolygonsListTheirEdgesInCycleOrder) {
  TObj cube;
  CreateCube(cube, 4, 100);
  const auto dual = MakeDual(cube);
  for (const TElement* face : dual->Lists[2]) {
    const TBounds& edges = face->Bounds;
    for (std::size_t i = 0; i < edges.size(); ++i) {
      const TElement* e = edges[i];
      const TElement* next = edges[(i + 1) % edges.size()];
      const bool shared = e->Bounds[0] == next->Bounds[0] || e->Bounds[0] == next->Bounds[1] ||
                          e->Bounds[1] == next->Bounds[0] || e->Bounds[1] == next->Bounds[1];
      ASSERT_TRUE(shared);
    }
  }
}

TEST(Dual, RefusesBeyondTheMemoryBudget) {
  TObj cube;
  CreateCube(cube, 3, 100);
  SetMemoryBudget(static_cast<std::uint64_t>(26 * BytesPerElement));
  const auto refused = MessageIdOf<TRefusedError>([&] { MakeDual(cube); });
  SetMemoryBudget(0);
  EXPECT_EQ(refused, TMessageId::TooManyElements);
}
