#include "render/Svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/Body.h"
#include "render/Project.h"
#include "render/Rasteriser.h"

namespace {

// Three decimals are a thousandth of a pixel: far below what a printer
// resolves at any size the picture is printed at.
void AppendNumber(std::string& out, double value) {
  char text[48];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
  char* end = result.ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  std::string_view number(text, static_cast<std::size_t>(end - text));
  if (number == "-0") number = "0";
  out.append(number);
}

// Where a screen coordinate lies in the picture, as in the class comment of
// FrameToSvg; false for one that is not finite.
bool ToPicture(double screen, double zoom, uint32_t side, double& at) {
  screen *= zoom;
  if (!std::isfinite(screen)) return false;
  at = std::clamp(screen, -ScreenLimit, ScreenLimit) + static_cast<double>(side >> 1) + 0.5;
  return true;
}

struct TPoint {
  double X, Y;
};

bool EndPoint(const TElement* vertex, const TSvgOptions& options, TPoint& p) {
  return vertex && HasScreenPosition(*vertex) && ToPicture(vertex->Screen->X[0], options.Zoom, options.Width, p.X) &&
         ToPicture(vertex->Screen->X[1], options.Zoom, options.Height, p.Y);
}

// The path data of one colour and weight.
struct TStroke {
  uint32_t Colour;  // 0xRRGGBB
  bool Bold;
  std::string Data;
};

class TStrokes {
public:
  // The stroke of this colour and weight, made when first asked for. The
  // strokes keep the order in which they were first asked for. A frame has a
  // few colours, and neighbouring edges mostly share one: the last stroke is
  // tried first.
  std::string& Of(uint32_t colour, bool bold) {
    if (Last && Last->Colour == colour && Last->Bold == bold) return Last->Data;
    auto found = std::find_if(List.begin(), List.end(),
                              [&](const TStroke& s) { return s.Colour == colour && s.Bold == bold; });
    if (found == List.end()) found = List.insert(List.end(), TStroke{colour, bold, {}});
    Last = &*found;
    return Last->Data;
  }
  const std::vector<TStroke>& All() const { return List; }

private:
  std::vector<TStroke> List;
  TStroke* Last = nullptr;
};

class TSvgWriter {
public:
  TSvgWriter(const TSvgOptions& options, const TProgress& progress, std::size_t edges)
      : Options(options), Progress(progress), Edges(edges) {}

  void AddEdges(const TObj& body, bool bold) {
    for (const TElement* edge : body.Lists[1]) {
      if ((++Done & 0xFFFF) == 0) ReportProgress(Progress, static_cast<double>(Done) / static_cast<double>(Edges));
      if (!edge || !edge->HasBounds || edge->Bounds.size() < 2) continue;
      TPoint a, b;
      if (!EndPoint(edge->Bounds[0], Options, a) || !EndPoint(edge->Bounds[1], Options, b)) continue;
      if (Outside(a, b)) continue;
      const uint32_t colour = bold ? 0xFF0000u : uint32_t{edge->Color[0]} << 16 | edge->Color[1] << 8 | edge->Color[2];
      std::string& data = Strokes.Of(colour, bold);
      data += 'M';
      AppendNumber(data, a.X);
      data += ' ';
      AppendNumber(data, a.Y);
      data += 'L';
      AppendNumber(data, b.X);
      data += ' ';
      AppendNumber(data, b.Y);
      data += '\n';
    }
  }

  std::string Document() const {
    const std::string w = std::to_string(Options.Width);
    const std::string h = std::to_string(Options.Height);
    std::string svg;
    std::size_t size = 512;
    for (const TStroke& s : Strokes.All()) size += s.Data.size() + 160;
    svg.reserve(size);
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    if (Options.Background == TSvgBackground::White)
      svg += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    for (const TStroke& s : Strokes.All()) {
      if (s.Data.empty()) continue;
      char colour[8];
      std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(s.Colour));
      svg += "<path fill=\"none\" stroke=\"";
      svg += colour;
      svg += s.Bold ? "\" stroke-width=\"2\"" : "\" stroke-width=\"1\"";
      svg += " stroke-linecap=\"round\" d=\"\n";
      svg += s.Data;
      svg += "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
  }

private:
  // Wholly beyond one side of the picture, bold width included.
  bool Outside(const TPoint& a, const TPoint& b) const {
    const double margin = 2.0;
    const double right = Options.Width + margin;
    const double bottom = Options.Height + margin;
    return (a.X < -margin && b.X < -margin) || (a.Y < -margin && b.Y < -margin) || (a.X > right && b.X > right) ||
           (a.Y > bottom && b.Y > bottom);
  }

  const TSvgOptions& Options;
  const TProgress& Progress;
  const std::size_t Edges;
  std::size_t Done = 0;
  TStrokes Strokes;
};

}  // namespace

std::string FrameToSvg(const TObj& body, std::span<const TObj* const> overlays, const TSvgOptions& options,
                       const TProgress& progress) {
  std::size_t edges = body.Lists[1].size();
  for (const TObj* overlay : overlays)
    if (overlay) edges += overlay->Lists[1].size();
  TSvgWriter writer(options, progress, std::max<std::size_t>(edges, 1));
  ReportProgress(progress, 0.0);
  writer.AddEdges(body, false);
  for (const TObj* overlay : overlays)
    if (overlay) writer.AddEdges(*overlay, true);
  std::string svg = writer.Document();
  ReportProgress(progress, 1.0);
  return svg;
}
