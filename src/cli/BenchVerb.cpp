#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "cli/DiagramOption.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "document/Document.h"
#include "document/HeadlessView.h"
#include "document/SectionRefusal.h"

// tessarim-cli bench KIND [--dim N] [--size S] [--detail D] [--diagram D] [--sections K1,K2,...] [--frame WxH] [--ticks T]
//                    [--faces F] [--projection P]
namespace {

struct TBenchArgs {
  std::string Kind = "sphere";
  TBodyParams Params{TBodyKind::Sphere, 4, 100, 16};
  TDiagramOption Diagram;
  std::string Sections;
  std::string Frame = "800x600";
  int Ticks = 360;
  std::string Faces;
  std::string Projection;
};

void Declare(CLI::App& verb, TBenchArgs& args) {
  verb.add_option("kind", args.Kind, BodyKindNames())->required();
  verb.add_option("--dim", args.Params.Dimensions, "Number of dimensions (0-10)")->capture_default_str();
  verb.add_option("--size", args.Params.Size, "Size (10-500, steps of 10)")->capture_default_str();
  verb.add_option("--detail", args.Params.Detail, "Detail (4-256, steps of 4)")->capture_default_str();
  DeclareDiagramOption(verb, args.Diagram);
  verb.add_option("--sections", args.Sections, "Dimensions of the live sections, e.g. 3 or 3,2");
  verb.add_option("--frame", args.Frame, "Frame size WxH")->capture_default_str();
  verb.add_option("--ticks", args.Ticks, "Number of ticks")->capture_default_str();
  AddFacesOption(verb, args.Faces);
  AddProjectionOption(verb, args.Projection);
}

// Generates a body into a document, opens one live section document per listed
// dimension, and runs the measuring run headless: T of its ticks, each with
// the full recomputing redraw of every window.
void Run(const TBenchArgs& args) {
  const TPictureSize frame = ParsePictureSize(args.Frame, "--frame");
  if (args.Ticks < 1) throw TUsageError(TMessageId::CliTooFewTicks);
  const TFaces faces = ParseFaces(args.Faces, "--faces");
  const TProjection projection = ParseProjection(args.Projection, "--projection");
  TBodyParams params = args.Params;
  params.Kind = ParseBodyKind(args.Kind);
  ApplyDiagramOption(args.Diagram, false, params);

  THeadlessView sourceView(frame.Width, frame.Height);
  TDocument source;
  source.SetView(&sourceView);
  source.OpenGenerated(params);
  source.SetFaces(faces);
  source.SetProjection(projection);

  std::vector<std::unique_ptr<THeadlessView>> views;
  std::vector<std::unique_ptr<TDocument>> sections;
  if (!args.Sections.empty()) {
    for (double value : ParseRealList(args.Sections, "--sections")) {
      const int sourceDim = std::as_const(source).Body().GetDim();
      // A dimension that is no whole number is out of range too, and so is
      // one far outside, which is not converted (an int cannot hold 1e300).
      if (!(std::abs(value) <= MaxDim + 1) || value != std::trunc(value))
        throw TUsageError(Msg::SectionRefused(TSectionOutcome::DimensionOutOfRange, sourceDim, 0,
                                              TSectionRequest::SectionsOption));
      const int dim = static_cast<int>(value);
      views.push_back(std::make_unique<THeadlessView>(frame.Width, frame.Height));
      sections.push_back(std::make_unique<TDocument>());
      TDocument& section = *sections.back();
      section.SetView(views.back().get());
      const TSectionOutcome outcome = source.OpenSection(section, dim);
      if (outcome != TSectionOutcome::Opened)
        throw TUsageError(Msg::SectionRefused(outcome, sourceDim, dim, TSectionRequest::SectionsOption));
    }
  }

  // Read through the const view, which leaves the body's index in place.
  const TObj& body = std::as_const(source).Body();
  std::size_t elements = 0;
  for (int k = 0; k <= body.GetDim(); ++k) elements += body.Lists[k].size();

  // The whole run is one undo step, as in the desktop program.
  const auto start = std::chrono::steady_clock::now();
  for (int t = 0; t < args.Ticks; ++t) source.MeasureTick();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  source.EndStep();

  std::printf("body: %s, %d dimensions, %zu elements; %zu live section(s); frame %ux%u; faces %s\n",
              args.Kind.c_str(), body.GetDim(), elements, sections.size(), frame.Width, frame.Height,
              FacesName(faces));
  std::printf("%d ticks in %.3f s: %.1f ticks per second, %.3f ms per tick\n", args.Ticks, seconds,
              args.Ticks / seconds, 1000.0 * seconds / args.Ticks);
}

const bool benchRegistered = RegisterVerb<TBenchArgs>(
    "bench", "Measure redraw speed: generate a body, open live sections, run the timed rotation headless", Declare,
    Run);

}  // namespace
