/*
 * Adds the product verb: it reads two bodies through the shared two-body options, builds their
 * product and writes it to the output.
 */
#include "cli/TwoBodies.h"
#include "cli/Verb.h"
#include "construct/Product.h"

// tessarim-cli product A B -o OUT
namespace {

void RunProduct(const TTwoBodiesArgs& args) {
  const auto [a, b] = ReadTwoBodies(args);
  const auto product = MakeProduct(*a, *b);
  WriteBody(*product, args.Output);
}

const bool productRegistered = RegisterVerb<TTwoBodiesArgs>(
    "product", "Write the Cartesian product of two bodies (A's axes first, then B's)", DeclareTwoBodies, RunProduct);

}  // namespace
