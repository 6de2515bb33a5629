// The drawing's threads: every part of a split runs once, whoever takes it;
// a part may split again; failures reach the caller; a task beside the caller
// runs and its failure is rethrown by Wait.

#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "render/Workers.h"

namespace {

TEST(Workers, RunEveryPartOnceAndPassTheFirstFailureOn) {
  TWorkers& workers = TWorkers::Shared();
  std::vector<std::atomic<int>> runs(97);
  workers.Split(runs.size(), [&](std::size_t part) { ++runs[part]; });
  for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);

  // A part that splits again does not wait for itself.
  std::atomic<int> inner{0};
  workers.Split(4, [&](std::size_t) { workers.Split(5, [&](std::size_t) { ++inner; }); });
  EXPECT_EQ(inner, 20);

  std::atomic<int> finished{0};
  EXPECT_THROW(workers.Split(8,
                             [&](std::size_t part) {
                               if (part % 3 == 1) throw std::runtime_error("part");
                               ++finished;
                             }),
               std::runtime_error);
  EXPECT_EQ(finished, 5);
}

TEST(Workers, RunTheTaskBesideAndRethrowItsFailureOnWait) {
  std::atomic<int> done{0};
  {
    TWorkers::TBesideTask task(true, [&] { ++done; });
    TWorkers::Shared().Split(6, [&](std::size_t) {});
    task.Wait();
    EXPECT_EQ(done, 1);
  }
  TWorkers::TBesideTask failing(true, [] { throw std::runtime_error("beside"); });
  EXPECT_THROW(failing.Wait(), std::runtime_error);
  // Not in parallel: run at once.
  TWorkers::TBesideTask inline_(false, [&] { ++done; });
  EXPECT_EQ(done, 2);
  inline_.Wait();
}

}  // namespace
