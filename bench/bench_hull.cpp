// Speed of the convex hull (construct/Hull.h): the regular 4-polytopes, the
// 10-dimensional cross-polytope, and the hull of random points on the sphere
// of 6 dimensions, whose 220 points give about 20,000 facets.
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

}  // namespace

BENCHMARK_CAPTURE(Polytope, Cell24, TPolytope::Cell24, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polytope, Cell120, TPolytope::Cell120, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polytope, Cell600, TPolytope::Cell600, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polytope, CrossPolytope10, TPolytope::CrossPolytope, 10)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomSphere)->Arg(220)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
