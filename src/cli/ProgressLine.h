#pragma once

#include <string>

#include "render/Progress.h"

// The progress function of a long verb (a recording, an SVG picture). It
// keeps one line on standard error up to date ("what: 42%") when standard
// error is a terminal, and prints nothing otherwise, so that scripts and logs
// see only the usual one line of a failure. From the call on, an interrupt
// (Ctrl+C) or a termination request no longer ends the program at once: the
// function then asks the job to stop, so that it removes what it had begun to
// write, and main exits with status 130.
TProgress CommandLineProgress(const std::string& what);
