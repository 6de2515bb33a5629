/*
 * Adds the tegum verb: it reads two bodies through the shared two-body options, builds their free
 * sum and writes it out.
 */
#include "cli/TwoBodies.h"
#include "cli/Verb.h"
#include "construct/FreeSum.h"

// tessarim-cli tegum A B -o OUT
namespace {

void RunTegum(const TTwoBodiesArgs& args) {
  const auto [a, b] = ReadTwoBodies(args);
  const auto sum = MakeFreeSum(*a, *b);
  WriteBody(*sum, args.Output);
}

const bool tegumRegistered = RegisterVerb<TTwoBodiesArgs>(
    "tegum",
    "Write the free sum of two convex bodies that hold their origin strictly inside: the hull of A in the first "
    "axes and B in the next",
    DeclareTwoBodies, RunTegum);

}  // namespace
