/*
 * Runs recovery jobs on one background thread. Write and Remove queue jobs under Lock and signal
 * Wake. Run takes the jobs one at a time from the front and does each through Do with the lock
 * released. WaitIdle waits on Idle until the queue is empty and no job is in progress. Stop, an
 * atomic, is handed to SaveSnapshot so that a removal or the destructor can cut short the copy in
 * progress.
 */
#include "document/RecoveryWriter.h"

#include <cstdio>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "model/AtomicFile.h"
#include "model/Errors.h"

TRecoveryWriter::TRecoveryWriter(TReport report) : Report(std::move(report)) {
  // The thread starts last, after Report and the other members exist, since Run reads them at
  // once.
  Thread = std::thread([this] { Run(); });
}

TRecoveryWriter::~TRecoveryWriter() {
  {
    std::lock_guard<std::mutex> guard(Lock);
    Ending = true;
    Jobs.clear();
    Stop = true;
  }
  Wake.notify_all();
  Thread.join();
}

void TRecoveryWriter::Write(const std::string& base, std::shared_ptr<const TBodySnapshot> snapshot,
                            const TRecoveryNote& note) {
  {
    std::lock_guard<std::mutex> guard(Lock);
    // Only pending writes of this base are dropped; a queued removal stays, so it still runs in
    // order before this write.
    std::erase_if(Jobs, [&](const TJob& job) { return job.Base == base && job.Snapshot; });
    Jobs.push_back({base, std::move(snapshot), note});
  }
  Wake.notify_all();
}

void TRecoveryWriter::Remove(const std::string& base) {
  {
    std::lock_guard<std::mutex> guard(Lock);
    std::erase_if(Jobs, [&](const TJob& job) { return job.Base == base; });
    // Stops the copy of this base that is already in progress; Run clears Stop when it takes the
    // next job.
    if (Working && Current == base) Stop = true;
    Jobs.push_back({base, nullptr, {}});
  }
  Wake.notify_all();
}

bool TRecoveryWriter::Busy() const {
  std::lock_guard<std::mutex> guard(Lock);
  return Working || !Jobs.empty();
}

void TRecoveryWriter::WaitIdle() {
  std::unique_lock<std::mutex> guard(Lock);
  Idle.wait(guard, [this] { return !Working && Jobs.empty(); });
}

void TRecoveryWriter::Run() {
#ifdef __linux__
  // The lowest priority (Linux gives each thread its own): the copy may take
  // a while, the window's drawing may not. Not the idle class, which other
  // programs' work could hold off for ever.
  setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
#endif
  std::unique_lock<std::mutex> guard(Lock);
  for (;;) {
    Wake.wait(guard, [this] { return Ending || !Jobs.empty(); });
    if (Ending) break;
    TJob job = std::move(Jobs.front());
    Jobs.pop_front();
    Working = true;
    Current = job.Base;
    // Stop is reset under the lock as the job is taken, so a Remove that arrives after this point
    // still stops the job.
    Stop = false;
    guard.unlock();
    const TResult result = Do(job);
    if (Report) Report(result);
    guard.lock();
    Working = false;
    Current.clear();
    if (Jobs.empty()) Idle.notify_all();
  }
  Working = false;
  Idle.notify_all();
}

TRecoveryWriter::TResult TRecoveryWriter::Do(const TJob& job) {
  TResult result{job.Base, job.Snapshot == nullptr, std::nullopt};
  const std::string body = job.Base + ".body";
  const std::string note = job.Base + ".note";
  if (!job.Snapshot) {
    // The note first: a body without its note is never offered as a copy.
    std::remove(note.c_str());
    std::remove(body.c_str());
    return result;
  }
  try {
    // The note is written only after SaveSnapshot returns true, so it never stands beside a body
    // that was not fully saved.
    if (SaveSnapshot(*job.Snapshot, body, &Stop)) WriteFileAtomically(note, RecoveryNoteText(job.Note));
  } catch (const TError& error) {
    result.Failure = error.Message();
  }
  return result;
}
