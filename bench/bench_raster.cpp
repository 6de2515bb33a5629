// Frames drawn side by side: our rasteriser, QPainter on 24-bit and 32-bit
// QImages, and two floors that no line algorithm can beat (the bare clear, and
// the clear plus one 3-byte store at every pixel our lines light). After the
// runs a table gives the median time per frame and the ratios. Repetitions of
// the methods are interleaved at random, so that a change in the machine's
// speed during the run (other tenants, clock) touches all of them alike; on a
// machine whose cores differ, pin the run to one (taskset -c 0 ...).
//
//   build/bench/bench_raster [--benchmark_filter=...] [--benchmark_repetitions=N] [--benchmark_min_time=0.2]
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>

#include "model/Body.h"
#include "render/DrawEdges.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Rasteriser.h"
#include "render/Surface.h"

namespace {

struct TLine {
  int32_t X1, Y1, X2, Y2;
};

// One workload at one surface size: either a projected body (drawn through
// DrawEdges, as a document does) or plain integer lines.
struct TWorkload {
  std::string Name;
  uint32_t Width, Height;
  bool Bold = false;
  std::unique_ptr<TObj> Body;   // Nil for plain lines.
  std::vector<TLine> Lines;     // In pixels; for a body, its edges as DrawEdge converts them.
  std::vector<uint32_t> Stores; // Byte offset of every pixel that our lines light, once per line.
};

// A sphere-like wireframe in four dimensions: rings of Hopf coordinates
// (cos u cos v, cos u sin v, sin u cos w, sin u sin w), joined along v, w and
// u, turned in two planes and projected in perspective.
std::unique_ptr<TObj> MakeHopfSphere(int nu, int nv, int nw, double radius) {
  auto body = std::make_unique<TObj>();
  body->SetDim(4);
  auto index = [&](int i, int j, int k) { return (i * nv + j) * nw + k; };
  std::vector<TElement*> vertices;
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j)
      for (int k = 0; k < nw; ++k) {
        const double u = (i + 0.5) / nu * std::numbers::pi / 2;
        const double v = 2 * std::numbers::pi * j / nv, w = 2 * std::numbers::pi * k / nw;
        TElement* vertex = NewVertex(4);
        const double x[4] = {std::cos(u) * std::cos(v), std::cos(u) * std::sin(v), std::sin(u) * std::cos(w),
                             std::sin(u) * std::sin(w)};
        for (int a = 0; a < 4; ++a) vertex->Coords->X[a] = radius * x[a];
        body->Lists[0].Append(vertex);
        vertices.push_back(vertex);
      }
  auto edge = [&](int a, int b) {
    TElement* e = NewCell(1);
    e->Bounds = {vertices[a], vertices[b]};
    body->Lists[1].Append(e);
  };
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j)
      for (int k = 0; k < nw; ++k) {
        edge(index(i, j, k), index(i, (j + 1) % nv, k));
        edge(index(i, j, k), index(i, j, (k + 1) % nw));
        if (i + 1 < nu) edge(index(i, j, k), index(i + 1, j, k));
      }
  TMatrix turn, second;
  turn.Dim = second.Dim = 4;
  SetRotation(turn, 0, 3, 0.4);
  SetRotation(second, 1, 2, 0.7);
  Multiply(turn, second);
  body->Transform(turn);
  Project(*body, 2);
  return body;
}

// The edges of a projected body in pixels, converted as DrawEdge does.
std::vector<TLine> EdgeLines(const TObj& body, uint32_t width, uint32_t height) {
  std::vector<TLine> lines;
  auto pixel = [](double v, uint32_t size) {
    return static_cast<int32_t>(std::fmax(-ScreenLimit, std::fmin(ScreenLimit, v))) +
           static_cast<int32_t>(size >> 1);
  };
  for (const TElement* e : body.Lists[1]) {
    const TVector& a = *e->Bounds[0]->Screen;
    const TVector& b = *e->Bounds[1]->Screen;
    lines.push_back({pixel(a.X[0], width), pixel(a.X[1], height), pixel(b.X[0], width), pixel(b.X[1], height)});
  }
  return lines;
}

