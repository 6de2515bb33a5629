#pragma once

#include <exception>
#include <thread>
#include <utility>

// Runs work on a thread of its own, or at once when asked not to or when there
// is no second core; Wait (or the destructor, when the caller is left by an
// exception) joins it. An exception of work is rethrown by Wait.
class TBesideWork {
public:
  template <class TWork>
  TBesideWork(bool parallel, TWork work) {
    auto guarded = [this, work]() mutable {
      try {
        work();
      } catch (...) {
        Failure = std::current_exception();
      }
    };
    if (parallel && std::thread::hardware_concurrency() > 1)
      Thread = std::thread(guarded);
    else
      guarded();
  }
  TBesideWork(const TBesideWork&) = delete;
  TBesideWork& operator=(const TBesideWork&) = delete;
  ~TBesideWork() {
    if (Thread.joinable()) Thread.join();
  }

  void Wait() {
    if (Thread.joinable()) Thread.join();
    if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
  }

private:
  std::thread Thread;
  std::exception_ptr Failure;
};
