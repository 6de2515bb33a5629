/*
 * Reads the command line in two ways: a raw argv scan for --version before Qt starts, and a filter
 * that keeps file names from Qt's argument list.
 */
#include "ui/CommandLine.h"

#include <cstdio>
#include <cstring>

#ifndef TESSARIM_VERSION
// Fallback when the build does not define a version.
#define TESSARIM_VERSION "0"
#endif

bool PrintVersionIfAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Options end at "--", so a "--version" after it is not honored.
    if (std::strcmp(argv[i], "--") == 0) return false;
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs("tessarim " TESSARIM_VERSION "\n", stdout);
      return true;
    }
  }
  return false;
}

QStringList CommandLineFiles(const QStringList& arguments) {
  QStringList files;
  bool options = true;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (options && argument == QStringLiteral("--")) {
      options = false;
    } else if (!options || !argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-")) {
      files << argument;
    }
  }
  return files;
}
