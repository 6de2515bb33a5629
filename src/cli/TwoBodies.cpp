/*
 * Declares and reads the two input bodies shared by the two-body verbs, and adds the output option
 * alongside them.
 */
#include "cli/TwoBodies.h"

#include "cli/Verb.h"

void DeclareTwoBodies(CLI::App& verb, TTwoBodiesArgs& args) {
  verb.add_option("A", args.A, "First body or OFF file to read, or - for standard input")->required();
  verb.add_option("B", args.B, "Second body or OFF file to read, or - for standard input (not both)")->required();
  AddOutputOption(verb, args.Output);
}

std::pair<std::unique_ptr<TObj>, std::unique_ptr<TObj>> ReadTwoBodies(const TTwoBodiesArgs& args) {
  // Standard input holds one body; the second reading would find it empty.
  if (args.A == "-" && args.B == "-") throw TUsageError(TMessageId::CliBothStandardInput);
  // A is read before B, so if reading A fails, B is never opened.
  auto a = ReadBody(args.A);
  auto b = ReadBody(args.B);
  return {std::move(a), std::move(b)};
}
