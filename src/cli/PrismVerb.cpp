/*
 * Adds the prism verb: it reads one body, extrudes it by the required --depth and writes the
 * result.
 */
#include "cli/Verb.h"
#include "construct/Extrude.h"

// tessarim-cli prism IN --depth H -o OUT
namespace {

struct TPrismArgs {
  std::string Input;
  TPrismParams Params;
  std::string Output;
};

void Declare(CLI::App& verb, TPrismArgs& args) {
  AddInputOption(verb, args.Input);
  verb.add_option("--depth", args.Params.Depth, "Distance between the two layers on the new axis")->required();
  AddOutputOption(verb, args.Output);
}

void Run(const TPrismArgs& args) {
  auto body = ReadBody(args.Input);
  // The same body object is written next, so Extrude works on it in place.
  Extrude(*body, args.Params.Depth);
  WriteBody(*body, args.Output);
}

const bool prismRegistered = RegisterVerb<TPrismArgs>(
    "prism", "Raise a body into the prism over it, one dimension higher", Declare, Run);

}  // namespace
