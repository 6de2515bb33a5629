#include <numbers>
#include <tuple>

#include "cli/CliMessages.h"
#include "cli/Verb.h"
#include "cli/VerbArgs.h"
#include "document/Document.h"

// tessarim-cli rotate IN --plane A,B --degrees X -o OUT: turns the body in the
// plane of axes A and B (0-based) by X degrees; the identity when A = B.
namespace {

struct TRotateArgs {
  std::string Input;
  std::string Plane;
  std::string Degrees;
  std::string Output;
};

void Declare(CLI::App& verb, TRotateArgs& args) {
  AddInputOption(verb, args.Input);
  verb.add_option("--plane", args.Plane, "The two axes of the plane, 0-based: A,B")->required();
  verb.add_option("--degrees", args.Degrees, "The angle in degrees")->required();
  AddOutputOption(verb, args.Output);
}

// The document's rule decides which planes belong to the body.
void Run(const TRotateArgs& args) {
  TRotation rotation;
  std::tie(rotation.Axis1, rotation.Axis2) = ParsePlane(args.Plane, "--plane");
  rotation.Radians = ParseFiniteReal(args.Degrees, "--degrees") * std::numbers::pi / 180.0;
  TDocument document;
  document.Open(ReadBody(args.Input), TBodyOrigin::File);
  if (!document.RotateBy(rotation)) {
    throw TRefusedError(Msg::CliPlaneOutside(rotation.Axis1, rotation.Axis2, document.Body().GetDim()));
  }
  WriteBody(document.Body(), args.Output);
}

const bool rotateRegistered = RegisterVerb<TRotateArgs>("rotate", "Turn a body in the plane of two axes", Declare, Run);

}  // namespace
