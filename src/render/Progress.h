#pragma once

#include <functional>

#include "model/Errors.h"

// How a long job (a picture of a large body, a recording) tells how far it
// has come: it calls the function now and then with the part done, from 0 to
// 1. The function returns false to stop the job, which then throws TCancelled
// and leaves nothing behind. An empty function is never called.
using TProgress = std::function<bool(double done)>;

// A job stopped because its progress function asked it to. Not a failure: the
// shells show no message for it.
class TCancelled : public TError {
public:
  TCancelled() : TError(TMessageId::Cancelled) {}
};

// Calls progress with done when it is set; throws TCancelled when it returns
// false.
inline void ReportProgress(const TProgress& progress, double done) {
  if (progress && !progress(done)) throw TCancelled();
}
