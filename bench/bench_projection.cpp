// The projection of one tick on the 6-sphere of detail 16 (104,976 vertices,
// 65,536 facets), turned first by 0.1 radian in the plane of axis 1 and the
// last axis as `tessarim-cli bench` turns it (the turn included in the time):
// BM_Perspective is the designed chain; BM_Schlegel the Schlegel diagram with
// the facets kept from tick to tick as a document keeps them;
// BM_SchlegelFirst finds the facets afresh every time, as after a change of
// the body's structure; BM_Stereographic for comparison.

#include <memory>

#include <benchmark/benchmark.h>

#include "construct/Generators.h"
#include "geometry/Matrix.h"
#include "model/Body.h"
#include "render/FacetPlanes.h"
#include "render/Project.h"
#include "render/Projection.h"

namespace {

constexpr int Dimensions = 6;

std::unique_ptr<TObj> Sphere() {
  auto sphere = std::make_unique<TObj>();
  CreateSphere(*sphere, Dimensions, 100, 16);
  return sphere;
}

TMatrix Tick() {
  TMatrix turn;
  turn.Dim = Dimensions;
  SetRotation(turn, 1, Dimensions - 1, 0.1);
  return turn;
}

template <class TProjectOnce>
void RunTicks(benchmark::State& state, TProjectOnce project) {
  auto sphere = Sphere();
  const TMatrix turn = Tick();
  // The first projection, which keeps what it may, is not timed.
  project(*sphere);
  for (auto _ : state) {
    sphere->Transform(turn);
    project(*sphere);
    benchmark::DoNotOptimize(sphere->Lists[0][0]->Screen->X[0]);
  }
}

void BM_Perspective(benchmark::State& state) {
  RunTicks(state, [](TObj& body) { Project(body, 2); });
}
BENCHMARK(BM_Perspective)->Unit(benchmark::kMillisecond);

void BM_Schlegel(benchmark::State& state) {
  TFacetPlanes facets;
  RunTicks(state, [&](TObj& body) { ProjectAs(body, 2, {TProjection::Schlegel}, &facets); });
}
BENCHMARK(BM_Schlegel)->Unit(benchmark::kMillisecond);

void BM_SchlegelFirst(benchmark::State& state) {
  RunTicks(state, [](TObj& body) { ProjectAs(body, 2, {TProjection::Schlegel}); });
}
BENCHMARK(BM_SchlegelFirst)->Unit(benchmark::kMillisecond);

void BM_Stereographic(benchmark::State& state) {
  RunTicks(state, [](TObj& body) { ProjectAs(body, 2, {TProjection::Stereographic}); });
}
BENCHMARK(BM_Stereographic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
