#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

#include "ui/ImageList.h"
#include "ui/MainForm.h"

// Starts the frame, then its dialogs, and runs until the frame is closed. The
// program reads no arguments; the frame keeps its size and position and the
// view toggles in the user's configuration folder.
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

  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (!folder.isEmpty()) TMainForm::SetSettingsFile(QDir(folder).filePath(QStringLiteral("tessarim.ini")));

  TMainForm mainForm;
  mainForm.show();
  mainForm.CreateDialogs();
  return QApplication::exec();
}
