/*
 * Adds the join verb: it reads two bodies through the shared two-body options, builds their join
 * with an optional height and writes the result to the output.
 */
#include "cli/TwoBodies.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "construct/Join.h"

// tessarim-cli join A B [--height H] -o OUT
namespace {

struct TJoinArgs {
  TTwoBodiesArgs Bodies;
  std::string Height;  // Empty: the default height.
};

void Declare(CLI::App& verb, TJoinArgs& args) {
  DeclareTwoBodies(verb, args.Bodies);
  verb.add_option("--height", args.Height,
                  "Distance between A (at -H/2 on the new last axis) and B (at +H/2); by default the larger of "
                  "their diameters");
}

void Run(const TJoinArgs& args) {
  TJoinParams params;
  // An empty --height leaves params.Height at its default. A given one must parse as a finite
  // real, and it is checked before any body is read.
  if (!args.Height.empty()) params.Height = ParseFiniteReal(args.Height, "--height");
  const auto [a, b] = ReadTwoBodies(args.Bodies);
  const auto join = MakeJoin(*a, *b, params);
  WriteBody(*join, args.Bodies.Output);
}

const bool joinRegistered = RegisterVerb<TJoinArgs>(
    "join", "Write the join of two bodies: A and B in skew spaces, every element of one joined to every element of "
            "the other",
    Declare, Run);

}  // namespace
