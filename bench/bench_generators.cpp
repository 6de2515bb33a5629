// Generation speed and memory of the large primitives: spheres of 4, 5 and 6
// dimensions of detail 16 (9,249, 157,217 and 2,672,673 elements) and the
// 10-cube (59,049 elements).
//
// Counters: elements of the body; elements generated per second; heap bytes
// per element held by the finished body (malloc's own count); and peak
// resident bytes per element during generation (the rise of VmHWM, which is
// reset before each generation through /proc/self/clear_refs).

#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "construct/Generators.h"

namespace {

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  return 0;
}

void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

std::size_t ElementCount(const TObj& body) {
  std::size_t total = 0;
  for (const auto& list : body.Lists) total += list.size();
  return total;
}

void Generate(benchmark::State& state, int kind, int n) {
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Size = 100;
  params.Detail = 16;
  std::size_t elements = 0;
  double heapPerElement = 0;
  double peakPerElement = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    ResetPeak();
    const long rssBefore = StatusKilobytes("VmRSS");
    const std::size_t heapBefore = mallinfo2().uordblks;
    auto body = std::make_unique<TObj>();
    state.ResumeTiming();

    GenerateBody(*body, params);

    state.PauseTiming();
    elements = ElementCount(*body);
    heapPerElement = static_cast<double>(mallinfo2().uordblks - heapBefore) / static_cast<double>(elements);
    peakPerElement = (StatusKilobytes("VmHWM") - rssBefore) * 1024.0 / static_cast<double>(elements);
    body.reset();
    state.ResumeTiming();
  }
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["elems/s"] =
      benchmark::Counter(static_cast<double>(elements) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["heapB/elem"] = heapPerElement;
  state.counters["peakB/elem"] = peakPerElement;
}

}  // namespace

BENCHMARK_CAPTURE(Generate, Sphere4, 1, 4)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Generate, Sphere5, 1, 5)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Generate, Sphere6, 1, 6)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(Generate, Cube10, 0, 10)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
