#pragma once

#include <QString>
#include <QStringList>

// The program speaks Turkish, as designed, or English. The choice follows the
// user's interface languages as Qt reads them from the environment
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), in the desktop program and in
// tessarim-cli alike: `LANGUAGE=en tessarim` speaks English, `LANGUAGE=tr`
// Turkish.
enum class TLanguage { Turkish, English };

// Turkish for the C (POSIX) locale, the designed default (Qt gives its
// interface languages as "C"); else the first of the languages, most wanted
// first, that the program speaks: Turkish for a Turkish entry, English for an
// English one. When no entry is one of them (German, say), English.
TLanguage ChooseLanguage(const QStringList& uiLanguages);

// ChooseLanguage of the system locale's interface languages.
TLanguage SystemLanguage();

// Makes the language the one that tr() and MessageText speak: installs the
// English translation, embedded in the program, into the application, or
// removes it for Turkish, the source language. Without a QCoreApplication
// only the catalogue's texts (TranslateText, MessageText) follow the choice.
// Returns false, leaving Turkish, when the translation cannot be loaded.
bool InstallLanguage(TLanguage language);

// The text in the language installed: QCoreApplication::translate where there
// is an application, else the installed translation itself (or the source).
QString TranslateText(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// The language installed last; Turkish before any.
TLanguage CurrentLanguage();
