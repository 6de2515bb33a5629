#pragma once

#include <functional>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "model/Body.h"
#include "model/Errors.h"

// A wrong command line (exit status 2).
class TUsageError : public TError {
public:
  using TError::TError;
};

// Each verb lives in a file of its own and registers a function that adds its
// subcommand to the application: `static const bool registered = RegisterVerb(...)`.
// The subcommand's callback does the work and throws TError on failure.
using TVerbSetup = std::function<void(CLI::App& app)>;
bool RegisterVerb(TVerbSetup setup);

// Reads a body from a file, or from standard input when path is "-".
std::unique_ptr<TObj> ReadBody(const std::string& path);

// Writes a body to a file (replaced only when complete), or to standard output
// when path is "-".
void WriteBody(TObj& body, const std::string& path);

// Parses "a,b,c" into doubles; throws TUsageError naming the option.
std::vector<double> ParseDoubleList(const std::string& text, const std::string& option);
