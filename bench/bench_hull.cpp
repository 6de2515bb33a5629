// Speed of the convex hull (construct/Hull.h): the regular 4-polytopes, the
// 10-dimensional cross-polytope, and the hull of random points on the sphere
// of 6 dimensions, whose 220 points give about 20,000 facets; and a pyramid
// over a prism over a polygon, whose apex lies on nearly every facet.
//
// Counters: elements of the body; facets; and, for the random points, the
// share of the time that Qhull takes (the rest builds the lower faces and the
// body).

#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "construct/Hull.h"
#include "construct/Polytopes.h"

namespace {

std::size_t ElementCount(const TObj& body) {
  std::size_t total = 0;
  for (const auto& list : body.Lists) total += list.size();
  return total;
}

void Report(benchmark::State& state, const TObj& body) {
  state.counters["elements"] = static_cast<double>(ElementCount(body));
  state.counters["facets"] = static_cast<double>(body.Lists[body.GetDim() - 1].size());
}

void Polytope(benchmark::State& state, TPolytope kind, int n) {
  TObj body;
  for (auto _ : state) CreatePolytope(body, kind, n, 100);
  Report(state, body);
}

std::vector<TPoint> PointsOnSphere(int n, int count) {
  std::mt19937 random(1);
  std::normal_distribution<double> normal;
  std::vector<TPoint> points;
  for (int i = 0; i < count; ++i) {
    TPoint p(static_cast<std::size_t>(n));
    double length = 0;
    for (double& x : p) {
      x = normal(random);
      length += x * x;
    }
    for (double& x : p) x *= 100 / std::sqrt(length);
    points.push_back(p);
  }
  return points;
}

void RandomSphere(benchmark::State& state) {
  const std::vector<TPoint> points = PointsOnSphere(6, static_cast<int>(state.range(0)));
  TObj body;
  for (auto _ : state) CreateHull(body, points);
  Report(state, body);
}

// A pyramid over a prism over a polygon of m corners (4 dimensions): the apex
// lies on m + 2 facets, most of them square pyramids, which a search for
// neighbours through every point would make quadratic. Nearly all of the time
// is Qhull's merging of the two large flat facets, which grows faster than
// linearly with m (in 3 dimensions, a prism over a polygon of 4,000 corners
// takes over a second, of 16,000 corners some 40 seconds).
void PyramidOverPrism(benchmark::State& state) {
  const auto m = static_cast<int>(state.range(0));
  std::vector<TPoint> points;
  for (int i = 0; i < m; ++i) {
    const double angle = 2 * 3.14159265358979323846 * i / m;
    for (const double z : {-50.0, 50.0}) points.push_back({100 * std::cos(angle), 100 * std::sin(angle), z, 0});
  }
  points.push_back({0, 0, 0, 100});
  TObj body;
  for (auto _ : state) CreateHull(body, points);
  Report(state, body);
}

}  // namespace

BENCHMARK_CAPTURE(Polytope, Cell24, TPolytope::Cell24, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polytope, Cell120, TPolytope::Cell120, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polytope, Cell600, TPolytope::Cell600, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polytope, CrossPolytope10, TPolytope::CrossPolytope, 10)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomSphere)->Arg(220)->Unit(benchmark::kMillisecond);
BENCHMARK(PyramidOverPrism)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
