#include "cli/Verb.h"

// tessarim-cli copy IN -o OUT: reads a body and writes it again (a file that
// this program wrote comes out byte for byte the same).
namespace {

struct TCopyArgs {
  std::string Input;
  std::string Output;
};

void Declare(CLI::App& verb, TCopyArgs& args) {
  AddInputOption(verb, args.Input);
  AddOutputOption(verb, args.Output);
}

void Run(const TCopyArgs& args) {
  const auto body = ReadBody(args.Input);
  WriteBody(*body, args.Output);
}

const bool copyRegistered = RegisterVerb<TCopyArgs>("copy", "Read a body and write it out again", Declare, Run);

}  // namespace
