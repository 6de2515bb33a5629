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
  const bool application = QCoreApplication::instance() != nullptr;
  if (application) QCoreApplication::removeTranslator(&english);
  Current = TLanguage::Turkish;
  if (language == TLanguage::Turkish) return true;
  if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/tessarim_en.qm"))) return false;
  // A library loaded into a program of someone else's (the Python module)
  // must not make an application object of its own: TranslateText asks the
  // translator itself when there is none.
  if (application && !QCoreApplication::installTranslator(&english)) return false;
  Current = TLanguage::English;
  return true;
}

QString TranslateText(const char* context, const char* source, const char* disambiguation, int n) {
  if (QCoreApplication::instance() || Current == TLanguage::Turkish)
    return QCoreApplication::translate(context, source, disambiguation, n);
  const QString text = EnglishTranslator().translate(context, source, disambiguation, n);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

TLanguage CurrentLanguage() {
  return Current;
}
