#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "cli/Verb.h"
#include "construct/Generators.h"
#include "document/Document.h"
#include "document/HeadlessView.h"

namespace {

struct TBenchOptions {
  std::string Kind = "sphere";
  int Dimensions = 4;
  int Size = 100;
  int Detail = 16;
  std::string Sections;
  std::string Frame = "800x600";
  int Ticks = 360;
};

void ParseFrame(const std::string& text, uint32_t& width, uint32_t& height) {
  unsigned w = 0, h = 0;
  char x = 0, extra = 0;
  if (std::sscanf(text.c_str(), "%u%c%u%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w == 0 ||
      h == 0 || w > 16384 || h > 16384)
    throw TUsageError("--frame: '" + text + "' is not a size such as 800x600");
  width = w;
  height = h;
}

TBodyKind KindIndex(const std::string& kind) {
  if (const TBodyKindInfo* info = FindBodyKind(kind)) return info->Kind;
  throw TUsageError("unknown body kind '" + kind + "'");
}

// Generates a body into a document, opens one live section document per listed
// dimension, and runs the measuring run headless: T ticks of a 0.1 radian
// vertical turn, each with the full recomputing redraw of every window.
void RunBench(const TBenchOptions& options) {
  uint32_t width = 0, height = 0;
  ParseFrame(options.Frame, width, height);
  if (options.Ticks < 1) throw TUsageError("--ticks must be at least 1");

  TBodyParams params;
  params.Kind = KindIndex(options.Kind);
  params.Dimensions = options.Dimensions;
  params.Size = options.Size;
  params.Detail = options.Detail;

  THeadlessView sourceView(width, height);
  TDocument source;
  source.SetView(&sourceView);
  GenerateBody(source.Body(), params);
  source.BodyChanged(TChange::Dimension);

  std::vector<std::unique_ptr<THeadlessView>> views;
  std::vector<std::unique_ptr<TDocument>> sections;
  if (!options.Sections.empty()) {
    for (double value : ParseDoubleList(options.Sections, "--sections")) {
      const int dim = static_cast<int>(value);
      const std::string range = "--sections: a section needs a dimension from 0 to " +
                                std::to_string(source.Body().GetDim() - 1);
      if (dim != value) throw TUsageError(range);
      views.push_back(std::make_unique<THeadlessView>(width, height));
      sections.push_back(std::make_unique<TDocument>());
      TDocument& section = *sections.back();
      section.SetView(views.back().get());
      switch (source.OpenSection(section, dim)) {
        case TSectionOutcome::Opened: break;
        case TSectionOutcome::TooManySections: throw TUsageError("a document holds at most 10 sections");
        default: throw TUsageError(range);
      }
    }
  }

  std::size_t elements = 0;
  for (int k = 0; k <= source.Body().GetDim(); ++k) elements += source.Body().Lists[k].size();

  const auto start = std::chrono::steady_clock::now();
  for (int t = 0; t < options.Ticks; ++t) source.ApplyDrag(0.0, 0.1);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("body: %s, %d dimensions, %zu elements; %zu live section(s); frame %ux%u\n",
              options.Kind.c_str(), source.Body().GetDim(), elements, sections.size(), width, height);
  std::printf("%d ticks in %.3f s: %.1f ticks per second, %.3f ms per tick\n", options.Ticks, seconds,
              options.Ticks / seconds, 1000.0 * seconds / options.Ticks);
}

const bool registered = RegisterVerb([](CLI::App& app) {
  auto options = std::make_shared<TBenchOptions>();
  CLI::App* verb = app.add_subcommand(
      "bench", "Measure redraw speed: generate a body, open live sections, run the timed rotation headless");
  verb->add_option("kind", options->Kind, "cube, sphere, cylinder, cone, simplex, point or toroid")->required();
  verb->add_option("--dim", options->Dimensions, "Number of dimensions (0-10)")->capture_default_str();
  verb->add_option("--size", options->Size, "Size (10-500, steps of 10)")->capture_default_str();
  verb->add_option("--detail", options->Detail, "Detail (4-256, steps of 4)")->capture_default_str();
  verb->add_option("--sections", options->Sections, "Dimensions of the live sections, e.g. 3 or 3,2");
  verb->add_option("--frame", options->Frame, "Frame size WxH")->capture_default_str();
  verb->add_option("--ticks", options->Ticks, "Number of ticks")->capture_default_str();
  verb->callback([options] { RunBench(*options); });
});

}  // namespace
