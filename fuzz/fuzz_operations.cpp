// Applies a sequence of core operations, chosen by the input bytes, to a
// generated or loaded body (see tests/support/RandomOperations.h). Refusals
// are fine; crashes, hangs, sanitizer reports, leaks and the faults that the
// sequence runner reports are not.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/RandomOperations.h"

namespace {

struct TInputChooser {
  FuzzedDataProvider& Input;
  int Int(int low, int high) { return Input.ConsumeIntegralInRange(low, high); }
  double Real(double low, double high) { return Input.ConsumeFloatingPointInRange(low, high); }
  bool More() { return Input.remaining_bytes() > 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  TInputChooser chooser{input};
  // With TESSARIM_FUZZ_LOG set, every step is shown as it starts (to follow
  // an input that crashes); otherwise the steps are shown for a fault.
  static const bool live = std::getenv("TESSARIM_FUZZ_LOG") != nullptr;
  std::string log;
  try {
    RunRandomOperations(chooser, 16, [&](const std::string& line) {
      if (live) std::fprintf(stderr, "%s\n", line.c_str());
      log += line + "\n";
    });
  } catch (const TOperationFault& fault) {
    std::fprintf(stderr, "%s\nThe sequence:\n%s", fault.what(), log.c_str());
    std::abort();
  }
  return 0;
}
