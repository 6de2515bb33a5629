// The cut of a large body: the 5-sphere of detail 16 (157,217 elements) cut
// down to 4 and to 3 dimensions, as generated (its equators lie on the cutting
// hyperplanes, so many vertices are on them) and turned into general position.
// The cut as it was before vertices on the hyperplane were shared, kept for
// the tests, runs beside it on the same bodies.
//
// The live cut (construct/LiveCut.h) on the 5- and 6-sphere of detail 16:
// BM_LiveSection follows the body through the turns of `tessarim-cli bench`
// (0.1 radian per tick in the plane of axis 1 and the last axis, the turn
// included in the time); BM_LiveSectionFirst indexes and marks the body afresh
// every time, as after a change of its structure; BM_FlatSection cuts the
// flat (n-1)-section once more; BM_MakeBody makes a body of the flat
// (n-1)-section, as reading a live section's body does.

#include <memory>

#include <benchmark/benchmark.h>

#include "construct/FlatSection.h"
#include "construct/LiveCut.h"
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

// range(0): the sphere's dimension.
std::unique_ptr<TObj> LiveSource(const benchmark::State& state, TLiveCut& live, TFlatBody& section) {
  auto sphere = std::make_unique<TObj>();
  const int n = static_cast<int>(state.range(0));
  CreateSphere(*sphere, n, 100, 16);
  TMatrix turn;
  turn.Dim = n;
  SetRotation(turn, 1, n - 1, 0.3);
  sphere->Transform(turn);
  live.Cut(*sphere, section);
  return sphere;
}

// Ticks of a drag in the plane of axes a and b (b < 0: the last axis), each
// turning the source and cutting it again.
void LiveTicks(benchmark::State& state, int a, int b) {
  TLiveCut live;
  TFlatBody section;
  auto source = LiveSource(state, live, section);
  const int n = source->GetDim();
  TMatrix turn;
  turn.Dim = n;
  SetRotation(turn, a, b < 0 ? n - 1 : b, 0.1);
  for (auto _ : state) {
    source->Transform(turn);
    live.Cut(*source, section);
    benchmark::DoNotOptimize(section.VertexCount());
  }
  state.counters["section elements"] = static_cast<double>(section.VertexCount() + section.Incidence.Bounds[1].size() / 2);
  state.counters["MB held"] = static_cast<double>(live.BytesHeld()) / 1e6;
}

void BM_LiveSection(benchmark::State& state) { LiveTicks(state, 1, -1); }

// A drag in a plane off the cut axis: no vertex changes sides, and the
// section keeps its elements; only its vertices move.
void BM_LiveSectionOffAxis(benchmark::State& state) { LiveTicks(state, 0, 1); }

void BM_LiveSectionFirst(benchmark::State& state) {
  TLiveCut live;
  TFlatBody section;
  auto source = LiveSource(state, live, section);
  for (auto _ : state) {
    live.Forget();
    live.Cut(*source, section);
    benchmark::DoNotOptimize(section.VertexCount());
  }
}

void BM_FlatSection(benchmark::State& state) {
  TLiveCut live;
  TFlatBody section, lower;
  auto source = LiveSource(state, live, section);
  TCutScratch scratch;
  for (auto _ : state) {
    CutFlat(section, lower, scratch);
    benchmark::DoNotOptimize(lower.VertexCount());
  }
}

void BM_MakeBody(benchmark::State& state) {
  TLiveCut live;
  TFlatBody section;
  auto source = LiveSource(state, live, section);
  for (auto _ : state) benchmark::DoNotOptimize(MakeBody(section));
}

void SphereDims(benchmark::internal::Benchmark* b) {
  b->ArgNames({"sphere"});
  b->Arg(5)->Arg(6);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LiveSection)->Apply(SphereDims);
BENCHMARK(BM_LiveSectionOffAxis)->Apply(SphereDims);
BENCHMARK(BM_LiveSectionFirst)->Apply(SphereDims);
BENCHMARK(BM_FlatSection)->Apply(SphereDims);
BENCHMARK(BM_MakeBody)->Apply(SphereDims);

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
