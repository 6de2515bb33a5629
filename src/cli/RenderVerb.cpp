#include <memory>
#include <string>
#include <vector>

#include "cli/Png.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "construct/Section.h"
#include "render/Frame.h"
#include "render/Project.h"

// tessarim-cli render IN -o OUT.png [--size WxH] [--position x0,x1,...] [--section K ...]
namespace {

struct TRenderArgs {
  std::string Input;
  std::string Output;
  std::string Size = "800x600";
  std::string Position;
  std::vector<int> Sections;
};

void Declare(CLI::App& verb, TRenderArgs& args) {
  verb.add_option("IN", args.Input, "Body or OFF file, or - for standard input")->required();
  verb.add_option("-o,--output", args.Output, "PNG file to write, or - for standard output")->required();
  verb.add_option("--size", args.Size, "Picture size WIDTHxHEIGHT (default 800x600)");
  verb.add_option("--position", args.Position, "Position vector x0,x1,... added to the coordinates before projecting");
  verb.add_option("--section", args.Sections,
                  "Cut a section down to this dimension and draw it bold red over the body (repeatable)")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void Run(const TRenderArgs& args) {
  const TPictureSize size = ParsePictureSize(args.Size, "--size");
  const TPosition position = ParsePosition(args.Position, "--position");

  const std::unique_ptr<TObj> body = ReadBody(args.Input);
  body->SetPosition(position);

  // Each section is cut from the body with its position and projected with its
  // own position and view, as a live section document is; it is then drawn
  // bold red over the body.
  std::vector<std::unique_ptr<TObj>> sections;
  std::vector<const TObj*> overlays;
  for (int dimension : args.Sections) {
    if (dimension < 0 || dimension >= body->GetDim())
      throw TUsageError(Msg::CliRenderSectionRange(body->GetDim() - 1, dimension));
    auto section = std::make_unique<TObj>();
    SectionInto(*body, section, dimension);
    Project(*section, 2);
    overlays.push_back(section.get());
    sections.push_back(std::move(section));
  }
  Project(*body, 2);
  TPixelBuffer picture(size.Width, size.Height, 24);
  RenderFrame(picture.Surface, *body, overlays);
  WritePng(picture.Surface, args.Output);
}

const bool registered = RegisterVerb<TRenderArgs>(
    "render", "Draw the wireframe of a body in perspective on white into a PNG picture", Declare, Run);

}  // namespace
