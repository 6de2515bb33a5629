/*
 * Prints a body's dimension and the count of its elements in each dimension, either as plain text
 * or as one line of JSON.
 */
#include <iostream>
#include <sstream>

#include "cli/Verb.h"

// tessarim-cli info FILE [--json]: the dimension and the element count of
// every dimension from 0 up.
namespace {

struct TInfoArgs {
  std::string Input;
  bool Json = false;
};

void Declare(CLI::App& verb, TInfoArgs& args) {
  AddInputOption(verb, args.Input, "FILE");
  verb.add_flag("--json", args.Json, "One line of JSON: {\"dimension\": d, \"counts\": [n0, ..., nd]}");
}

void Run(const TInfoArgs& args) {
  const auto body = ReadBody(args.Input);
  const int d = body->GetDim();
  std::ostringstream out;
  if (args.Json) {
    out << "{\"dimension\": " << d << ", \"counts\": [";
    // Reads Lists[0] .. Lists[d] and writes a separator before every count except the first, so
    // for d = 2 the line holds [n0, n1, n2].
    for (int k = 0; k <= d; ++k) out << (k ? ", " : "") << body->Lists[k].size();
    out << "]}\n";
  } else {
    out << "dimension: " << d << "\ncounts:";
    for (int k = 0; k <= d; ++k) out << ' ' << body->Lists[k].size();
    out << '\n';
  }
  // The text goes out in one write and is flushed before the verb returns.
  std::cout << out.str() << std::flush;
}

const bool infoRegistered = RegisterVerb<TInfoArgs>(
    "info", "Print a body's dimension and its element count per dimension", Declare, Run);

}  // namespace
