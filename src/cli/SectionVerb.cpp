/*
 * Adds the section verb: it reads a body, gives it the --position, cuts it down to --dim and
 * writes the section instead of the body.
 */
#include <memory>
#include <string>

#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "construct/Section.h"

// tessarim-cli section IN --dim K [--position x0,x1,...] -o OUT
namespace {

struct TSectionArgs {
  std::string Input;
  std::string Output;
  std::string Position;
  int Dimension = 0;
};

void Declare(CLI::App& verb, TSectionArgs& args) {
  AddInputOption(verb, args.Input);
  verb.add_option("--dim", args.Dimension, "Dimension of the section (at or above the body's: a copy)")->required();
  verb.add_option("--position", args.Position,
                  "Position of the body, x0,x1,... (missing values are 0); only the last axis moves the cut");
  AddOutputOption(verb, args.Output);
}

void Run(const TSectionArgs& args) {
  // The position is parsed before the body is read, so a malformed one fails without reading any
  // input.
  const TPosition position = ParsePosition(args.Position, "--position");
  auto body = ReadBody(args.Input);
  body->SetPosition(position);
  // SectionInto receives this empty pointer, and whatever it leaves there is what gets written
  // below.
  std::unique_ptr<TObj> section;
  SectionInto(*body, section, args.Dimension);
  WriteBody(*section, args.Output);
}

const bool sectionRegistered = RegisterVerb<TSectionArgs>(
    "section",
    "Cut a body by the hyperplane on which its last coordinate (with its position) is zero, again and again down to "
    "a dimension",
    Declare, Run);

}  // namespace
