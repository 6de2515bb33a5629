#include "cli/TwoBodies.h"
#include "cli/Verb.h"
#include "construct/Product.h"

// tessarim-cli product A B -o OUT
namespace {

void Declare(CLI::App& verb, TTwoBodiesArgs& args) { DeclareTwoBodies(verb, args); }

void Run(const TTwoBodiesArgs& args) {
  const auto [a, b] = ReadTwoBodies(args);
  const auto product = MakeProduct(*a, *b);
  WriteBody(*product, args.Output);
}

const bool registered = RegisterVerb<TTwoBodiesArgs>(
    "product", "Write the Cartesian product of two bodies (A's axes first, then B's)", Declare, Run);

}  // namespace
