#include <memory>
#include <string>

#include "cli/Verb.h"
#include "construct/Section.h"

// tessarim-cli section IN --dim K [--position x0,x1,...] -o OUT
namespace {

struct TSectionOptions {
  std::string Input;
  std::string Output;
  std::string Position;
  int Dimension = 0;
};

void Run(const TSectionOptions& options) {
  std::vector<double> position;
  if (!options.Position.empty()) position = ParseDoubleList(options.Position, "--position");
  if (position.size() > static_cast<std::size_t>(MaxDim))
    throw TUsageError("--position: a body has at most " + std::to_string(MaxDim) + " coordinates");
  auto body = ReadBody(options.Input);
  for (std::size_t i = 0; i < position.size(); ++i) body->Position[i] = position[i];
  std::unique_ptr<TObj> section;
  SectionInto(*body, section, options.Dimension);
  WriteBody(*section, options.Output);
}

void Setup(CLI::App& app) {
  auto options = std::make_shared<TSectionOptions>();
  CLI::App* verb = app.add_subcommand(
      "section", "Cut a body by the hyperplane on which its last coordinate (with its position) is zero, "
                 "again and again down to a dimension");
  verb->add_option("IN", options->Input, "Body file to cut (- for standard input)")->required();
  verb->add_option("--dim", options->Dimension, "Dimension of the section (at or above the body's: a copy)")
      ->required();
  verb->add_option("--position", options->Position,
                   "Position of the body, x0,x1,... (missing values are 0); only the last axis moves the cut");
  verb->add_option("-o,--output", options->Output, "Body file to write (- for standard output)")->required();
  verb->callback([options] { Run(*options); });
}

const bool registered = RegisterVerb(Setup);

}  // namespace
