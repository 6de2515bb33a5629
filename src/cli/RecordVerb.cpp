/*
 * Adds the record verb. It checks every option, builds a recording plan from the size, frame count
 * and motion, and reads the body into a picture document with its sections. It then drives the
 * recorder through the motion with a progress line and commits the frames.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cli/CliMessages.h"
#include "cli/PictureDocument.h"
#include "cli/Png.h"
#include "cli/ProgressLine.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "document/Recording.h"

// tessarim-cli record IN -o OUT.gif|DIR (--turn A,B [--degrees X] | --sweep) [--frames N] [--size WxH]
//                     [--position x0,x1,...] [--section K ...] [--projection P]
namespace {

// These are the options as typed. The text ones are parsed in Run, where each parser is given the
// option's name for its error message; Degrees, Frames and Size start at the defaults the help
// names.
struct TRecordArgs {
  std::string Input;
  std::string Output;
  std::string Turn;
  std::string Degrees = "360";
  bool Sweep = false;
  int Frames = 36;
  std::string Size = "800x600";
  std::string Position;
  std::vector<int> Sections;
  std::string Projection;
  std::string Faces;
};

void Declare(CLI::App& verb, TRecordArgs& args) {
  AddInputOption(verb, args.Input);
  verb.add_option("-o,--output", args.Output,
                  "An animated .gif file, or a folder (new or empty) for numbered PNG frames")
      ->required();
  CLI::Option* turn = verb.add_option("--turn", args.Turn, "Turn the body in the plane of axes A,B (0-based)");
  verb.add_option("--degrees", args.Degrees, "The whole turn in degrees (default 360); frame k shows k/N of it");
  CLI::Option* sweep = verb.add_flag(
      "--sweep", args.Sweep, "Slide the body along its last axis through the hyperplane of its sections instead");
  // CLI11 refuses a command line that has both --turn and --sweep; giving neither is caught in
  // Run.
  turn->excludes(sweep);
  verb.add_option("--frames", args.Frames, "Number of frames N (default 36)");
  verb.add_option("--size", args.Size, "Frame size WIDTHxHEIGHT (default 800x600)");
  verb.add_option("--position", args.Position, "Position vector x0,x1,... added to the coordinates before projecting");
  verb.add_option("--section", args.Sections,
                  "Cut a live section down to this dimension and draw it bold red over the body (repeatable)")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  AddProjectionOption(verb, args.Projection);
  AddFacesOption(verb, args.Faces);
}

void Run(const TRecordArgs& args) {
  TRecordingParams params;
  const TPictureSize size = ParsePictureSize(args.Size, "--size");
  params.Width = size.Width;
  params.Height = size.Height;
  params.Target = args.Output;
  params.Frames = args.Frames;
  // A frame count outside 1 .. MaxRecordingFrames stops the verb before the body or the target is
  // touched.
  if (args.Frames < 1 || args.Frames > MaxRecordingFrames)
    throw TUsageError(Msg::CliOutOfRange("--frames", 1, MaxRecordingFrames, 1, args.Frames));
  // Sweep is checked first. With neither --sweep nor --turn the recording has no motion, and the
  // verb refuses.
  if (args.Sweep) {
    params.Motion = TRecordingMotion::Sweep;
  } else if (!args.Turn.empty()) {
    params.Motion = TRecordingMotion::Turn;
    std::tie(params.Axis1, params.Axis2) = ParsePlane(args.Turn, "--turn");
    // --degrees is parsed only for a turn, so its text is never checked with --sweep.
    params.Degrees = ParseFiniteReal(args.Degrees, "--degrees");
  } else {
    throw TUsageError(TMessageId::CliRecordMotion);
  }
  const TPosition position = ParsePosition(args.Position, "--position");
  const TProjection projection = ParseProjection(args.Projection, "--projection");
  const TFaces faces = ParseFaces(args.Faces, "--faces");
  // The target is checked, and its format chosen, before the body is read.
  RecordingFormatOf(params.Target);

  std::unique_ptr<TObj> body = ReadBody(args.Input);
  body->SetPosition(position);
  // Sections open here, so a refused --section dimension fails before the frame sink is opened.
  TPictureDocument picture(std::move(body), args.Sections);
  picture.Document().SetProjection(projection);
  picture.Document().SetFaces(faces);
  // The sink is given EncodePng to turn each frame into PNG bytes. Commit is reached only when
  // RecordMotion returns without throwing.
  TRecorder recorder(OpenFrameSink(params.Target, params.Width, params.Height, EncodePng), params.Width,
                     params.Height);
  RecordMotion(picture.Document(), params, recorder, CommandLineProgress("frames"));
  recorder.Commit();
}

const bool recordRegistered = RegisterVerb<TRecordArgs>(
    "record", "Record a turn or a sweep of a body as an animated GIF or a folder of PNG frames", Declare, Run);

}  // namespace
