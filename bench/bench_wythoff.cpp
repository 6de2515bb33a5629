// Building uniform polytopes from their diagrams: the omnitruncated 120-cell
// (62,881 elements), the omnitruncate of E6 (486,397), 4_21 (1,503,841) and
// the omnitruncate of B7 (8,560,947 elements). "Lattice" is the exact face
// lattice in flat arrays alone; "Body" the whole generator, the elements of
// the body included.
//
// Counters: elements of the body; elements built per second; for Body, the
// bytes per element held by the finished body (bench/BodyMemory.h). The peak
// of the process shows in `/usr/bin/time -v tessarim-cli generate wythoff ...`.

#include <memory>

#include <benchmark/benchmark.h>

#include "BodyMemory.h"
#include "construct/CoxeterDiagram.h"
#include "construct/Wythoff.h"

namespace {

std::size_t ElementCount(const TObj& body) {
  std::size_t total = 0;
  for (const auto& list : body.Lists) total += list.size();
  return total;
}

void Lattice(benchmark::State& state, const char* text) {
  const TCoxeterDiagram diagram = ParseDiagram(text);
  std::size_t elements = 0;
  for (auto _ : state) {
    const TWythoffLattice lattice = BuildWythoff(diagram, 100);
    state.PauseTiming();
    elements = 0;
    for (int k = 0; k <= lattice.Dim; ++k) elements += lattice.Count(k);
    state.ResumeTiming();
  }
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["elems/s"] = benchmark::Counter(static_cast<double>(elements) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void Body(benchmark::State& state, const char* text) {
  std::size_t elements = 0;
  double heapPerElement = 0;
  TBodyMemory memory;
  for (auto _ : state) {
    state.PauseTiming();
    memory.Start();
    auto body = std::make_unique<TObj>();
    state.ResumeTiming();

    CreateWythoff(*body, text, 100);

    state.PauseTiming();
    elements = ElementCount(*body);
    heapPerElement = memory.BytesPerElement(elements);
    body.reset();
    state.ResumeTiming();
  }
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["elems/s"] = benchmark::Counter(static_cast<double>(elements) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.counters["bodyB/elem"] = heapPerElement;
}

}  // namespace

BENCHMARK_CAPTURE(Lattice, OmnitruncatedCell120, "x5x3x3x")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Body, OmnitruncatedCell120, "x5x3x3x")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Lattice, OmnitruncatedE6, "x3x3x3x3x *c3x")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Body, OmnitruncatedE6, "x3x3x3x3x *c3x")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Lattice, Gosset421, "x3o3o3o3o3o3o *e3o")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Body, Gosset421, "x3o3o3o3o3o3o *e3o")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Lattice, OmnitruncatedB7, "x4x3x3x3x3x3x")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(Body, OmnitruncatedB7, "x4x3x3x3x3x3x")->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
