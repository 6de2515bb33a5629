#include "document/Recording.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "document/Picture.h"
#include "geometry/Matrix.h"
#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "render/GifWriter.h"

TRecordingFormat RecordingFormatOf(const std::string& name) {
  if (HasExtension(name, ".gif")) return TRecordingFormat::Gif;
  const std::size_t slash = name.rfind('/');
  const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  // A name starting with a dot (".frames") is a hidden folder, not an extension.
  if (last.find('.', 1) == std::string::npos) return TRecordingFormat::PngFolder;
  throw TFileError(Msg::CannotSave(Msg::TargetFile(name), TMessageId::RecordingName));
}

std::unique_ptr<TFrameSink> OpenFrameSink(const std::string& name, uint32_t width, uint32_t height,
                                          const TPngEncoder& png) {
  CheckPictureSize(width, height);
  if (RecordingFormatOf(name) == TRecordingFormat::Gif)
    return std::make_unique<TGifWriter>(name, width, height, GifFrameDelay);
  return std::make_unique<TPngFolderWriter>(name, png);
}

TRecorder::TRecorder(std::unique_ptr<TFrameSink> sink, uint32_t width, uint32_t height)
    : Sink(std::move(sink)), Frame(width, height, 24) {}

void TRecorder::Capture(const TDocument& document) {
  document.DrawFrame(Frame.Surface);
  Sink->AddFrame(Frame.Surface);
  ++Count;
}

void TRecorder::Commit() {
  if (Count == 0) throw TRefusedError(TMessageId::NothingRecorded);
  Sink->Commit();
}

namespace {

using namespace MessageArgs;

TMessage RecordingFrames(int most, int frames) { return {TMessageId::RecordingFrames, {Whole(most), Whole(frames)}}; }

// A turn needs two different axes of the body's dim axes.
TMessage TurnPlaneOutside(int axis1, int axis2, int dim) {
  return {TMessageId::TurnPlaneOutside, {Whole(axis1), Whole(axis2), Whole(dim), Whole(dim - 1)}};
}

void RequireFrames(int frames) {
  if (frames < 1 || frames > MaxRecordingFrames)
    throw TRefusedError(RecordingFrames(MaxRecordingFrames, frames));
}

// Puts the vertex coordinates and the position of a body back as they were
// when it was made, and redraws, however the recording ends.
class TBodyRestorer {
public:
  explicit TBodyRestorer(TDocument& document)
      : Document(document), Position(std::as_const(document).Body().GetPosition()) {
    const TElementList& vertices = std::as_const(document).Body().Lists[0];
    Coords.reserve(vertices.size());
    for (const TElement* v : vertices) Coords.push_back(v && v->Coords ? *v->Coords : TVector{});
  }
  ~TBodyRestorer() {
    RestoreCoordinates();
    Document.Body().SetPosition(Position);
    try {
      Document.Redraw(true);
    } catch (...) {
      // The body is as it was; the next drawing shows it.
    }
  }
  void RestoreCoordinates() {
    const TElementList& vertices = Document.Body().Lists[0];
    for (std::size_t i = 0; i < vertices.size(); ++i)
      if (vertices[i] && vertices[i]->Coords) *vertices[i]->Coords = Coords[i];
  }

private:
  TDocument& Document;
  TPosition Position;
  std::vector<TVector> Coords;
};

void RecordTurn(TDocument& document, const TRecordingParams& params, TRecorder& recorder,
                const TProgress& progress) {
  const int d = document.Body().GetDim();
  const int a1 = params.Axis1;
  const int a2 = params.Axis2;
  if (!std::isfinite(params.Degrees)) throw TRefusedError(TMessageId::TurnNotFinite);
  if (a1 < 0 || a2 < 0 || a1 >= d || a2 >= d || a1 == a2)
    throw TRefusedError(TurnPlaneOutside(a1, a2, d));
  TBodyRestorer restorer(document);
  for (int k = 0; k < params.Frames; ++k) {
    ReportProgress(progress, static_cast<double>(k) / params.Frames);
    restorer.RestoreCoordinates();
    // The angle in degrees first, then in radians, as a turn by that many
    // degrees is made (TDocument::RotateBy): frame k is exactly that turn.
    // The turn bypasses the undo history, since the body returns to where it
    // was. FIXME: the axes overlay does not follow the recorded turn.
    const double degrees = params.Degrees * k / params.Frames;
    TMatrix m;
    m.Dim = d;
    SetRotation(m, a1, a2, degrees * std::numbers::pi / 180.0);
    document.Body().Transform(m);
    document.BodyChanged(TChange::Coordinates);
    recorder.Capture(document);
  }
  ReportProgress(progress, 1.0);
}

void RecordMeasuringRun(TDocument& document, TRecorder& recorder, const TProgress& progress) {
  // One undo step, as the run in the window is; also when it is cancelled.
  struct TStepEnd {
    TDocument& Document;
    ~TStepEnd() { Document.EndStep(); }
  } stepEnd{document};
  for (int t = 0; t < MeasuringRunTicks; ++t) {
    ReportProgress(progress, static_cast<double>(t) / MeasuringRunTicks);
    document.MeasureTick();
    recorder.Capture(document);
  }
  ReportProgress(progress, 1.0);
}

void RecordSweep(TDocument& document, const TRecordingParams& params, TRecorder& recorder,
                 const TProgress& progress) {
  const TObj& body = std::as_const(document).Body();
  const int d = body.GetDim();
  const int last = d - 1;
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  if (d >= 1)
    for (const TElement* v : body.Lists[0])
      if (v && v->Coords && v->Coords->Count > last) {
        low = std::min(low, v->Coords->X[last]);
        high = std::max(high, v->Coords->X[last]);
      }
  if (!(low <= high)) throw TRefusedError(TMessageId::SweepNoExtent);
  TBodyRestorer restorer(document);
  TPosition position = body.GetPosition();
  for (int k = 0; k < params.Frames; ++k) {
    ReportProgress(progress, static_cast<double>(k) / params.Frames);
    const double t = params.Frames == 1 ? 0.5 : static_cast<double>(k) / (params.Frames - 1);
    position.X[last] = -(high + (low - high) * t);
    document.Body().SetPosition(position);
    document.BodyChanged(TChange::Coordinates);
    recorder.Capture(document);
  }
  ReportProgress(progress, 1.0);
}

}  // namespace

void RecordMotion(TDocument& document, const TRecordingParams& params, TRecorder& recorder,
                  const TProgress& progress) {
  switch (params.Motion) {
    case TRecordingMotion::Turn:
      RequireFrames(params.Frames);
      RecordTurn(document, params, recorder, progress);
      break;
    case TRecordingMotion::MeasuringRun:
      RecordMeasuringRun(document, recorder, progress);
      break;
    case TRecordingMotion::Sweep:
      RequireFrames(params.Frames);
      RecordSweep(document, params, recorder, progress);
      break;
    case TRecordingMotion::Drag:
      break;
  }
}
