#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

#include "text/Language.h"
#include "ui/Autosave.h"
#include "ui/CommandLine.h"
#include "ui/ImageList.h"
#include "ui/MainForm.h"

// Starts the frame, then its dialogs, opens the files named on the command
// line (ui/CommandLine.h), and runs until the frame is closed. The frame
// keeps its size and position and the view toggles in the user's
// configuration folder; the environment chooses its language
// (text/Language.h).
int main(int argc, char** argv) {
  if (PrintVersionIfAsked(argc, argv)) return 0;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarim"));
  QApplication::setWindowIcon(TImageList::ProgramIcon());

  // Turkish, as designed, or English; the standard dialogs (file choosers,
  // button texts) speak Turkish too when Qt's Turkish texts are installed.
  const TLanguage language = SystemLanguage();
  InstallLanguage(language);
  QTranslator qtTexts;
  if (language == TLanguage::Turkish &&
      qtTexts.load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (!folder.isEmpty()) TMainForm::SetSettingsFile(QDir(folder).filePath(QStringLiteral("tessarim.ini")));
  TMainForm::SetRecoveryFolder(TAutosave::DefaultFolder());

  TMainForm mainForm;
  mainForm.show();
  mainForm.CreateDialogs();
  mainForm.OpenFiles(CommandLineFiles(QApplication::arguments()));
  return QApplication::exec();
}
