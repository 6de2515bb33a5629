#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads that a frame's work is shared among: one fewer than the
// machine's cores (at most MaxHelpers), started once and kept waiting
// between frames, so that a tick starts no thread. Work comes in two kinds:
//
// - Split: the parts of one job (the vertices of a projection in ranges, the
//   edges of a drawing in halves), taken one at a time by the caller and by
//   every helper that is idle, so that the work balances itself; the call
//   returns when every part is done.
// - Beside: one task that a helper takes while the caller goes on (the cut of
//   the live sections beside the drawing): a TBesideTask, whose Wait joins
//   it. While the task runs, the helper that took it takes no part of a
//   split; the caller's splits then run on the threads that are left.
//
// Every entry may be called from any thread, a helper's part included: the
// caller always works on the parts itself, so no call waits for a part that
// nobody runs. With one core, or with the helpers switched off
// (SetThreadLimit(1), the single-threaded drawing that the tests compare
// against), everything runs on the calling thread, in order.
class TWorkers {
public:
  static constexpr unsigned MaxHelpers = 7;

  // The one set of workers of the process.
  static TWorkers& Shared();

  TWorkers(const TWorkers&) = delete;
  TWorkers& operator=(const TWorkers&) = delete;
  ~TWorkers();

  // How many threads a split uses at most, the caller included: at least 1,
  // at most the helpers + 1. SetThreadLimit(0) goes back to all of them.
  unsigned Threads() const;
  void SetThreadLimit(unsigned threads);

  // Runs part(0) .. part(parts - 1), each exactly once, on the caller and the
  // idle helpers, and returns when all are done. When parts throw, the first
  // exception is rethrown here after every part has ended.
  void Split(std::size_t parts, const std::function<void(std::size_t)>& part);

  // One task beside the caller (below).
  class TBesideTask;

private:
  TWorkers();

  struct TJob {
    const std::function<void(std::size_t)>* Part = nullptr;
    std::size_t Parts = 0;
    std::atomic<std::size_t> Next{0};
    std::atomic<std::size_t> Done{0};
    std::size_t Helping = 0;  // Helpers that took the job and have not let go (under Lock).
    std::exception_ptr Failure;
    std::mutex FailureLock;
  };

  void HelperLoop();
  // Takes and runs parts of job until none is left.
  static void RunParts(TJob& job);
  void Post(TJob* job);
  void Retire(TJob* job);

  mutable std::mutex Lock;
  std::condition_variable Wake;     // Helpers wait here for jobs.
  std::condition_variable Finished; // Callers wait here for their parts.
  std::vector<TJob*> Jobs;          // Jobs with parts left to take.
  std::vector<std::thread> Helpers;
  unsigned Limit = 0;               // 0: every thread.
  bool Stopping = false;

  friend class TBesideTask;
};

// A task running beside the caller on a helper. Wait returns once it
// has ended and rethrows its exception; the destructor waits as well, so
// that a caller left by an exception does not leave it running.
class TWorkers::TBesideTask {
public:
  // Starts work on a helper when parallel is set and a helper is there,
  // otherwise runs it at once.
  TBesideTask(bool parallel, std::function<void()> work);
  TBesideTask(const TBesideTask&) = delete;
  TBesideTask& operator=(const TBesideTask&) = delete;
  ~TBesideTask();

  void Wait();

private:
  std::function<void()> Work;
  std::function<void(std::size_t)> Part;
  TJob Job;
  bool Posted = false;
};
