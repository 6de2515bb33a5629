#include "cli/Verb.h"
#include "construct/Dual.h"

// tessarim-cli dual IN -o OUT
namespace {

struct TDualArgs {
  std::string Input;
  std::string Output;
};

void Declare(CLI::App& verb, TDualArgs& args) {
  verb.add_option("IN", args.Input, "Body or OFF file to read, or - for standard input")->required();
  verb.add_option("-o,--output", args.Output, "Body or OFF file to write, or - for standard output")->required();
}

void Run(const TDualArgs& args) {
  const auto body = ReadBody(args.Input);
  const auto dual = MakeDual(*body);
  WriteBody(*dual, args.Output);
}

const bool registered = RegisterVerb<TDualArgs>(
    "dual", "Write the dual of a convex body that holds the origin strictly inside (centre it first otherwise)",
    Declare, Run);

}  // namespace
