/*
 * Turns option text into checked values for the verbs. Each parser takes the text and the option's
 * name, returns the value, and throws TUsageError naming that option on bad input. Empty text
 * gives the default for position, projection, faces and file format.
 */
#include "cli/VerbArgs.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "cli/CliMessages.h"
#include "cli/Verb.h"
#include "construct/Generators.h"
#include "model/RealFormat.h"

namespace {

// A whole decimal number, digits only.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  // The whole text must be consumed: "12a" leaves ptr short of end and fails, and an empty view
  // fails outright. from_chars accepts a leading minus for a signed T, so callers check for
  // negatives themselves.
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

double ParseFiniteReal(const std::string& text, const std::string& option) {
  double value = 0.0;
  // Text that ParseReal refuses and a non-finite result both give the same not-a-number error.
  if (!ParseReal(text, value) || !std::isfinite(value)) throw TUsageError(Msg::CliNotANumber(option, text));
  return value;
}

std::vector<double> ParseRealList(const std::string& text, const std::string& option) {
  std::vector<double> values;
  std::size_t start = 0;
  // Splits at every comma with no trimming, and each piece, even an empty one between two commas,
  // goes to ParseFiniteReal. For example, "1.5,2" yields {1.5, 2}.
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    values.push_back(ParseFiniteReal(item, option));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}

TPosition ParsePosition(const std::string& text, const std::string& option) {
  TPosition position;
  if (text.empty()) return position;
  const std::vector<double> values = ParseRealList(text, option);
  // At most MaxDim values are allowed. Fewer leave the remaining coordinates at their defaults, so
  // "1,2" sets only X[0] and X[1].
  if (values.size() > static_cast<std::size_t>(MaxDim))
    throw TUsageError(Msg::CliTooManyCoordinates(option, MaxDim));
  for (std::size_t i = 0; i < values.size(); ++i) position.X[i] = values[i];
  return position;
}

std::pair<int, int> ParsePlane(const std::string& text, const std::string& option) {
  const std::size_t comma = text.find(',');
  const std::string_view whole = text;
  int a = 0, b = 0;
  // The text is split at the first comma only. "0,3" gives {0, 3}, "0,3,4" fails because "3,4" is
  // not whole, and two equal axes pass.
  if (comma == std::string::npos || !ParseWhole(whole.substr(0, comma), a) || a < 0 ||
      !ParseWhole(whole.substr(comma + 1), b) || b < 0)
    throw TUsageError(Msg::CliNotAPlane(option, text));
  return {a, b};
}

TPictureSize ParsePictureSize(const std::string& text, const std::string& option) {
  // Either x or X separates the sides, so "800x600" gives width 800 and height 600. Each side must
  // lie in 1 .. MaxPictureSide.
  const std::size_t x = text.find_first_of("xX");
  const std::string_view whole = text;
  TPictureSize size;
  auto side = [](std::string_view digits, uint32_t& value) {
    return ParseWhole(digits, value) && value >= 1 && value <= MaxPictureSide;
  };
  if (x == std::string::npos || !side(whole.substr(0, x), size.Width) || !side(whole.substr(x + 1), size.Height))
    throw TUsageError(Msg::CliNotASize(option, text, static_cast<int>(MaxPictureSide)));
  return size;
}

TBodyKind ParseBodyKind(const std::string& name) {
  if (const TBodyKindInfo* info = FindBodyKind(name)) return info->Kind;
  std::string known;
  for (const TBodyKindInfo& info : BodyKinds()) known += std::string(known.empty() ? "" : ", ") + info.Name;
  throw TUsageError(Msg::CliUnknownKind(name, known));
}

std::string BodyKindNames() {
  const auto kinds = BodyKinds();
  std::string names;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Joins the names with commas and puts " or " before the last: kinds a, b, c give "a, b or c",
    // and a single kind gives just its name.
    if (i > 0) names += i + 1 == kinds.size() ? " or " : ", ";
    names += kinds[i].Name;
  }
  return names;
}

void RequireRange(int value, int low, int high, int step, const std::string& option) {
  // The value must lie in [low, high] and on the step grid from low. For example, low 1, high 9,
  // step 2 accepts 1, 3, ..., 9 and refuses 4.
  if (value >= low && value <= high && (value - low) % step == 0) return;
  throw TUsageError(Msg::CliOutOfRange(option, low, high, step, value));
}

std::optional<TFileFormat> ParseFileFormat(const std::string& text, const std::string& option) {
  if (text.empty()) return std::nullopt;
  const std::optional<TFileFormat> format = FormatNamed(text);
  if (!format) throw TUsageError(Msg::CliNotAFormat(option, text));
  return format;
}

TProjection ParseProjection(const std::string& text, const std::string& option) {
  if (text.empty()) return TProjection::Perspective;
  const std::optional<TProjection> projection = ProjectionNamed(text);
  if (!projection) throw TUsageError(Msg::CliNotAProjection(option, text));
  return *projection;
}

TFaces ParseFaces(const std::string& text, const std::string& option) {
  if (text.empty()) return TFaces::Off;
  const std::optional<TFaces> faces = FacesNamed(text);
  if (!faces) throw TUsageError(Msg::CliNotAFacesMode(option, text));
  return *faces;
}

void AddFacesOption(CLI::App& verb, std::string& faces) {
  verb.add_option("--faces", faces,
                  "Fill the faces: off (default), translucent or opaque; the sections then as red translucent solids");
}

void AddProjectionOption(CLI::App& verb, std::string& projection) {
  verb.add_option("--projection", projection,
                  "How the body is projected: perspective (default), orthographic, stereographic or schlegel");
}
