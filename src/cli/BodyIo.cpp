#include <cerrno>
#include <cstdio>

#include <QCoreApplication>

#include "cli/Verb.h"

std::unique_ptr<TObj> ReadBody(const std::string& path) {
  auto body = std::make_unique<TObj>();
  if (path == "-") {
    std::string text;
    char chunk[1 << 16];
    for (;;) {
      const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
      text.append(chunk, got);
      if (got < sizeof chunk) break;
    }
    if (std::ferror(stdin)) throw TFileError(Msg::CliCannotReadStdin(errno));
    // The name that messages about the text give it.
    body->LoadFromText(text, QCoreApplication::translate("Cli", "standart girdi").toStdString());
  } else {
    body->LoadFromFile(path);
  }
  return body;
}

void WriteBody(TObj& body, const std::string& path) {
  if (path == "-") {
    const std::string text = body.SaveToText();
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
      throw TFileError(Msg::CliCannotWriteStdout(errno));
  } else {
    body.SaveToFile(path);
  }
}
