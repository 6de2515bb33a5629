#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "document/RecoveryNote.h"
#include "model/BodySnapshot.h"
#include "model/Messages.h"

// Writes the recovery copies of documents on a thread of its own, one job
// after another in the order given, so that the thread that takes the
// snapshots (the window's) never waits for a disk. A copy is two files
// beside each other, "<base>.body" (the body file of the snapshot) and
// "<base>.note" (model/RecoveryNote.h); each is replaced whole (model/
// AtomicFile.h), the body first, so that a note always stands beside a
// complete body. The thread runs at the lowest priority (nice 19 on Linux),
// so that a drag keeps its processor while a large copy is written.
class TRecoveryWriter {
public:
  // What became of a job, reported on the writer's thread.
  struct TResult {
    std::string Base;
    bool Removal = false;
    std::optional<TMessage> Failure;  // Why the copy could not be written.
  };
  using TReport = std::function<void(const TResult&)>;

  // report (may be empty) is called on the writer's thread after each job.
  explicit TRecoveryWriter(TReport report);
  // Drops the jobs not yet begun, stops the one being written (its old
  // files stay as they were) and ends the thread.
  ~TRecoveryWriter();
  TRecoveryWriter(const TRecoveryWriter&) = delete;
  TRecoveryWriter& operator=(const TRecoveryWriter&) = delete;

  // Queues the writing of a copy under base (a path without extension). A
  // write of the same base that has not begun yet is dropped: the newer
  // snapshot replaces it.
  void Write(const std::string& base, std::shared_ptr<const TBodySnapshot> snapshot, const TRecoveryNote& note);
  // Queues the removal of the copy under base; a write of it that has not
  // begun yet is dropped, one being written is stopped.
  void Remove(const std::string& base);

  // Whether a job is queued or being done.
  bool Busy() const;
  // Waits until every queued job is done.
  void WaitIdle();

private:
  struct TJob {
    std::string Base;
    std::shared_ptr<const TBodySnapshot> Snapshot;  // Null for a removal.
    TRecoveryNote Note;
  };
  void Run();
  TResult Do(const TJob& job);

  TReport Report;
  mutable std::mutex Lock;
  std::condition_variable Wake;
  std::condition_variable Idle;
  std::deque<TJob> Jobs;
  std::string Current;  // The base of the job being done, or empty.
  bool Working = false;
  bool Ending = false;
  std::atomic<bool> Stop{false};
  std::thread Thread;
};
