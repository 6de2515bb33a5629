/*
 * Adds the revolve verb. It reads a body, sweeps it about the plane of --axis and a new last axis
 * in --detail steps over --ratio of a full turn, and writes the result out.
 */
#include "cli/Verb.h"
#include "construct/Revolve.h"

// tessarim-cli revolve IN --axis A --detail D --ratio R -o OUT
namespace {

struct TRevolveArgs {
  std::string Input;
  TRevolveParams Params;
  std::string Output;
};

void Declare(CLI::App& verb, TRevolveArgs& args) {
  AddInputOption(verb, args.Input);
  verb.add_option("--axis", args.Params.Axis, "Axis that turns with the new axis, 0 to the body's dimension - 1")
      ->required();
  verb.add_option("--detail", args.Params.Detail, "Number of steps in a full turn")->required();
  verb.add_option("--ratio", args.Params.Ratio, "Part of a full turn to sweep; exactly 1 closes the turn")->required();
  AddOutputOption(verb, args.Output);
}

void Run(const TRevolveArgs& args) {
  auto body = ReadBody(args.Input);
  // The three required parameters are passed on without any check here. Revolve works on the body
  // in place before it is written.
  Revolve(*body, args.Params.Axis, args.Params.Detail, args.Params.Ratio);
  WriteBody(*body, args.Output);
}

const bool revolveRegistered = RegisterVerb<TRevolveArgs>(
    "revolve", "Sweep a body about the plane of an axis and a new last axis, one dimension higher", Declare, Run);

}  // namespace
