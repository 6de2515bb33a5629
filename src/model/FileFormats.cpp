/*
 * Chooses a file format from a path's extension or from a command-line name. It then routes
 * loading and saving to the body file, the OFF reader and writer, or the model writer. Model
 * formats are refused before any reading starts, because they are only written.
 */
#include "model/FileFormats.h"

#include <cctype>

#include "model/Body.h"
#include "model/Errors.h"
#include "model/ModelFile.h"
#include "model/ModelMessages.h"
#include "model/OffFile.h"

namespace {

// Whether the name ends in the extension (".off"), in any case. The extension
// alone is a hidden file's name, not an extension.
bool HasExtension(std::string_view name, std::string_view extension) {
  // Requiring the name to be strictly longer makes ".off" alone a body file. extension must be
  // passed in lower case, because only the name's characters are lowered.
  if (name.size() <= extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - extension.size());
  for (std::size_t i = 0; i < extension.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != extension[i]) return false;
  return true;
}

}  // namespace

TFileFormat FormatOfPath(std::string_view path) {
  // Only the part after the last '/' is examined, so a dot in a directory name is never taken for
  // an extension. With no slash, the whole path is the name.
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Example: "cube.OFF" is OFF, while "cube.off.bak" falls through to the body file.
  if (HasExtension(name, ".off")) return TFileFormat::Off;
  if (HasExtension(name, ".stl")) return TFileFormat::Stl;
  if (HasExtension(name, ".obj")) return TFileFormat::Obj;
  return TFileFormat::Body;
}

std::optional<TFileFormat> FormatNamed(std::string_view name) {
  if (name == "body") return TFileFormat::Body;
  if (name == "off") return TFileFormat::Off;
  if (name == "stl") return TFileFormat::Stl;
  if (name == "obj") return TFileFormat::Obj;
  return std::nullopt;
}

void LoadBody(TObj& body, const std::string& path, TFileFormat format) {
  if (IsModelFormat(format)) throw TFileError(Msg::ModelWriteOnly(path));
  if (format == TFileFormat::Off) {
    LoadOffFile(body, path);
  } else {
    body.LoadFromFile(path);
  }
}

void LoadBodyFromText(TObj& body, std::string_view text, const std::string& sourceName, TFileFormat format) {
  if (IsModelFormat(format)) throw TFileError(Msg::ModelWriteOnly(sourceName));
  if (format == TFileFormat::Off) {
    LoadOffFromText(body, text, sourceName);
  } else {
    body.LoadFromText(text, sourceName);
  }
}

void SaveBody(TObj& body, const std::string& path, TFileFormat format) {
  if (IsModelFormat(format)) {
    SaveModelFile(body, path, format);
  } else if (format == TFileFormat::Off) {
    SaveOffFile(body, path);
  } else {
    body.SaveToFile(path);
  }
}

std::string SaveBodyToText(TObj& body, TFileFormat format) {
  if (IsModelFormat(format)) return SaveModelToText(body, format);
  return format == TFileFormat::Off ? SaveOffToText(body) : body.SaveToText();
}
