#include "cli/Verb.h"

// tessarim-cli check IN: silent with status 0 when the body is consistent;
// otherwise the first fault's message (through TEnsureError) and status 1.
namespace {

struct TCheckArgs {
  std::string Input;
};

void Declare(CLI::App& verb, TCheckArgs& args) {
  AddInputOption(verb, args.Input);
}

void Run(const TCheckArgs& args) {
  ReadBody(args.Input)->Check();
}

const bool checkRegistered =
    RegisterVerb<TCheckArgs>("check", "Check a body's consistency and report its first fault", Declare, Run);

}  // namespace