// The offsets that the written algorithm lights, line by line, for the store
// floor (thin lines only).
std::vector<uint32_t> StoreOffsets(const std::vector<TLine>& lines, uint32_t width, uint32_t height,
                                   uint32_t pitch) {
  std::vector<uint32_t> offsets;
  for (TLine l : lines) {
    if (!ClipLine(width, height, l.X1, l.Y1, l.X2, l.Y2)) continue;
    int64_t dx = std::abs(l.X2 - l.X1), dy = std::abs(l.Y2 - l.Y1);
    const bool xMajor = dx > dy;
    if (xMajor ? l.X1 > l.X2 : l.Y1 > l.Y2) std::swap(l.X1, l.X2), std::swap(l.Y1, l.Y2);
    const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    int64_t error = 2 * minor - major;
    int32_t x = l.X1, y = l.Y1;
    const int32_t minorStep = xMajor ? (l.Y1 < l.Y2 ? 1 : -1) : (l.X1 < l.X2 ? 1 : -1);
    for (int64_t i = 0; i <= major; ++i) {
      offsets.push_back(static_cast<uint32_t>(x * 3 + y * pitch));
      if (error < 0) {
        error += 2 * minor;
      } else {
        error += 2 * (minor - major);
        (xMajor ? y : x) += minorStep;
      }
      (xMajor ? x : y) += 1;
    }
  }
  return offsets;
}

std::vector<std::unique_ptr<TWorkload>>& Workloads() {
  static std::vector<std::unique_ptr<TWorkload>> workloads;
  return workloads;
}

void AddWorkloads(uint32_t width, uint32_t height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  std::mt19937 random(12345 + width);
  for (bool bold : {false, true}) {
    auto sphere = std::make_unique<TWorkload>();
    sphere->Name = std::string(bold ? "a_sphere_bold/" : "a_sphere/") + size;
    sphere->Width = width, sphere->Height = height, sphere->Bold = bold;
    sphere->Body = MakeHopfSphere(6, 14, 15, 120.0);
    sphere->Lines = EdgeLines(*sphere->Body, width, height);
    Workloads().push_back(std::move(sphere));
  }
  auto shortLines = std::make_unique<TWorkload>();
  shortLines->Name = "b_short/" + size;
  shortLines->Width = width, shortLines->Height = height;
  std::uniform_int_distribution<int32_t> px(0, int32_t(width) - 1), py(0, int32_t(height) - 1), d(-8, 8);
  for (int i = 0; i < 100000; ++i) {
    const int32_t x = px(random), y = py(random);
    shortLines->Lines.push_back({x, y, x + d(random), y + d(random)});
  }
  Workloads().push_back(std::move(shortLines));
  auto longLines = std::make_unique<TWorkload>();
  longLines->Name = "c_long/" + size;
  longLines->Width = width, longLines->Height = height;
  std::uniform_int_distribution<int32_t> lx(-int32_t(width) / 2, int32_t(width) * 3 / 2),
      ly(-int32_t(height) / 2, int32_t(height) * 3 / 2);
  for (int i = 0; i < 1000; ++i) longLines->Lines.push_back({lx(random), ly(random), lx(random), ly(random)});
  Workloads().push_back(std::move(longLines));
}

// Our frame: clear to white, lock, draw, unlock.
void Ours(benchmark::State& state, TWorkload* w) {
  TPixelBuffer buffer(w->Width, w->Height, 24);
  for (auto _ : state) {
    if (w->Body) {
      RenderFrame(buffer.Surface, *w->Body, {});
      if (w->Bold) {
        TDrawState draw;
        BeginDrawing(draw, buffer.Surface);
        DrawEdges(*w->Body, draw, true);
        EndDrawing(draw);
      }
    } else {
      FillSurface(buffer.Surface, 0xFFFFFF);
      TDrawState draw;
      BeginDrawing(draw, buffer.Surface);
      for (const TLine& l : w->Lines) DrawLine(draw, l.X1, l.Y1, l.X2, l.Y2, 0, 0, 0, w->Bold);
      EndDrawing(draw);
    }
    benchmark::DoNotOptimize(buffer.Memory.data());
    benchmark::ClobberMemory();
  }
}

// QPainter with antialiasing off: a cosmetic 1-pixel pen, or a 2-pixel red pen for bold.
void Painter(benchmark::State& state, TWorkload* w, QImage::Format format) {
  QImage image(int(w->Width), int(w->Height), format);
  std::vector<QLine> lines;
  for (const TLine& l : w->Lines) lines.emplace_back(l.X1, l.Y1, l.X2, l.Y2);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen thin(Qt::black, 1);
    thin.setCosmetic(true);
    painter.setPen(thin);
    if (w->Bold) {
      painter.drawLines(lines.data(), int(lines.size()));  // The thin frame under the overlay.
      painter.setPen(QPen(Qt::red, 2));
    }
    painter.drawLines(lines.data(), int(lines.size()));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}

