#include "python/PyRender.h"

#include <memory>
#include <utility>

#include "document/Document.h"
#include "document/HeadlessView.h"
#include "document/SectionRefusal.h"
#include "model/Errors.h"
#include "python/PyMessages.h"
#include "render/Overlay.h"
#include "render/Surface.h"

namespace {

// A body in a document without a window, with its live sections, as the
// command line draws a picture. The members go in reverse order: the
// sections leave their source before it goes.
struct TPictureDocuments {
  THeadlessView SourceView{1, 1};
  TDocument Source;
  std::vector<std::unique_ptr<THeadlessView>> SectionViews;
  std::vector<std::unique_ptr<TDocument>> Sections;
};

}  // namespace

std::vector<uint8_t> RenderPicture(TObj& body, const TRenderRequest& request) {
  auto copy = std::make_unique<TObj>();
  body.CopyTo(*copy);
  copy->SetPosition(request.Position);

  TPictureDocuments documents;
  TDocument& source = documents.Source;
  source.SetView(&documents.SourceView);
  // Not turned: the axes overlay shows the axes as the body has them.
  source.Open(std::move(copy), TBodyOrigin::File);
  const int d = source.Body().GetDim();
  for (int dimension : request.Sections) {
    documents.SectionViews.push_back(std::make_unique<THeadlessView>(1, 1));
    documents.Sections.push_back(std::make_unique<TDocument>());
    TDocument& section = *documents.Sections.back();
    section.SetView(documents.SectionViews.back().get());
    const TSectionOutcome outcome = source.OpenSection(section, dimension);
    if (outcome == TSectionOutcome::TooManySections) throw TRefusedError(Msg::SectionLimit(TDocument::MaxSections));
    if (outcome != TSectionOutcome::Opened) throw TRefusedError(Msg::PySectionRange(d - 1, dimension));
  }
  source.SetDepthCue(request.DepthCue);
  source.SetFaces(request.Faces);
  source.SetShowAxes(request.Axes);
  source.SetZoom(request.Fit ? FitZoom(std::as_const(source).Body(), request.Width, request.Height) : request.Zoom);

  TPixelBuffer frame(request.Width, request.Height, 24);
  source.DrawFrame(frame.Surface);

  // The surface holds blue, green, red; numpy and matplotlib read red first.
  std::vector<uint8_t> rgb(static_cast<std::size_t>(request.Width) * request.Height * 3);
  uint8_t* out = rgb.data();
  for (uint32_t y = 0; y < request.Height; ++y) {
    const uint8_t* in = frame.PixelAt(0, y);
    for (uint32_t x = 0; x < request.Width; ++x, in += 3, out += 3) {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
    }
  }
  return rgb;
}
