/*
 * Adds the pyramid verb: it reads a body, raises it into a pyramid with its apex at the required
 * --height and writes it out.
 */
#include "cli/Verb.h"
#include "construct/Pyramid.h"

// tessarim-cli pyramid IN --height H -o OUT
namespace {

struct TPyramidArgs {
  std::string Input;
  TPyramidParams Params;
  std::string Output;
};

void Declare(CLI::App& verb, TPyramidArgs& args) {
  AddInputOption(verb, args.Input);
  verb.add_option("--height", args.Params.Height, "Apex's coordinate on the new axis, above the centroid")
      ->required();
  AddOutputOption(verb, args.Output);
}

void Run(const TPyramidArgs& args) {
  auto body = ReadBody(args.Input);
  // MakePyramid works on the body in place, and that same object is written next.
  MakePyramid(*body, args.Params.Height);
  WriteBody(*body, args.Output);
}

const bool pyramidRegistered = RegisterVerb<TPyramidArgs>(
    "pyramid", "Raise a body into the pyramid over it, one dimension higher", Declare, Run);

}  // namespace
