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
  verb.add_option("IN", args.Input, "Body or OFF file to read, or - for standard input")->required();
  verb.add_option("--depth", args.Params.Depth, "Distance between the two layers on the new axis")->required();
  verb.add_option("-o,--output", args.Output, "Body or OFF file to write, or - for standard output")->required();
}

void Run(const TPrismArgs& args) {
  auto body = ReadBody(args.Input);
  Extrude(*body, args.Params.Depth);
  WriteBody(*body, args.Output);
}

const bool registered = RegisterVerb<TPrismArgs>(
    "prism", "Raise a body into the prism over it, one dimension higher", Declare, Run);

}  // namespace
