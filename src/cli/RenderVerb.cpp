#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/CliMessages.h"
#include "cli/PictureDocument.h"
#include "cli/Png.h"
#include "cli/ProgressLine.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "document/Picture.h"
#include "model/AtomicFile.h"
#include "render/Overlay.h"

// tessarim-cli render IN -o OUT.png|OUT.svg [--size WxH] [--position x0,x1,...] [--section K ...]
//                     [--zoom Z | --fit] [--axes] [--depth-cue] [--transparent] [--projection P] [--faces F]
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
  bool Transparent = false;
  std::string Projection;
  std::string Faces;
};

void Declare(CLI::App& verb, TRenderArgs& args) {
  AddInputOption(verb, args.Input);
  verb.add_option("-o,--output", args.Output,
                  "Picture to write: a .png or .svg file, or - for PNG on standard output")
      ->required();
  verb.add_option("--size", args.Size, "Picture size WIDTHxHEIGHT (default 800x600)");
  verb.add_option("--position", args.Position, "Position vector x0,x1,... added to the coordinates before projecting");
  verb.add_option("--section", args.Sections,
                  "Cut a section down to this dimension and draw it bold red over the body (repeatable)")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  auto* zoom = verb.add_option("--zoom", args.Zoom, "Screen scale about the centre (1/64 to 64, default 1)");
  verb.add_flag("--fit", args.Fit, "Scale the drawing so that the projected body fills the picture")->excludes(zoom);
  verb.add_flag("--axes", args.Axes, "Draw the body's axes b0, b1, ... in the lower left corner (PNG)");
  verb.add_flag("--depth-cue", args.DepthCue, "Draw the thin edges in grey by depth, dark near and light far (PNG)");
  verb.add_flag("--transparent", args.Transparent, "An SVG picture without the white background");
  AddProjectionOption(verb, args.Projection);
  AddFacesOption(verb, args.Faces);
}

void Run(const TRenderArgs& args) {
  const TPictureSize size = ParsePictureSize(args.Size, "--size");
  const TPosition position = ParsePosition(args.Position, "--position");
  const TProjection projection = ParseProjection(args.Projection, "--projection");
  const TFaces faces = ParseFaces(args.Faces, "--faces");
  if (!(args.Zoom >= MinZoom && args.Zoom <= MaxZoom))
    throw TUsageError(Msg::CliZoomRange(args.Zoom));
  // The name is checked before the body is read: a wrong one costs nothing.
  const TPictureFormat format = args.Output == "-" ? TPictureFormat::Png : PictureFormatOf(args.Output);
  if (args.Transparent && format != TPictureFormat::Svg) throw TUsageError(TMessageId::CliTransparentNotSvg);

  std::unique_ptr<TObj> body = ReadBody(args.Input);
  body->SetPosition(position);
  // Each section is cut from the body with its position and projected with
  // its own position and view, as a live section document is, and drawn bold
  // red over the body. The aids as a document window draws them: a body read
  // from a file has not been turned, and its drag planes are the default ones.
  TPictureDocument picture(std::move(body), args.Sections);
  TDocument& document = picture.Document();
  document.SetProjection(projection);
  document.SetDepthCue(args.DepthCue);
  document.SetFaces(faces);
  document.SetShowAxes(args.Axes);
  document.SetZoom(args.Fit ? FitZoom(std::as_const(document).Body(), size.Width, size.Height) : args.Zoom);

  if (format == TPictureFormat::Svg) {
    TSvgOptions options{size.Width, size.Height,
                        args.Transparent ? TSvgBackground::Transparent : TSvgBackground::White};
    WriteFileAtomically(args.Output, DocumentSvg(document, options, CommandLineProgress("SVG")));
    return;
  }
  TPixelBuffer frame(size.Width, size.Height, 24);
  document.DrawFrame(frame.Surface);
  WritePng(frame.Surface, args.Output);
}

const bool renderRegistered = RegisterVerb<TRenderArgs>(
    "render", "Draw the wireframe of a body in perspective on white into a PNG or SVG picture", Declare, Run);

}  // namespace
