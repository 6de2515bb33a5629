#include "model/FileFormats.h"

#include <cctype>

#include "model/Body.h"
#include "model/OffFile.h"

TFileFormat FormatOfPath(std::string_view path) {
  constexpr std::string_view Extension = ".off";
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // ".off" alone is a hidden file's name, not an extension.
  if (name.size() <= Extension.size()) return TFileFormat::Body;
  const std::string_view tail = name.substr(name.size() - Extension.size());
  for (std::size_t i = 0; i < Extension.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != Extension[i]) return TFileFormat::Body;
  return TFileFormat::Off;
}

std::optional<TFileFormat> FormatNamed(std::string_view name) {
  if (name == "body") return TFileFormat::Body;
  if (name == "off") return TFileFormat::Off;
  return std::nullopt;
}

void LoadBody(TObj& body, const std::string& path, TFileFormat format) {
  if (format == TFileFormat::Off) {
    LoadOffFile(body, path);
  } else {
    body.LoadFromFile(path);
  }
}

void LoadBodyFromText(TObj& body, std::string_view text, const std::string& sourceName, TFileFormat format) {
  if (format == TFileFormat::Off) {
    LoadOffFromText(body, text, sourceName);
  } else {
    body.LoadFromText(text, sourceName);
  }
}

void SaveBody(TObj& body, const std::string& path, TFileFormat format) {
  if (format == TFileFormat::Off) {
    SaveOffFile(body, path);
  } else {
    body.SaveToFile(path);
  }
}

std::string SaveBodyToText(TObj& body, TFileFormat format) {
  return format == TFileFormat::Off ? SaveOffToText(body) : body.SaveToText();
}
