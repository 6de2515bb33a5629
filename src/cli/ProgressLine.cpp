/*
 * Makes the command-line progress callback. It installs SIGINT and SIGTERM handlers that only set
 * a flag; the returned function reports a stop once the flag is set, and otherwise redraws a
 * percentage line on a terminal.
 */
#include "cli/ProgressLine.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

volatile std::sig_atomic_t Interrupted = 0;

extern "C" void NoteInterrupt(int) { Interrupted = 1; }

void CatchInterrupts() {
  struct sigaction action {};
  action.sa_handler = NoteInterrupt;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

TProgress CommandLineProgress(const std::string& what) {
  CatchInterrupts();
  const bool terminal = ::isatty(STDERR_FILENO);
  // shown is shared, so every copy of the function sees the last percent drawn. -1 means nothing
  // is on the line yet, so an interrupt then writes no newline.
  auto shown = std::make_shared<int>(-1);
  return [what, shown, terminal](double done) {
    if (Interrupted) {
      if (terminal && *shown >= 0) std::fputc('\n', stderr);
      return false;
    }
    // The value is truncated, so done = 0.427 shows 42%.
    const int percent = static_cast<int>(done * 100.0);
    if (terminal && percent != *shown) {
      *shown = percent;
      std::fprintf(stderr, "\r%s: %3d%%", what.c_str(), percent);
      if (percent >= 100) std::fputc('\n', stderr);
      std::fflush(stderr);
    }
    return true;
  };
}
