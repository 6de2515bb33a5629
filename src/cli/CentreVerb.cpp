#include "cli/Verb.h"

// tessarim-cli centre IN -o OUT: moves the body so that the mean of its
// vertices lies at the origin.
namespace {

struct TCentreArgs {
  std::string Input;
  std::string Output;
};

void Declare(CLI::App& verb, TCentreArgs& args) {
  AddInputOption(verb, args.Input);
  AddOutputOption(verb, args.Output);
}

void Run(const TCentreArgs& args) {
  const auto body = ReadBody(args.Input);
  body->Centre();
  WriteBody(*body, args.Output);
}

const bool centreRegistered =
    RegisterVerb<TCentreArgs>("centre", "Move a body's vertex centroid to the origin", Declare, Run);

}  // namespace
