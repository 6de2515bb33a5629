// Speed of the constructions on two bodies and of the dual, on large results:
// the product of two 4-spheres of detail 8 (1,682,209 elements) and of a
// 5-sphere and a 4-sphere of detail 8 (15,129,505 elements; the product of two
// 5-spheres, 136 million, is beyond the memory budget of most machines and is
// refused before anything is built); the join of the 6-sphere of detail 8 and
// a point (209,955 elements); the free sum of two 5-cubes (10 dimensions,
// 59,049 elements); the dual of the 10-cube (59,049 elements, the test of
// convexity included) and of the 200,200-duoprism (160,801 elements).
//
// The product and the join write their elements straight into the lists; an
// index form built first and turned into a body by MakeBody (model/FlatBody.h)
// took 265 ms for the first product against 43 ms (and 203 ms on the first
// run of a process, while the pool takes its memory from the system).
//
// Counter: elements of the result built per second.

#include <memory>

#include <benchmark/benchmark.h>

#include "construct/Dual.h"
#include "construct/FreeSum.h"
#include "construct/Generators.h"
#include "construct/Join.h"
#include "construct/Product.h"

namespace {

std::unique_ptr<TObj> Generated(TBodyKind kind, int n, int detail = 8) {
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Size = 100;
  params.Detail = detail;
  auto body = std::make_unique<TObj>();
  GenerateBody(*body, params);
  return body;
}

std::size_t ElementCount(const TObj& body) {
  std::size_t total = 0;
  for (const auto& list : body.Lists) total += list.size();
  return total;
}

template <class Build>
void Measure(benchmark::State& state, Build build) {
  std::size_t elements = 0;
  for (auto _ : state) {
    std::unique_ptr<TObj> result = build();
    state.PauseTiming();
    elements = ElementCount(*result);
    result.reset();
    state.ResumeTiming();
  }
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["elements/s"] =
      benchmark::Counter(static_cast<double>(elements) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void ProductOfSpheres(benchmark::State& state) {
  const auto a = Generated(TBodyKind::Sphere, static_cast<int>(state.range(0)));
  const auto b = Generated(TBodyKind::Sphere, static_cast<int>(state.range(1)));
  Measure(state, [&] { return MakeProduct(*a, *b); });
}
BENCHMARK(ProductOfSpheres)->Args({4, 4})->Args({5, 4})->Unit(benchmark::kMillisecond)->Iterations(3);

void JoinOfSphereAndPoint(benchmark::State& state) {
  const auto sphere = Generated(TBodyKind::Sphere, 6);
  const auto point = Generated(TBodyKind::Point, 0);
  Measure(state, [&] { return MakeJoin(*sphere, *point); });
}
BENCHMARK(JoinOfSphereAndPoint)->Unit(benchmark::kMillisecond);

void FreeSumOfCubes(benchmark::State& state) {
  const auto cube = Generated(TBodyKind::Cube, 5);
  Measure(state, [&] { return MakeFreeSum(*cube, *cube); });
}
BENCHMARK(FreeSumOfCubes)->Unit(benchmark::kMillisecond);

void DualOfCube(benchmark::State& state) {
  const auto cube = Generated(TBodyKind::Cube, 10);
  Measure(state, [&] { return MakeDual(*cube); });
}
BENCHMARK(DualOfCube)->Unit(benchmark::kMillisecond);

void DualOfDuoprism(benchmark::State& state) {
  const auto polygon = Generated(TBodyKind::Sphere, 2, 200);
  const auto duoprism = MakeProduct(*polygon, *polygon);
  Measure(state, [&] { return MakeDual(*duoprism); });
}
BENCHMARK(DualOfDuoprism)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
