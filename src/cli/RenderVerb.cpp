// tessarim-cli render IN -o OUT.png [--size WxH] [--position x0,x1,...] [--section K ...]
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "cli/Png.h"
#include "cli/Verb.h"
#include "construct/Section.h"
#include "render/Frame.h"
#include "render/Project.h"

namespace {

struct TRenderOptions {
  std::string Input;
  std::string Output;
  std::string Size = "800x600";
  std::string Position;
  std::vector<int> Sections;
};

// The largest side of a picture; QImage and PNG readers handle this comfortably.
constexpr uint32_t MaxPictureSide = 16384;

uint32_t ParseSide(std::string_view text, const std::string& whole) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0 ||
      value > MaxPictureSide)
    throw TUsageError("--size: '" + whole + "' is not WIDTHxHEIGHT with sides from 1 to " +
                      std::to_string(MaxPictureSide));
  return value;
}

void Render(const TRenderOptions& options) {
  const std::size_t x = options.Size.find('x');
  if (x == std::string::npos)
    throw TUsageError("--size: '" + options.Size + "' is not WIDTHxHEIGHT");
  const std::string_view size = options.Size;
  const uint32_t width = ParseSide(size.substr(0, x), options.Size);
  const uint32_t height = ParseSide(size.substr(x + 1), options.Size);
  std::vector<double> position;
  if (!options.Position.empty()) position = ParseDoubleList(options.Position, "--position");
  if (position.size() > static_cast<std::size_t>(MaxDim))
    throw TUsageError("--position: at most " + std::to_string(MaxDim) + " coordinates");
  for (double value : position)
    if (!std::isfinite(value)) throw TUsageError("--position: '" + options.Position + "' is not finite");

  const std::unique_ptr<TObj> body = ReadBody(options.Input);
  for (std::size_t i = 0; i < position.size(); ++i) body->Position[i] = position[i];

  // Each section is cut from the body with its position and projected with its
  // own position and view, as a live section document is; it is then drawn
  // bold red over the body.
  std::vector<std::unique_ptr<TObj>> sections;
  std::vector<const TObj*> overlays;
  for (int dimension : options.Sections) {
    if (dimension < 0 || dimension >= body->GetDim())
      throw TUsageError("--section: a section of this body needs a dimension from 0 to " +
                        std::to_string(body->GetDim() - 1) + ", not " + std::to_string(dimension));
    auto section = std::make_unique<TObj>();
    SectionInto(*body, section, dimension);
    Project(*section, 2);
    overlays.push_back(section.get());
    sections.push_back(std::move(section));
  }
  Project(*body, 2);
  TPixelBuffer picture(width, height, 24);
  RenderFrame(picture.Surface, *body, overlays);
  WritePng(picture.Surface, options.Output);
}

const bool registered = RegisterVerb([](CLI::App& app) {
  auto options = std::make_shared<TRenderOptions>();
  CLI::App* verb = app.add_subcommand(
      "render", "Draw the wireframe of a body in perspective on white into a PNG picture");
  verb->add_option("IN", options->Input, "Body file, or - for standard input")->required();
  verb->add_option("-o,--output", options->Output, "PNG file to write, or - for standard output")
      ->required();
  verb->add_option("--size", options->Size, "Picture size WIDTHxHEIGHT (default 800x600)");
  verb->add_option("--position", options->Position,
                   "Position vector x0,x1,... added to the coordinates before projecting");
  verb->add_option("--section", options->Sections,
                   "Cut a section down to this dimension and draw it bold red over the body (repeatable)")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  verb->callback([options] { Render(*options); });
});

}  // namespace
