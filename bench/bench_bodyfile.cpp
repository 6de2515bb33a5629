// Save and load throughput of the body file, and of OFF, on a grid of squares
// of about one million elements (501 x 501 vertices, 501,000 edges, 250,000
// faces).

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "model/Body.h"
#include "model/OffFile.h"

namespace {

constexpr int GridSize = 500;

std::unique_ptr<TObj> MakeGrid() {
  auto body = std::make_unique<TObj>();
  body->SetDim(2);
  const int side = GridSize + 1;
  // Vertices are stored row by row, so vertex (i, j) sits at j * 501 + i; vertex(2, 1) is element
  // 503 of the vertex list.
  auto vertex = [&](int i, int j) { return body->Lists[0][static_cast<std::size_t>(j * side + i)]; };
  // Reserving the full 251,001 entries before appending lets the list be filled without growing
  // along the way.
  body->Lists[0].Reserve(static_cast<std::size_t>(side) * side);
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      TElement* v = NewVertex(2);
      // Coordinates with full mantissas, as a turned body has them.
      v->Coords->X[0] = i * 1.7320508075688772 + j * 0.01;
      v->Coords->X[1] = j * 2.2360679774997896 - i * 0.001;
      body->Lists[0].Append(v);
    }
  }
  auto edge = [&](TElement* a, TElement* b) {
    TElement* e = NewCell(1);
    e->Bounds = {a, b};
    body->Lists[1].Append(e);
    return e;
  };
  // Horizontal edges, then vertical ones; index them for the faces.
  std::vector<TElement*> horizontal, vertical;
  // Row j holds 500 horizontal edges, so edge (i, j) lands at j * 500 + i, the index that the
  // faces read back.
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < GridSize; ++i) horizontal.push_back(edge(vertex(i, j), vertex(i + 1, j)));
  // Rows 0 to 499 each hold 501 vertical edges, so edge (i, j) lands at j * 501 + i.
  for (int j = 0; j < GridSize; ++j)
    for (int i = 0; i < side; ++i) vertical.push_back(edge(vertex(i, j), vertex(i, j + 1)));
  for (int j = 0; j < GridSize; ++j) {
    for (int i = 0; i < GridSize; ++i) {
      TElement* f = NewCell(2);
      // Each face lists its square's edges in order around it: bottom, right, top, left. Face (0,
      // 0) takes horizontal[0], vertical[1], horizontal[500] and vertical[0].
      f->Bounds = {horizontal[static_cast<std::size_t>(j * GridSize + i)], vertical[static_cast<std::size_t>(j * side + i + 1)],
                   horizontal[static_cast<std::size_t>((j + 1) * GridSize + i)], vertical[static_cast<std::size_t>(j * side + i)]};
      body->Lists[2].Append(f);
    }
  }
  return body;
}

TObj& Grid() {
  // The grid is built on the first call and then kept for the life of the process, so every
  // benchmark reads the same body.
  static const auto grid = MakeGrid();
  return *grid;
}

const std::string& GridText() {
  // The saved text is kept too; the loaders parse it, and its size is the byte count that the
  // reports give.
  static const std::string text = Grid().SaveToText();
  return text;
}

// The process id in the name keeps two runs that share /tmp from writing to the same file.
std::string TempFile() { return "/tmp/bench_bodyfile." + std::to_string(::getpid()) + ".body"; }

void Report(benchmark::State& state, std::size_t bytes) {
  // Multiplying the bytes by the iteration count lets the library report them as a throughput over
  // the timed part of the run.
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  // The element count adds up vertices, edges and faces: 251,001 + 501,000 + 250,000.
  const double elements = static_cast<double>(Grid().Lists[0].size() + Grid().Lists[1].size() + Grid().Lists[2].size());
  state.counters["elements"] = elements;
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void SaveToText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Grid().SaveToText());
  Report(state, GridText().size());
}

void SaveToFile(benchmark::State& state) {
  const std::string path = TempFile();
  for (auto _ : state) Grid().SaveToFile(path);
  std::remove(path.c_str());
  Report(state, GridText().size());
}

void LoadFromText(benchmark::State& state) {
  for (auto _ : state) {
    auto body = std::make_unique<TObj>();
    body->LoadFromText(GridText(), "grid");
    benchmark::DoNotOptimize(body->Lists[0].size());
    // Freeing the body is not part of loading it.
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
  Report(state, GridText().size());
}

void LoadFromFile(benchmark::State& state) {
  const std::string path = TempFile();
  // The file is written once before the timed loop, so every iteration reads the same file.
  Grid().SaveToFile(path);
  for (auto _ : state) {
    auto body = std::make_unique<TObj>();
    body->LoadFromFile(path);
    benchmark::DoNotOptimize(body->Lists[0].size());
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
  std::remove(path.c_str());
  Report(state, GridText().size());
}

const std::string& GridOff() {
  // The OFF text is built once, like the body text, and is both the loader's input and the size
  // that is reported.
  static const std::string text = SaveOffToText(Grid());
  return text;
}

// OFF names faces by their vertices: the writer orders each face's edges into
// a cycle, the reader finds the shared edges again.
void SaveOff(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SaveOffToText(Grid()));
  Report(state, GridOff().size());
}

void LoadOff(benchmark::State& state) {
  for (auto _ : state) {
    auto body = std::make_unique<TObj>();
    LoadOffFromText(*body, GridOff(), "grid.off");
    benchmark::DoNotOptimize(body->Lists[0].size());
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
  Report(state, GridOff().size());
}

// A fixed count of five iterations keeps each run of these million-element bodies short.
BENCHMARK(SaveToText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SaveToFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoadFromText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoadFromFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SaveOff)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoadOff)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
