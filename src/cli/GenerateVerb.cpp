/*
 * Generates a primitive body and writes it out. Declare fills TGenerateArgs. Run then resolves the
 * kind, applies the diagram, pins fixed dimensions and checks every range, and it generates only
 * after all of that succeeds.
 */
#include "cli/CliMessages.h"
#include "cli/DiagramOption.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "construct/Generators.h"

// tessarim-cli generate KIND [--dim N] [--size S] [--detail D] [--diagram D] -o OUT
namespace {

struct TGenerateArgs {
  std::string Kind;
  TBodyParams Params;
  bool DimensionsGiven = false;
  TDiagramOption Diagram;
  std::string Output;
};

void Declare(CLI::App& verb, TGenerateArgs& args) {
  verb.add_option("KIND", args.Kind, BodyKindNames())->required();
  // A callback rather than a plain option, so that DimensionsGiven records whether --dim was
  // typed; the default can then give way to a diagram's or a fixed kind's dimensions without being
  // refused.
  verb.add_option_function<int>(
          "--dim",
          [&args](const int& n) {
            args.Params.Dimensions = n;
            args.DimensionsGiven = true;
          },
          "Number of dimensions, 0 to 10 (the 24-, 120- and 600-cell have 4, a diagram as many as its nodes)")
      ->default_str(std::to_string(args.Params.Dimensions));
  verb.add_option("--size", args.Params.Size, "Size, 10 to 500 in steps of 10")->capture_default_str();
  verb.add_option("--detail", args.Params.Detail, "Steps of a full turn, 4 to 256 in steps of 4")
      ->capture_default_str();
  DeclareDiagramOption(verb, args.Diagram);
  AddOutputOption(verb, args.Output);
}

// The ranges are those of the new-body dialog.
void Run(const TGenerateArgs& args) {
  TBodyParams params = args.Params;
  params.Kind = ParseBodyKind(args.Kind);
  ApplyDiagramOption(args.Diagram, args.DimensionsGiven, params);
  const TBodyKindInfo& kind = *FindBodyKind(params.Kind);
  // A negative FixedDimensions marks a kind whose dimensions are free. For a kind fixed at 4, a
  // typed --dim 3 is refused, while an omitted --dim becomes 4.
  if (kind.FixedDimensions >= 0) {
    if (args.DimensionsGiven && params.Dimensions != kind.FixedDimensions)
      throw TUsageError(Msg::CliFixedDimensions(kind.Noun, kind.FixedDimensions, params.Dimensions));
    params.Dimensions = kind.FixedDimensions;
  }
  // These checks run after the kind and diagram have set the dimensions, so those values are
  // checked too; --size 15, for example, fails the step of 10.
  RequireRange(params.Dimensions, 0, MaxDim, 1, "--dim");
  RequireRange(params.Size, 10, 500, 10, "--size");
  RequireRange(params.Detail, 4, 256, 4, "--detail");
  TObj body;
  GenerateBody(body, params);
  WriteBody(body, args.Output);
}

const bool generateRegistered = RegisterVerb<TGenerateArgs>(
    "generate", "Generate a primitive body and write it to a body file", Declare, Run);

}  // namespace
