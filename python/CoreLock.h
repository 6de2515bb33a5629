#pragma once

#include <mutex>

#include <pybind11/pybind11.h>

// The core serves one thread at a time (its pool allocator is not
// thread-safe), while the module lets other Python threads run during long
// operations. Every use of the core, a body's destruction included, runs under
// one lock. The lock is never held while waiting for the GIL, so that a thread
// that holds the GIL may wait for the lock without a deadlock: a short use
// takes the lock with the GIL held, a long one gives the GIL up first and
// takes it back only after the lock is released. It is recursive because a
// Python allocation under the lock may collect a body whose destructor takes
// it again.
std::recursive_mutex& CoreMutex();

// Runs work under the core lock with the GIL held: for work of a moment.
template <class TWork>
auto WithCore(TWork&& work) {
  std::lock_guard lock(CoreMutex());
  return work();
}

// Runs work under the core lock with the GIL released: for work that may take
// long. The work must not touch a Python object.
template <class TWork>
auto WithoutGil(TWork&& work) {
  pybind11::gil_scoped_release release;
  std::lock_guard lock(CoreMutex());
  return work();
}
