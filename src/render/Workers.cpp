#include "render/Workers.h"

#include <algorithm>
#include <utility>

TWorkers& TWorkers::Shared() {
  // Made on first use and never destroyed: helpers still waiting when the
  // process ends must not meet a destroyed lock.
  static TWorkers* workers = new TWorkers;
  return *workers;
}

TWorkers::TWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  const unsigned helpers = cores > 1 ? std::min(cores - 1, MaxHelpers) : 0;
  Helpers.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i) Helpers.emplace_back([this] { HelperLoop(); });
}

TWorkers::~TWorkers() {
  {
    std::lock_guard<std::mutex> guard(Lock);
    Stopping = true;
  }
  Wake.notify_all();
  for (std::thread& helper : Helpers) helper.join();
}

unsigned TWorkers::Threads() const {
  std::lock_guard<std::mutex> guard(Lock);
  const auto all = static_cast<unsigned>(Helpers.size()) + 1;
  return Limit == 0 ? all : std::min(Limit, all);
}

void TWorkers::SetThreadLimit(unsigned threads) {
  std::lock_guard<std::mutex> guard(Lock);
  Limit = threads;
}

void TWorkers::RunParts(TJob& job) {
  for (;;) {
    const std::size_t part = job.Next.fetch_add(1, std::memory_order_relaxed);
    if (part >= job.Parts) return;
    try {
      (*job.Part)(part);
    } catch (...) {
      std::lock_guard<std::mutex> guard(job.FailureLock);
      if (!job.Failure) job.Failure = std::current_exception();
    }
    // Release: what the part wrote is seen by whoever sees the count.
    job.Done.fetch_add(1, std::memory_order_release);
  }
}

void TWorkers::Post(TJob* job) {
  {
    std::lock_guard<std::mutex> guard(Lock);
    Jobs.push_back(job);
  }
  Wake.notify_all();
}

void TWorkers::Retire(TJob* job) {
  std::unique_lock<std::mutex> guard(Lock);
  // Parts taken by helpers may still run, and a helper that found the job
  // may not yet have looked for a part: wait until every part has ended and
  // every helper has let go of it, so that the job may leave the stack.
  Finished.wait(guard, [job] {
    return job->Done.load(std::memory_order_acquire) == job->Parts && job->Helping == 0;
  });
  const auto slot = std::find(Jobs.begin(), Jobs.end(), job);
  if (slot != Jobs.end()) Jobs.erase(slot);
}

void TWorkers::HelperLoop() {
  std::unique_lock<std::mutex> guard(Lock);
  for (;;) {
    // The first job with a part left to take; one without any is left to its
    // caller (Retire) to remove.
    TJob* job = nullptr;
    Wake.wait(guard, [&] {
      if (Stopping) return true;
      for (TJob* j : Jobs)
        if (j->Next.load(std::memory_order_relaxed) < j->Parts) {
          job = j;
          return true;
        }
      return false;
    });
    if (Stopping) return;
    ++job->Helping;
    guard.unlock();
    RunParts(*job);
    guard.lock();
    --job->Helping;
    // The caller waits under the lock, so it cannot miss this.
    Finished.notify_all();
  }
}

void TWorkers::Split(std::size_t parts, const std::function<void(std::size_t)>& part) {
  if (parts == 0) return;
  if (parts == 1 || Threads() == 1) {
    for (std::size_t i = 0; i < parts; ++i) part(i);
    return;
  }
  TJob job;
  job.Part = &part;
  job.Parts = parts;
  Post(&job);
  RunParts(job);
  Retire(&job);
  if (job.Failure) std::rethrow_exception(job.Failure);
}

TWorkers::TBesideTask::TBesideTask(bool parallel, std::function<void()> work) : Work(std::move(work)) {
  Part = [this](std::size_t) { Work(); };
  Job.Part = &Part;
  Job.Parts = 1;
  TWorkers& workers = Shared();
  if (parallel && workers.Threads() > 1) {
    workers.Post(&Job);
    Posted = true;
  } else {
    RunParts(Job);
  }
}

TWorkers::TBesideTask::~TBesideTask() {
  if (Posted) {
    // Taken over by the caller when no helper has started it yet.
    RunParts(Job);
    Shared().Retire(&Job);
  }
}

void TWorkers::TBesideTask::Wait() {
  if (Posted) {
    RunParts(Job);
    Shared().Retire(&Job);
    Posted = false;
  }
  if (Job.Failure) std::rethrow_exception(std::exchange(Job.Failure, nullptr));
}
