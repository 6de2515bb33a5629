#include <memory>
#include <string>

#include "cli/Verb.h"
#include "construct/Revolve.h"

namespace {

struct TRevolveOptions {
  std::string Input;
  int Axis = 0;
  double Detail = 0;
  double Ratio = 0;
  std::string Output;
};

void Setup(CLI::App& app) {
  auto options = std::make_shared<TRevolveOptions>();
  CLI::App* verb = app.add_subcommand(
      "revolve", "Sweep a body about the plane of an axis and a new last axis, one dimension higher");
  verb->add_option("IN", options->Input, "Body file to read, or - for standard input")->required();
  verb->add_option("--axis", options->Axis, "Axis that turns with the new axis, 0 to the body's dimension - 1")
      ->required();
  verb->add_option("--detail", options->Detail, "Number of steps in a full turn")->required();
  verb->add_option("--ratio", options->Ratio, "Part of a full turn to sweep; exactly 1 closes the turn")->required();
  verb->add_option("-o,--output", options->Output, "Body file to write, or - for standard output")->required();
  verb->callback([options] {
    auto body = ReadBody(options->Input);
    Revolve(*body, options->Axis, options->Detail, options->Ratio);
    WriteBody(*body, options->Output);
  });
}

const bool registered = RegisterVerb(Setup);

}  // namespace
