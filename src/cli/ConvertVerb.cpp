#include "cli/CliMessages.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"

// tessarim-cli convert IN -o OUT [--from body|off] [--to body|off|stl|obj]
// [--tubes R]: reads a body in one format and writes it in another. Each
// format follows its file's extension (".off" is OFF, ".stl" and ".obj" the
// 3-D models, anything else the body file) unless named; standard input and
// output ("-") are body files unless named. --tubes writes a model of the
// wireframe as tubes and balls of radius R.
namespace {

struct TConvertArgs {
  std::string Input;
  std::string Output;
  std::string From;
  std::string To;
  std::string Tubes;
};

void Declare(CLI::App& verb, TConvertArgs& args) {
  AddInputOption(verb, args.Input);
  AddOutputOption(verb, args.Output);
  verb.add_option("--from", args.From, "Format of IN: body or off (default: by its extension)");
  verb.add_option("--to", args.To, "Format of the output: body, off, stl or obj (default: by its extension)");
  verb.add_option("--tubes", args.Tubes,
                  "Write an STL or OBJ model of the edges as tubes of radius R with a ball at each vertex")
      ->type_name("R");
}

void Run(const TConvertArgs& args) {
  // Both names are checked before anything is read or written.
  const std::optional<TFileFormat> from = ParseFileFormat(args.From, "--from");
  const std::optional<TFileFormat> to = ParseFileFormat(args.To, "--to");
  double tubeRadius = 0;
  if (!args.Tubes.empty()) {
    tubeRadius = ParseFiniteReal(args.Tubes, "--tubes");
    if (!(tubeRadius > 0)) throw TUsageError(Msg::CliTubeRadius(args.Tubes));
    if (!IsModelFormat(to.value_or(FormatOfPath(args.Output)))) throw TUsageError(Msg::CliTubesNeedModel());
  }
  const auto body = ReadBody(args.Input, from);
  WriteBody(*body, args.Output, to, tubeRadius);
}

const bool convertRegistered = RegisterVerb<TConvertArgs>(
    "convert", "Read a body in one format and write it in another (body file, OFF, or an STL or OBJ model)", Declare, Run);

}  // namespace
