// The filled faces against the wireframe: ticks of the measuring run (a turn,
// the projection and the whole frame of a document window at 800 x 600) of
// the 4-sphere of detail 16 and the 120-cell, faces off, translucent and
// opaque, in one run so that the figures compare.
//
//   taskset -c 1 build/bench/bench_faces [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <memory>

#include "construct/BodyParams.h"
#include "document/Document.h"
#include "document/HeadlessView.h"

namespace {

struct TWindow {
  THeadlessView View{800, 600};
  TDocument Document;
};

void Tick(benchmark::State& state, TBodyKind kind, TFaces faces) {
  TWindow window;
  window.Document.SetView(&window.View);
  window.Document.OpenGenerated({kind, 4, 100, 16});
  window.Document.SetFaces(faces);
  for (auto _ : state) window.Document.MeasureTick();
  window.Document.EndStep();
  state.counters["faces"] = static_cast<double>(window.Document.FaceCount());
  state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Sphere4(benchmark::State& state) { Tick(state, TBodyKind::Sphere, static_cast<TFaces>(state.range(0))); }
void BM_Cell120(benchmark::State& state) { Tick(state, TBodyKind::Cell120, static_cast<TFaces>(state.range(0))); }

// 0: off, 1: translucent, 2: opaque (render/Faces.h).
BENCHMARK(BM_Sphere4)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cell120)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
