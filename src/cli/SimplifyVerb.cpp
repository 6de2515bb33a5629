/*
 * Adds the simplify verb: it reads a body, simplifies it in place and writes it to the output,
 * with no options beyond input and output.
 */
#include "cli/Verb.h"

// tessarim-cli simplify IN -o OUT
namespace {

struct TSimplifyArgs {
  std::string Input;
  std::string Output;
};

void Declare(CLI::App& verb, TSimplifyArgs& args) {
  AddInputOption(verb, args.Input);
  AddOutputOption(verb, args.Output);
}

void Run(const TSimplifyArgs& args) {
  auto body = ReadBody(args.Input);
  body->Simplify();
  WriteBody(*body, args.Output);
}

const bool simplifyRegistered = RegisterVerb<TSimplifyArgs>(
    "simplify", "Merge equal elements (vertices within 0.5), drop repeated references and degenerate elements",
    Declare, Run);

}  // namespace
