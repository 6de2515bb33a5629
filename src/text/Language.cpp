#include "text/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

TLanguage Current = TLanguage::Turkish;

QTranslator& EnglishTranslator() {
  static QTranslator translator;
  return translator;
}

}  // namespace

TLanguage ChooseLanguage(const QStringList& uiLanguages) {
  // The C locale ("C", "C.UTF-8", "POSIX") reaches Qt as "C".
  if (uiLanguages.isEmpty() || uiLanguages.front() == QLatin1String("C")) return TLanguage::Turkish;
  for (const QString& name : uiLanguages) {
    const QLocale::Language language = QLocale(name).language();
    if (language == QLocale::Turkish) return TLanguage::Turkish;
    if (language == QLocale::English) return TLanguage::English;
  }
  return TLanguage::English;
}

TLanguage SystemLanguage() {
  return ChooseLanguage(QLocale::system().uiLanguages());
}

bool InstallLanguage(TLanguage language) {
  QTranslator& english = EnglishTranslator();
  QCoreApplication::removeTranslator(&english);
  Current = TLanguage::Turkish;
  if (language == TLanguage::Turkish) return true;
  if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/tessarim_en.qm"))) return false;
  if (!QCoreApplication::installTranslator(&english)) return false;
  Current = TLanguage::English;
  return true;
}

TLanguage CurrentLanguage() {
  return Current;
}
