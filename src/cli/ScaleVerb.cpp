/*
 * Adds the scale verb: it parses --percent as a finite real, multiplies the body's coordinates by
 * it over 100 and writes the body out.
 */
#include "cli/Verb.h"
#include "cli/VerbArgs.h"

// tessarim-cli scale IN --percent P -o OUT: multiplies every coordinate by P / 100.
namespace {

struct TScaleArgs {
  std::string Input;
  std::string Percent;
  std::string Output;
};

void Declare(CLI::App& verb, TScaleArgs& args) {
  AddInputOption(verb, args.Input);
  verb.add_option("--percent", args.Percent, "Scale factor in percent (100 keeps the size)")->required();
  AddOutputOption(verb, args.Output);
}

void Run(const TScaleArgs& args) {
  TScaleParams params;
  params.Percent = ParseFiniteReal(args.Percent, "--percent");
  const auto body = ReadBody(args.Input);
  // Percent 250 gives a factor of 2.5. Zero and negative values pass the finite check and reach
  // Scale as they are.
  body->Scale(params.Percent / 100.0);
  WriteBody(*body, args.Output);
}

const bool scaleRegistered = RegisterVerb<TScaleArgs>("scale", "Scale a body about the origin", Declare, Run);

}  // namespace
