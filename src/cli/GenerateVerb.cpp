#include <memory>
#include <string>

#include "cli/Verb.h"
#include "construct/Generators.h"

namespace {

struct TGenerateOptions {
  std::string Kind;
  TBodyParams Params;
  std::string Output;
};

TBodyKind KindIndex(const std::string& name) {
  if (const TBodyKindInfo* info = FindBodyKind(name)) return info->Kind;
  std::string known;
  for (const TBodyKindInfo& info : BodyKinds()) known += std::string(known.empty() ? "" : ", ") + info.Name;
  throw TUsageError("unknown kind '" + name + "'; expected one of " + known);
}

// The ranges of the new-body dialog: a value from low to high in steps of step.
void RequireRange(int value, int low, int high, int step, const std::string& option) {
  if (value >= low && value <= high && (value - low) % step == 0) return;
  std::string range = std::to_string(low) + " to " + std::to_string(high);
  if (step > 1) range += " in steps of " + std::to_string(step);
  throw TUsageError(option + " must be " + range + " (got " + std::to_string(value) + ")");
}

void Setup(CLI::App& app) {
  auto options = std::make_shared<TGenerateOptions>();
  CLI::App* verb = app.add_subcommand("generate", "Generate a primitive body and write it to a body file");
  verb->add_option("KIND", options->Kind, "cube, sphere, cylinder, cone, simplex, point or toroid")->required();
  verb->add_option("--dim", options->Params.Dimensions, "Number of dimensions, 0 to 10")->capture_default_str();
  verb->add_option("--size", options->Params.Size, "Size, 10 to 500 in steps of 10")->capture_default_str();
  verb->add_option("--detail", options->Params.Detail, "Steps of a full turn, 4 to 256 in steps of 4")
      ->capture_default_str();
  verb->add_option("-o,--output", options->Output, "Body file to write, or - for standard output")->required();
  verb->callback([options] {
    TBodyParams params = options->Params;
    params.Kind = KindIndex(options->Kind);
    RequireRange(params.Dimensions, 0, MaxDim, 1, "--dim");
    RequireRange(params.Size, 10, 500, 10, "--size");
    RequireRange(params.Detail, 4, 256, 4, "--detail");
    TObj body;
    GenerateBody(body, params);
    WriteBody(body, options->Output);
  });
}

const bool registered = RegisterVerb(Setup);

}  // namespace
