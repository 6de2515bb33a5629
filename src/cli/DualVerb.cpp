/*
 * Reads a body, builds its dual as a new body through MakeDual, and writes the dual in the format
 * that the output path chooses.
 */
#include "cli/Verb.h"
#include "construct/Dual.h"

// tessarim-cli dual IN -o OUT
namespace {

struct TDualArgs {
  std::string Input;
  std::string Output;
};

void Declare(CLI::App& verb, TDualArgs& args) {
  AddInputOption(verb, args.Input);
  AddOutputOption(verb, args.Output);
}

void Run(const TDualArgs& args) {
  const auto body = ReadBody(args.Input);
  const auto dual = MakeDual(*body);
  WriteBody(*dual, args.Output);
}

const bool dualRegistered = RegisterVerb<TDualArgs>(
    "dual", "Write the dual of a convex body that holds the origin strictly inside (centre it first otherwise)",
    Declare, Run);

}  // namespace
