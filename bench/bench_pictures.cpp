// What pictures and recordings cost beside the drawing itself: a frame drawn
// by the rasteriser (the floor: a recording draws every frame once more), the
// same frame written as SVG, and encoded as a GIF frame. A 4-sphere of detail
// 32 (about 32,000 edges with the section) and its live 3-dimensional section, at 800 x 600.
//
//   taskset -c 1 build/bench/bench_pictures [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "construct/Generators.h"
#include "construct/Section.h"
#include "render/Frame.h"
#include "render/GifWriter.h"
#include "render/Project.h"
#include "render/Svg.h"

namespace {

struct TScene {
  TScene() {
    TBodyParams params;
    params.Kind = TBodyKind::Sphere;
    params.Dimensions = 4;
    params.Detail = 32;
    GenerateBody(*Body, params);
    SectionInto(*Body, Section, 3);
    Project(*Body, 2);
    Project(*Section, 2);
    Overlays[0] = Section.get();
  }
  std::unique_ptr<TObj> Body = std::make_unique<TObj>();
  std::unique_ptr<TObj> Section = std::make_unique<TObj>();
  const TObj* Overlays[1] = {};
};

TScene& Scene() {
  static TScene scene;
  return scene;
}

std::size_t Edges() { return Scene().Body->Lists[1].size() + Scene().Section->Lists[1].size(); }

void BM_RasterFrame(benchmark::State& state) {
  TPixelBuffer frame(800, 600);
  const TFrameBody overlays[] = {*Scene().Section};
  for (auto _ : state) RenderFrame(frame.Surface, *Scene().Body, overlays);
  state.counters["edges"] = static_cast<double>(Edges());
}
BENCHMARK(BM_RasterFrame)->Unit(benchmark::kMillisecond);

void BM_SvgFrame(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string svg = FrameToSvg(*Scene().Body, Scene().Overlays, {800, 600, TSvgBackground::White});
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["edges"] = static_cast<double>(Edges());
}
BENCHMARK(BM_SvgFrame)->Unit(benchmark::kMillisecond);

void BM_GifFrame(benchmark::State& state) {
  TPixelBuffer frame(800, 600);
  const TFrameBody overlays[] = {*Scene().Section};
  RenderFrame(frame.Surface, *Scene().Body, overlays);
  // The writer's temporary file goes beside this name; nothing is committed.
  const std::string path = "/tmp/bench-pictures-" + std::to_string(::getpid()) + ".gif";
  TGifWriter gif(path, 800, 600, 4);
  for (auto _ : state) gif.AddFrame(frame.Surface);
}
BENCHMARK(BM_GifFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
