// Generation speed and memory of the large primitives: spheres of 4, 5 and 6
// dimensions of detail 16 (9,249, 157,217 and 2,672,673 elements) and the
// 10-cube (59,049 elements).
//
// Counters: elements of the body; elements generated per second; bytes per
// element held by the finished body (the records in the pool plus what the
// heap holds outside the pool's chunks); and the peak of those bytes during
// generation (bench/BodyMemory.h).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BodyMemory.h"
#include "construct/Generators.h"

namespace {

std::size_t ElementCount(const TObj& body) {
  std::size_t total = 0;
  for (const auto& list : body.Lists) total += list.size();
  return total;
}

void Generate(benchmark::State& state, TBodyKind kind, int n) {
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Size = 100;
  params.Detail = 16;
  std::size_t elements = 0;
  double heapPerElement = 0;
  double peakPerElement = 0;
  TBodyMemory memory;
  for (auto _ : state) {
    state.PauseTiming();
    memory.Start();
    auto body = std::make_unique<TObj>();
    state.ResumeTiming();

    GenerateBody(*body, params);

    state.PauseTiming();
    elements = ElementCount(*body);
    heapPerElement = memory.BytesPerElement(elements);
    peakPerElement = memory.PeakBytesPerElement(elements);
    body.reset();
    state.ResumeTiming();
  }
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["elems/s"] =
      benchmark::Counter(static_cast<double>(elements) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["bodyB/elem"] = heapPerElement;
  state.counters["peakB/elem"] = peakPerElement;
}

}  // namespace

BENCHMARK_CAPTURE(Generate, Sphere4, TBodyKind::Sphere, 4)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Generate, Sphere5, TBodyKind::Sphere, 5)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Generate, Sphere6, TBodyKind::Sphere, 6)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(Generate, Cube10, TBodyKind::Cube, 10)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
