#include <memory>
#include <string>

#include "cli/Verb.h"

// tessarim-cli simplify IN -o OUT
namespace {

struct TSimplifyOptions {
  std::string Input;
  std::string Output;
};

void Setup(CLI::App& app) {
  auto options = std::make_shared<TSimplifyOptions>();
  CLI::App* verb = app.add_subcommand(
      "simplify", "Merge equal elements (vertices within 0.5), drop repeated references and degenerate elements");
  verb->add_option("IN", options->Input, "Body file to simplify (- for standard input)")->required();
  verb->add_option("-o,--output", options->Output, "Body file to write (- for standard output)")->required();
  verb->callback([options] {
    auto body = ReadBody(options->Input);
    body->Simplify();
    WriteBody(*body, options->Output);
  });
}

const bool registered = RegisterVerb(Setup);

}  // namespace
