/*
 * Reads a text of points, one per line, into lists of coordinates. TPointsReader walks the text
 * line by line, cuts each line at "#", and ReadLine splits what is left into coordinates separated
 * by blanks, commas or both. NotACoordinate only picks the message for a token that ParseReal
 * refused. Blank lines are skipped, every point must have as many coordinates as the first, and a
 * text without any point is refused with a TFileError naming the source.
 */
#include "model/PointsFile.h"

#include <charconv>
#include <string>
#include <system_error>

#include "geometry/Vector.h"
#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "model/RealFormat.h"

namespace {

// LF is not listed because Read splits lines at it; the CR of a CR LF line end is passed over as a
// blank.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Why a token that ParseReal refused is no coordinate.
TMessage NotACoordinate(std::string_view token) {
  std::string_view digits = token;
  // std::from_chars takes no leading "+", so it is dropped before the token is tried again.
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // When the whole token parsed: "1e999" is out of range, so it is too large, while "inf" parses
  // without error, so ParseReal must have refused it as not finite. "1x" stops early and is not a
  // number.
  if (end == digits.data() + digits.size()) {
    if (error == std::errc::result_out_of_range) return Msg::PointsTooLarge(token);
    if (error == std::errc()) return Msg::PointsNotFinite(token);
  }
  return Msg::PointsNotANumber(token);
}

class TPointsReader {
public:
  TPointsReader(std::string_view text, const std::string& name) : Text(text), Name(name) {}

  std::vector<std::vector<double>> Read() {
    std::vector<std::vector<double>> points;
    std::size_t start = 0;
    while (start < Text.size()) {
      ++Line;
      std::size_t end = Text.find('\n', start);
      if (end == std::string_view::npos) end = Text.size();
      std::string_view line = Text.substr(start, end - start);
      // This runs past the end when the last line has no LF, which ends the loop, and a final LF
      // adds no empty line.
      start = end + 1;
      if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
      std::vector<double> point = ReadLine(line);
      if (point.empty()) continue;
      // For example, "1 2 3" followed by "4 5" fails on the second line.
      if (!points.empty() && point.size() != points[0].size())
        Fail(Msg::PointsMixedCount(point.size(), points[0].size()));
      points.push_back(std::move(point));
    }
    if (points.empty()) throw TFileError(Msg::PointsNone(Name));
    return points;
  }

private:
  // The coordinates on one line without its comment; none for a blank line.
  std::vector<double> ReadLine(std::string_view line) {
    std::vector<double> point;
    std::size_t at = 0;
    bool afterComma = false;  // A comma has been read and no coordinate after it yet.
    for (;;) {
      while (at < line.size() && IsBlank(line[at])) ++at;
      if (at == line.size()) break;
      if (line[at] == ',') {
        // ",1" and "1,,2" fail here. "1, 2" and "1 2" both give two coordinates, and "1 ," fails
        // after the loop.
        if (point.empty() || afterComma) Fail(TMessageId::PointsMissingBeforeComma);
        afterComma = true;
        ++at;
        continue;
      }
      std::size_t end = at;
      while (end < line.size() && !IsBlank(line[end]) && line[end] != ',') ++end;
      const std::string_view token = line.substr(at, end - at);
      double value = 0;
      if (!ParseReal(token, value)) Fail(NotACoordinate(token));
      // The check comes before the push, so the coordinate after the MaxDim-th fails.
      if (point.size() == static_cast<std::size_t>(MaxDim)) Fail(Msg::PointsTooMany(MaxDim));
      point.push_back(value);
      afterComma = false;
      at = end;
    }
    if (afterComma) Fail(TMessageId::PointsMissingAfterComma);
    return point;
  }

  [[noreturn]] void Fail(TMessage what) const { throw TFileError(Msg::FileLine(Name, Line, std::move(what))); }

  std::string_view Text;
  const std::string& Name;
  std::size_t Line = 0;
};

}  // namespace

std::vector<std::vector<double>> ReadPointsText(std::string_view text, const std::string& sourceName) {
  return TPointsReader(text, sourceName).Read();
}

std::vector<std::vector<double>> ReadPointsFile(const std::string& fileName) {
  return ReadPointsText(ReadWholeFile(fileName), fileName);
}
