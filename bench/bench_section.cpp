// The cut of a large body: the 5-sphere of detail 16 (157,217 elements) cut
// down to 4 and to 3 dimensions, as generated (its equators lie on the cutting
// hyperplanes, so many vertices are on them) and turned into general position.
// The cut as it was before vertices on the hyperplane were shared, kept for
// the tests, runs beside it on the same bodies.

#include <memory>

#include <benchmark/benchmark.h>

#include "construct/Generators.h"
#include "construct/Section.h"
#include "geometry/Matrix.h"
#include "model/Body.h"
#include "support/SectionReference.h"

namespace {

std::size_t ElementCount(const TObj& body) {
  std::size_t count = 0;
  for (const TElementList& list : body.Lists) count += list.size();
  return count;
}

// range(0): 1 for the turned sphere; range(1): the section's dimension.
std::unique_ptr<TObj> Source(const benchmark::State& state) {
  auto sphere = std::make_unique<TObj>();
  CreateSphere(*sphere, 5, 100, 16);
  if (state.range(0) != 0) {
    // The last two axes against every other, so that no vertex stays on a
    // cutting hyperplane.
    for (int axis = 0; axis < 3; ++axis)
      for (int last : {3, 4}) {
        TMatrix turn;
        turn.Dim = 5;
        SetRotation(turn, axis, last, 0.3 + 0.2 * axis + 0.1 * last);
        sphere->Transform(turn);
      }
  }
  return sphere;
}

template <class TCut>
void RunOn(benchmark::State& state, TCut cut) {
  auto source = Source(state);
  const int dimension = static_cast<int>(state.range(1));
  std::unique_ptr<TObj> target;
  for (auto _ : state) {
    cut(*source, target, dimension);
    benchmark::DoNotOptimize(target->Lists[0].size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ElementCount(*source)));
  state.counters["section elements"] = static_cast<double>(ElementCount(*target));
}

void BM_Section(benchmark::State& state) {
  RunOn(state, [](TObj& source, std::unique_ptr<TObj>& target, int dimension) {
    SectionInto(source, target, dimension);
  });
}

void BM_SectionReference(benchmark::State& state) {
  RunOn(state, [](TObj& source, std::unique_ptr<TObj>& target, int dimension) {
    // As SectionInto does: the old section is freed before the new one is cut.
    target.reset();
    auto section = SectionReference(source);
    while (dimension < section->GetDim()) section = SectionReference(*section);
    target = std::move(section);
  });
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"turned", "dim"});
  for (int turned : {0, 1})
    for (int dimension : {4, 3}) b->Args({turned, dimension});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Section)->Apply(Sizes);
BENCHMARK(BM_SectionReference)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