void FloorClear(benchmark::State& state, TWorkload* w) {
  TPixelBuffer buffer(w->Width, w->Height, 24);
  for (auto _ : state) {
    FillSurface(buffer.Surface, 0xFFFFFF);
    benchmark::DoNotOptimize(buffer.Memory.data());
    benchmark::ClobberMemory();
  }
}

// Checks that the store floor writes exactly the pixels that our frame lights.
bool StoresMatchOurPixels(TWorkload& w) {
  TPixelBuffer buffer(w.Width, w.Height, 24);
  FillSurface(buffer.Surface, 0xFFFFFF);
  TDrawState draw;
  BeginDrawing(draw, buffer.Surface);
  for (const TLine& l : w.Lines) DrawLine(draw, l.X1, l.Y1, l.X2, l.Y2, 0, 0, 0, false);
  EndDrawing(draw);
  std::vector<uint8_t> stored(buffer.Memory.size() / 3, 0);
  for (uint32_t offset : w.Stores) stored[offset / 3] = 1;
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (bool(stored[i]) != (buffer.Memory[i * 3] == 0)) return false;
  return true;
}

void FloorStore(benchmark::State& state, TWorkload* w) {
  TPixelBuffer buffer(w->Width, w->Height, 24);
  const uint8_t colour[3] = {0, 0, 0};
  for (auto _ : state) {
    FillSurface(buffer.Surface, 0xFFFFFF);
    uint8_t* base = buffer.Memory.data();
    for (uint32_t offset : w->Stores) {
      std::memcpy(base + offset, colour, 2);
      base[offset + 2] = colour[2];
    }
    benchmark::DoNotOptimize(buffer.Memory.data());
    benchmark::ClobberMemory();
  }
  state.counters["stores"] = double(w->Stores.size());
}

// Collects the median of every benchmark for the table at the end.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> Medians;  // Benchmark name -> median time per frame.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "median") Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  AddWorkloads(800, 600);
  AddWorkloads(1920, 1080);
  for (const auto& w : Workloads()) {
    if (w->Bold) continue;
    w->Stores = StoreOffsets(w->Lines, w->Width, w->Height, w->Width * 3);
    if (!StoresMatchOurPixels(*w)) std::fprintf(stderr, "%s: the store floor differs from our pixels\n", w->Name.c_str());
  }
  const char* methods[] = {"ours", "qpainter_bgr888", "qpainter_rgb32", "floor_clear", "floor_store"};
  // Five repetitions unless the command line gives a number.
  bool repetitionsGiven = false;
  for (int i = 1; i < argc; ++i) repetitionsGiven = repetitionsGiven || std::strstr(argv[i], "--benchmark_repetitions");
  for (const auto& w : Workloads()) {
    TWorkload* p = w.get();
    std::vector<benchmark::internal::Benchmark*> added{
        benchmark::RegisterBenchmark((p->Name + "/ours").c_str(), Ours, p),
        benchmark::RegisterBenchmark((p->Name + "/qpainter_bgr888").c_str(), Painter, p, QImage::Format_BGR888),
        benchmark::RegisterBenchmark((p->Name + "/qpainter_rgb32").c_str(), Painter, p, QImage::Format_RGB32),
        benchmark::RegisterBenchmark((p->Name + "/floor_clear").c_str(), FloorClear, p)};
    if (!p->Bold) added.push_back(benchmark::RegisterBenchmark((p->Name + "/floor_store").c_str(), FloorStore, p));
    for (auto* b : added) {
      if (!repetitionsGiven) b->Repetitions(5);
      b->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::AddCustomContext("frame", "clear to white, then draw");
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  TMedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nMedian time per frame (us) and ratios\n");
  std::printf("%-22s %9s %9s %9s %9s %9s %8s %8s %8s\n", "workload", "ours", "qp_bgr", "qp_rgb32", "clear",
              "store", "bgr/ours", "rgb/ours", "ours/st");
  for (const auto& w : Workloads()) {
    double t[5];
    bool any = false;
    for (int m = 0; m < 5; ++m) {
      const auto found = reporter.Medians.find(w->Name + "/" + methods[m]);
      t[m] = found == reporter.Medians.end() ? NAN : found->second;  // Microseconds, the unit of every benchmark.
      any = any || found != reporter.Medians.end();
    }
    if (!any) continue;
    std::printf("%-22s %9.1f %9.1f %9.1f %9.1f %9.1f %8.1f %8.1f %8.2f\n", w->Name.c_str(), t[0], t[1], t[2],
                t[3], t[4], t[1] / t[0], t[2] / t[0], t[0] / t[4]);
  }
  return 0;
}
