#include <memory>
#include <string>

#include "cli/Verb.h"

// tessarim-cli check IN: silent with status 0 when the body is consistent;
// otherwise the first fault's message (through TEnsureError) and status 1.
namespace {

void Setup(CLI::App& app) {
  auto input = std::make_shared<std::string>();
  CLI::App* verb = app.add_subcommand("check", "Check a body's consistency and report its first fault");
  verb->add_option("IN", *input, "Body file to check (- for standard input)")->required();
  verb->callback([input] { ReadBody(*input)->Check(); });
}

const bool registered = RegisterVerb(Setup);

}  // namespace
