#pragma once

#include <QStringList>

// The desktop program's command line: tessarim [--version] [FILE...].

// When an argument is --version, prints "tessarim VERSION" on standard output
// and returns true: the program then ends without opening a window, so that
// it works without a display. Reads argv before Qt does.
bool PrintVersionIfAsked(int argc, char** argv);

// The files named by arguments (QCoreApplication::arguments(), the program's
// own name first): every later argument, in order; after "--" also names
// that start with "-". Other options (Qt's, read by QApplication) are skipped.
QStringList CommandLineFiles(const QStringList& arguments);
