#pragma once

#include <memory>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "model/Body.h"

// The arguments that the verbs combining two bodies (product, join, tegum)
// share: the two inputs and the output.
struct TTwoBodiesArgs {
  std::string A;
  std::string B;
  std::string Output;
};

// Declares A, B and -o OUT as the verb's options.
void DeclareTwoBodies(CLI::App& verb, TTwoBodiesArgs& args);

// Reads A and B (construct ReadBody, cli/Verb.h), each from its file or from
// standard input when it is "-". Throws TUsageError (CliBothStandardInput),
// reading nothing, when both are "-"; the errors of ReadBody otherwise.
std::pair<std::unique_ptr<TObj>, std::unique_ptr<TObj>> ReadTwoBodies(const TTwoBodiesArgs& args);
