#include <memory>
#include <string>
#include <vector>

#include "cli/Png.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "construct/Section.h"
#include "document/History.h"
#include "document/Navigation.h"
#include "render/Frame.h"
#include "render/Overlay.h"
#include "render/Project.h"

// tessarim-cli render IN -o OUT.png [--size WxH] [--position x0,x1,...] [--section K ...]
//                     [--zoom Z | --fit] [--axes] [--depth-cue]
namespace {

struct TRenderArgs {
  std::string Input;
  std::string Output;
  std::string Size = "800x600";
  std::string Position;
  std::vector<int> Sections;
  double Zoom = 1.0;
  bool Fit = false;
  bool Axes = false;
  bool DepthCue = false;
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
  auto* zoom = verb.add_option("--zoom", args.Zoom, "Screen scale about the centre (1/64 to 64, default 1)");
  verb.add_flag("--fit", args.Fit, "Scale the drawing so that the projected body fills the picture")->excludes(zoom);
  verb.add_flag("--axes", args.Axes, "Draw the body's axes b0, b1, ... in the lower left corner");
  verb.add_flag("--depth-cue", args.DepthCue, "Draw the thin edges in grey by depth, dark near and light far");
}

void Run(const TRenderArgs& args) {
  const TPictureSize size = ParsePictureSize(args.Size, "--size");
  const TPosition position = ParsePosition(args.Position, "--position");
  if (!(args.Zoom >= MinZoom && args.Zoom <= MaxZoom))
    throw TUsageError(Msg::CliZoomRange(args.Zoom));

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
  // The aids as a document window draws them: a body read from a file has
  // not been turned, and its drag planes are the default ones.
  TFrameOptions options;
  options.Zoom = args.Fit ? FitZoom(*body, size.Width, size.Height) : args.Zoom;
  options.DepthCue = args.DepthCue;
  options.Axes = args.Axes;
  const int d = body->GetDim();
  options.AxesPicture.Turn = IdentityTurn(d);
  if (d > 0) {
    options.AxesPicture.Horizontal[0] = d - 1;
    options.AxesPicture.Horizontal[1] = 0;
    options.AxesPicture.Vertical[0] = 1;
    options.AxesPicture.Vertical[1] = d - 1;
  }
  RenderFrame(picture.Surface, *body, overlays, options);
  WritePng(picture.Surface, args.Output);
}

const bool registered = RegisterVerb<TRenderArgs>(
    "render", "Draw the wireframe of a body in perspective on white into a PNG picture", Declare, Run);

}  // namespace
