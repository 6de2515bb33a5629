#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/ImageList.h"
#include "ui/MainForm.h"

// Starts the frame, then its dialogs, and runs until the frame is closed. The
// program reads no arguments and keeps no settings.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarim"));
  QApplication::setWindowIcon(TImageList::ProgramIcon());

  // The interface is Turkish whatever the locale: the standard dialogs (file
  // choosers, button texts) follow when Qt's Turkish texts are installed.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  TMainForm mainForm;
  mainForm.show();
  mainForm.CreateDialogs();
  return QApplication::exec();
}
