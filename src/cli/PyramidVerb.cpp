#include <memory>
#include <string>

#include "cli/Verb.h"
#include "construct/Pyramid.h"

namespace {

struct TPyramidOptions {
  std::string Input;
  double Height = 0;
  std::string Output;
};

void Setup(CLI::App& app) {
  auto options = std::make_shared<TPyramidOptions>();
  CLI::App* verb = app.add_subcommand("pyramid", "Raise a body into the pyramid over it, one dimension higher");
  verb->add_option("IN", options->Input, "Body file to read, or - for standard input")->required();
  verb->add_option("--height", options->Height, "Apex's coordinate on the new axis, above the centroid")->required();
  verb->add_option("-o,--output", options->Output, "Body file to write, or - for standard output")->required();
  verb->callback([options] {
    auto body = ReadBody(options->Input);
    MakePyramid(*body, options->Height);
    WriteBody(*body, options->Output);
  });
}

const bool registered = RegisterVerb(Setup);

}  // namespace
