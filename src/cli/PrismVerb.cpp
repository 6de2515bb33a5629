#include <memory>
#include <string>

#include "cli/Verb.h"
#include "construct/Extrude.h"

namespace {

struct TPrismOptions {
  std::string Input;
  double Depth = 0;
  std::string Output;
};

void Setup(CLI::App& app) {
  auto options = std::make_shared<TPrismOptions>();
  CLI::App* verb = app.add_subcommand("prism", "Raise a body into the prism over it, one dimension higher");
  verb->add_option("IN", options->Input, "Body file to read, or - for standard input")->required();
  verb->add_option("--depth", options->Depth, "Distance between the two layers on the new axis")->required();
  verb->add_option("-o,--output", options->Output, "Body file to write, or - for standard output")->required();
  verb->callback([options] {
    auto body = ReadBody(options->Input);
    Extrude(*body, options->Depth);
    WriteBody(*body, options->Output);
  });
}

const bool registered = RegisterVerb(Setup);

}  // namespace
