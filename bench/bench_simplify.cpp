// Simplify on large bodies: the generated sphere, and a synthetic body made of
// two copies of a grid of squares whose corners are each repeated and jittered
// within the merge tolerance. The straightforward quadratic passes, kept for
// the tests, run on a small grid beside the fast ones to show the difference.

#include <memory>
#include <random>

#include <benchmark/benchmark.h>

#include "construct/Generators.h"
#include "model/Body.h"
#include "../tests/support/SimplifyReference.cpp"

namespace {

// Two copies of an m x m grid of squares of side 10 in the plane z = 0 of
// 3-space; every square has its own four corners, moved by up to 0.2 in each
// coordinate, so each corner of the grid appears up to eight times.
std::unique_ptr<TObj> SquareGrid(int m) {
  auto body = std::make_unique<TObj>();
  body->SetDim(3);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(-0.2, 0.2);
  for (int copy = 0; copy < 2; ++copy) {
    for (int row = 0; row < m; ++row) {
      for (int col = 0; col < m; ++col) {
        TElement* corners[4];
        const int dx[4] = {0, 1, 1, 0};
        const int dy[4] = {0, 0, 1, 1};
        for (int c = 0; c < 4; ++c) {
          TElement* v = NewVertex(3);
          v->Coords->X[0] = 10.0 * (col + dx[c]) + jitter(rng);
          v->Coords->X[1] = 10.0 * (row + dy[c]) + jitter(rng);
          v->Coords->X[2] = jitter(rng);
          body->Lists[0].Append(v);
          corners[c] = v;
        }
        TElement* face = NewCell(2);
        for (int c = 0; c < 4; ++c) {
          TElement* edge = NewCell(1);
          edge->Bounds = {corners[c], corners[(c + 1) % 4]};
          body->Lists[1].Append(edge);
          face->Bounds.push_back(edge);
        }
        body->Lists[2].Append(face);
      }
    }
  }
  return body;
}

std::size_t ElementCount(const TObj& body) {
  std::size_t count = 0;
  for (const TElementList& list : body.Lists) count += list.size();
  return count;
}

template <class TSimplify>
void RunOn(benchmark::State& state, TObj& source, TSimplify simplify) {
  for (auto _ : state) {
    state.PauseTiming();
    auto body = std::make_unique<TObj>();
    source.CopyTo(*body);
    state.ResumeTiming();
    simplify(*body);
    benchmark::DoNotOptimize(body->Lists[0].size());
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ElementCount(source)));
  state.counters["elements"] = static_cast<double>(ElementCount(source));
}

void BM_SimplifySphere(benchmark::State& state) {
  TObj sphere;
  CreateSphere(sphere, static_cast<int>(state.range(0)), 100, 16);
  RunOn(state, sphere, [](TObj& body) { body.Simplify(); });
}
BENCHMARK(BM_SimplifySphere)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_SimplifyGrid(benchmark::State& state) {
  auto grid = SquareGrid(static_cast<int>(state.range(0)));
  RunOn(state, *grid, [](TObj& body) { body.Simplify(); });
}
BENCHMARK(BM_SimplifyGrid)->Arg(20)->Arg(50)->Arg(105)->Unit(benchmark::kMillisecond);

void BM_SimplifyGridReference(benchmark::State& state) {
  auto grid = SquareGrid(static_cast<int>(state.range(0)));
  RunOn(state, *grid, [](TObj& body) { SimplifyReference(body); });
}
BENCHMARK(BM_SimplifyGridReference)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
