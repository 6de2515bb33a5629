#pragma once

#include "render/Workers.h"

// Limits the drawing's threads for as long as it lives (1: the
// single-threaded drawing that the threaded one must equal).
struct TThreadLimit {
  explicit TThreadLimit(unsigned threads) { TWorkers::Shared().SetThreadLimit(threads); }
  ~TThreadLimit() { TWorkers::Shared().SetThreadLimit(0); }
};
