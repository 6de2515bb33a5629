/*
 * Reads points from a file or from standard input, builds their convex hull into a fresh body with
 * CreateHull, and writes that body out.
 */
#include <QCoreApplication>

#include "cli/Verb.h"
#include "construct/Hull.h"
#include "model/PointsFile.h"

// tessarim-cli hull POINTS -o OUT
namespace {

struct THullArgs {
  std::string Points;
  std::string Output;
};

void Declare(CLI::App& verb, THullArgs& args) {
  verb.add_option("POINTS", args.Points,
                  "Points file: one point per line, coordinates separated by blanks or commas, # comments; "
                  "- for standard input")
      ->required();
  AddOutputOption(verb, args.Output);
}

void Run(const THullArgs& args) {
  const std::vector<TPoint> points =
      args.Points == "-" ? ReadPointsText(ReadStandardInput(), QCoreApplication::translate("Cli", "standart girdi").toStdString()) : ReadPointsFile(args.Points);
  TObj body;
  CreateHull(body, points);
  WriteBody(body, args.Output);
}

const bool hullRegistered =
    RegisterVerb<THullArgs>("hull", "Build the convex hull of a list of points and write it to a body file", Declare, Run);

}  // namespace
