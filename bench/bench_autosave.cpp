// A recovery copy taken while the body is dragged: the 6-sphere of detail 16
// (2.7 million elements) in a document drawn into an 800 x 600 surface, turned
// tick after tick as a drag turns it (0.01 radian in the vertical drag plane
// per tick, with the full redraw). Between two ticks the window's thread
// takes the snapshot, as the frame's autosave does (model/BodySnapshot.h),
// and the recovery writer (document/RecoveryWriter.h) writes the copy on
// its thread while the ticks go on.
//
// Counters, in milliseconds: tick_median and tick_longest of ticks without a
// copy; first_snapshot, the time the first copy's snapshot takes the window's
// thread (it indexes the structure: one tick longer by that much); snapshot,
// the same for every later copy while the drag goes on (coordinates only); longest_while_writing, the longest tick after the
// snapshot until the copy is written (at most 100 ticks); write, the
// writer's time for it; ticks_during_copy.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "document/Document.h"
#include "document/HeadlessView.h"
#include "document/RecoveryWriter.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int MaxTicks = 100;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void CopyWhileDragging(benchmark::State& state) {
  THeadlessView view(800, 600);
  TDocument document;
  document.SetView(&view);
  document.OpenGenerated({TBodyKind::Sphere, 6, 100, 16});
  const std::string folder = (std::filesystem::temp_directory_path() / "tessarim-bench-autosave").string();
  std::filesystem::create_directories(folder);
  auto tick = [&] {
    const auto start = TClock::now();
    document.ApplyDrag(0.0, 0.01);
    return Ms(TClock::now() - start);
  };
  for (auto _ : state) {
    std::vector<double> plain;
    for (int i = 0; i < 10; ++i) plain.push_back(tick());
    std::sort(plain.begin(), plain.end());

    // The first copy of a document indexes its structure; every later one,
    // while the drag changes only coordinates, copies only those.
    TSnapshotTaker taker;
    auto start = TClock::now();
    taker.Take(std::as_const(document).Body());
    const double firstMs = Ms(TClock::now() - start);
    tick();
    TRecoveryWriter writer(nullptr);
    start = TClock::now();
    auto snapshot = std::make_shared<const TBodySnapshot>(taker.Take(std::as_const(document).Body()));
    const double snapshotMs = Ms(TClock::now() - start);
    TRecoveryNote note;
    note.Dim = 6;
    writer.Write(folder + "/document-1", std::move(snapshot), note);
    double longest = 0;
    const auto writeStart = TClock::now();
    // At nice 19 the writer gets little of a processor that the drag keeps
    // busy: on a single one the copy ends when the drag pauses, which the
    // loop's end stands for.
    int ticks = 0;
    for (; writer.Busy() && ticks < MaxTicks; ++ticks) longest = std::max(longest, tick());
    writer.WaitIdle();
    const double writeMs = Ms(TClock::now() - writeStart);

    state.counters["tick_median"] = plain[plain.size() / 2];
    state.counters["tick_longest"] = plain.back();
    state.counters["first_snapshot"] = firstMs;
    state.counters["snapshot"] = snapshotMs;
    state.counters["longest_while_writing"] = longest;
    state.counters["write"] = writeMs;
    state.counters["ticks_during_copy"] = ticks;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(CopyWhileDragging)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
