#include "model/PointsFile.h"

#include <charconv>
#include <string>
#include <system_error>

#include "geometry/Vector.h"
#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "model/RealFormat.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A coordinate as the message shows it: quoted, and cut short when long.
std::string Shown(std::string_view token) {
  constexpr std::size_t Longest = 40;
  if (token.size() > Longest) return "\"" + std::string(token.substr(0, Longest)) + "...\"";
  return "\"" + std::string(token) + "\"";
}

// Why a token that ParseReal refused is no coordinate.
std::string WhyNotACoordinate(std::string_view token) {
  if (!token.empty() && token[0] == '+') token.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (end == token.data() + token.size()) {
    if (error == std::errc::result_out_of_range) return " is too large for a coordinate";
    if (error == std::errc()) return " is not a finite number";
  }
  return " is not a number";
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
      start = end + 1;
      if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
      std::vector<double> point = ReadLine(line);
      if (point.empty()) continue;
      if (!points.empty() && point.size() != points[0].size())
        Fail(std::to_string(point.size()) + " coordinates, but the first point has " +
             std::to_string(points[0].size()) + ": all points need the same number");
      points.push_back(std::move(point));
    }
    if (points.empty()) throw TFileError(QuotedFileName(Name) + " holds no points");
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
        if (point.empty() || afterComma) Fail("a coordinate is missing before a comma");
        afterComma = true;
        ++at;
        continue;
      }
      std::size_t end = at;
      while (end < line.size() && !IsBlank(line[end]) && line[end] != ',') ++end;
      const std::string_view token = line.substr(at, end - at);
      double value = 0;
      if (!ParseReal(token, value)) Fail(Shown(token) + WhyNotACoordinate(token));
      if (point.size() == static_cast<std::size_t>(MaxDim))
        Fail("more than " + std::to_string(MaxDim) + " coordinates; points have at most " + std::to_string(MaxDim));
      point.push_back(value);
      afterComma = false;
      at = end;
    }
    if (afterComma) Fail("a coordinate is missing after the last comma");
    return point;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw TFileError(QuotedFileName(Name) + ", line " + std::to_string(Line) + ": " + what);
  }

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
