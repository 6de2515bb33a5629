/*
 * Reads and writes bodies for the verbs, where a path of "-" stands for standard input or output.
 * When the caller names no format, FormatOfPath takes it from the path. Reading fills a fresh
 * TObj, and writing goes either to a model file or to a body file, as IsModelFormat decides.
 */
#include <cerrno>
#include <cstdio>

#include <QCoreApplication>

#include "cli/CliMessages.h"
#include "cli/Verb.h"
#include "model/ModelFile.h"

CLI::Option* AddInputOption(CLI::App& verb, std::string& input, const std::string& name) {
  return verb.add_option(name, input, "Body or OFF file to read, or - for standard input")->required();
}

CLI::Option* AddOutputOption(CLI::App& verb, std::string& output) {
  return verb.add_option("-o,--output", output, "Body or OFF file to write, or - for standard output")->required();
}

std::string ReadStandardInput() {
  std::string text;
  char chunk[1 << 16];
  // Reads chunks of 64 KiB until one comes back short, which fread does both at end of file and on
  // an error; the ferror check below tells the two apart.
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
    text.append(chunk, got);
    if (got < sizeof chunk) break;
  }
  if (std::ferror(stdin)) throw TFileError(Msg::CliCannotReadStdin(errno));
  return text;
}

std::unique_ptr<TObj> ReadBody(const std::string& path, std::optional<TFileFormat> format) {
  const TFileFormat chosen = format.value_or(FormatOfPath(path));
  auto body = std::make_unique<TObj>();
  if (path == "-") {
    // The name that messages about the text give it.
    LoadBodyFromText(*body, ReadStandardInput(), QCoreApplication::translate("Cli", "standart girdi").toStdString(),
                     chosen);
  } else {
    LoadBody(*body, path, chosen);
  }
  return body;
}

void WriteBody(TObj& body, const std::string& path, std::optional<TFileFormat> format, double tubeRadius) {
  const TFileFormat chosen = format.value_or(FormatOfPath(path));
  const bool model = IsModelFormat(chosen);
  // A tube radius above zero needs a model format; a radius of zero means no tubes.
  if (tubeRadius > 0 && !model) throw TUsageError(Msg::CliTubesNeedModel());
  if (path == "-") {
    const std::string text = model ? SaveModelToText(body, chosen, tubeRadius) : SaveBodyToText(body, chosen);
    // A short write and a failed flush are both reported with errno, so a write error shows here
    // instead of being lost when standard output closes.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
      throw TFileError(Msg::CliCannotWriteStdout(errno));
  } else if (model) {
    SaveModelFile(body, path, chosen, tubeRadius);
  } else {
    SaveBody(body, path, chosen);
  }
}
