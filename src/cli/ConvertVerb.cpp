#include "cli/Verb.h"
#include "cli/VerbArgs.h"

// tessarim-cli convert IN -o OUT [--from body|off] [--to body|off]: reads a
// body in one format and writes it in another. Each format follows its file's
// extension (".off" is OFF, anything else the body file) unless named;
// standard input and output ("-") are body files unless named.
namespace {

struct TConvertArgs {
  std::string Input;
  std::string Output;
  std::string From;
  std::string To;
};

void Declare(CLI::App& verb, TConvertArgs& args) {
  AddInputOption(verb, args.Input);
  AddOutputOption(verb, args.Output);
  verb.add_option("--from", args.From, "Format of IN: body or off (default: by its extension)");
  verb.add_option("--to", args.To, "Format of the output: body or off (default: by its extension)");
}

void Run(const TConvertArgs& args) {
  // Both names are checked before anything is read or written.
  const std::optional<TFileFormat> from = ParseFileFormat(args.From, "--from");
  const std::optional<TFileFormat> to = ParseFileFormat(args.To, "--to");
  const auto body = ReadBody(args.Input, from);
  WriteBody(*body, args.Output, to);
}

const bool registered = RegisterVerb<TConvertArgs>(
    "convert", "Read a body in one format and write it in another (body file or OFF)", Declare, Run);

}  // namespace
