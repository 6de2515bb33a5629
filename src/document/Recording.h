#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "document/Document.h"
#include "render/FrameSink.h"
#include "render/PngFolderWriter.h"
#include "render/Progress.h"
#include "render/Surface.h"

// Recordings of a document: its frames, as its window draws them, one after
// another into an animated GIF or a folder of PNG pictures.

// What a recording's target name asks for: a GIF for a name ending in ".gif"
// (in any case), a folder of PNG pictures for a name whose last part has no
// extension (or that ends in "/"). Throws TFileError naming the target for a
// name with any other extension.
enum class TRecordingFormat { Gif, PngFolder };
TRecordingFormat RecordingFormatOf(const std::string& name);

// A GIF frame is shown this many hundredths of a second: 25 frames a second.
inline constexpr int GifFrameDelay = 4;

// The sink for a recording into name (RecordingFormatOf) of frames of this
// size; PNG pictures are made by png. Checks the size (CheckPictureSize) and
// the format before anything is created. Throws TRefusedError or TFileError.
std::unique_ptr<TFrameSink> OpenFrameSink(const std::string& name, uint32_t width, uint32_t height,
                                          const TPngEncoder& png);

// Frames of documents at a size of the recording's own, into a sink.
class TRecorder {
public:
  TRecorder(std::unique_ptr<TFrameSink> sink, uint32_t width, uint32_t height);

  // Adds the document's frame as its window last showed it (DrawFrame), drawn
  // around the centre of the recording's frame. Throws TFileError.
  void Capture(const TDocument& document);

  int Frames() const { return Count; }

  // Finishes the recording. Throws TRefusedError when nothing was captured,
  // TFileError when it cannot be written.
  void Commit();

private:
  std::unique_ptr<TFrameSink> Sink;
  TPixelBuffer Frame;
  int Count = 0;
};

// How a recording moves the document.
enum class TRecordingMotion {
  Turn,          // Frames of a turn by an angle in a plane.
  MeasuringRun,  // The measuring run: MeasuringRunTicks of its ticks (TDocument::MeasureTick).
  Sweep,         // The body slides along its last axis through the cutting hyperplane.
  Drag,          // What the user's drags show, until the recording is stopped.
};

// A recording: what the recording dialog and `tessarim-cli record` produce.
struct TRecordingParams {
  TRecordingMotion Motion = TRecordingMotion::Turn;
  std::string Target;  // A .gif file or a folder (RecordingFormatOf).
  uint32_t Width = 800;
  uint32_t Height = 600;
  int Frames = 36;  // Turn and Sweep.
  // Turn: the plane and the whole angle, in degrees.
  int Axis1 = 0;
  int Axis2 = 1;
  double Degrees = 360.0;
};

// The most frames a Turn or a Sweep makes.
inline constexpr int MaxRecordingFrames = 100000;

// Records a motion that moves the document by itself (Turn, MeasuringRun,
// Sweep; Drag records nothing here), one frame per step into the recorder,
// with progress per frame. Throws TCancelled when the progress function asks
// to stop, and TRefusedError, before any frame, for a frame count outside
// 1 .. MaxRecordingFrames, a turn whose plane is not within the body, and a
// sweep of a body without vertices or of dimension 0.
//
// Turn: frame k shows the body turned by k * Degrees / Frames degrees (as
// TDocument::RotateBy turns it) from where it stands, each computed from the
// coordinates as they were: frame 0 shows the
// body unturned, and the frame after the last would show the whole turn, so
// that a full turn loops without a repeated frame. Sweep: Position along the
// last axis runs from minus the largest last coordinate to minus the
// smallest, Frames steps with both ends, so that the hyperplane of the
// sections passes through the whole body. Both put the coordinates and the
// position back when they end, also on failure, and redraw. The measuring
// run leaves the body turned, as the run in the window does.
void RecordMotion(TDocument& document, const TRecordingParams& params, TRecorder& recorder,
                  const TProgress& progress = {});
