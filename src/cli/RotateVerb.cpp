#include <charconv>
#include <numbers>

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

// "A,B" with two non-negative integers.
std::pair<int, int> ParsePlane(const std::string& text) {
  const std::size_t comma = text.find(',');
  auto axis = [&](std::size_t from, std::size_t to, int& value) {
    const char* begin = text.data() + from;
    const char* end = text.data() + to;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return begin != end && ec == std::errc() && ptr == end && value >= 0;
  };
  int a = 0, b = 0;
  if (comma == std::string::npos || !axis(0, comma, a) || !axis(comma + 1, text.size(), b))
    throw TUsageError("--plane: '" + text + "' is not two axis numbers such as 0,1");
  return {a, b};
}

const bool registered = RegisterVerb([](CLI::App& app) {
  auto args = std::make_shared<TRotateArgs>();
  CLI::App* verb = app.add_subcommand("rotate", "Turn a body in the plane of two axes");
  verb->add_option("IN", args->Input, "Body file ('-' for standard input)")->required();
  verb->add_option("--plane", args->Plane, "The two axes of the plane, 0-based: A,B")->required();
  verb->add_option("--degrees", args->Degrees, "The angle in degrees")->required();
  verb->add_option("-o,--output", args->Output, "Output body file ('-' for standard output)")->required();
  verb->callback([args] {
    const auto [a, b] = ParsePlane(args->Plane);
    const double degrees = ParseFiniteReal(args->Degrees, "--degrees");
    TDocument document;
    document.BodySlot() = ReadBody(args->Input);
    TRotation rotation;
    rotation.Axis1 = a;
    rotation.Axis2 = b;
    rotation.Radians = degrees * std::numbers::pi / 180.0;
    if (!document.RotateBy(rotation)) {
      const int d = document.Body().GetDim();
      throw TRefusedError("the plane " + std::to_string(a) + "," + std::to_string(b) + " is outside the body's " +
                          std::to_string(d) + " axes (0 .. " + std::to_string(d - 1) + ")");
    }
    WriteBody(document.Body(), args->Output);
  });
});

}  // namespace
