#include "text/MessageText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include <QLocale>

#include "text/Language.h"
#include "text/MessageCatalogue.h"

namespace {

QLocale NumberLocale() {
  return CurrentLanguage() == TLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : QLocale(QLocale::Turkish, QLocale::Turkey);
}

QString SystemErrorText(int number) {
  for (const TSystemErrorEntry& entry : SystemErrorCatalogue())
    if (entry.Number == number)
      return TranslateText(SystemErrorContext, entry.Text.Source, entry.Text.Disambiguation);
  return QString::fromLocal8Bit(std::strerror(number));
}

QString ArgText(const TMessageArg& arg) {
  if (const auto* number = std::get_if<int64_t>(&arg)) return QString::number(*number);
  if (const auto* text = std::get_if<std::string>(&arg)) return QString::fromStdString(*text);
  if (const auto* count = std::get_if<TCount>(&arg)) return CountText(count->Value);
  if (const auto* error = std::get_if<TSystemError>(&arg)) return SystemErrorText(error->Number);
  if (const auto* nested = std::get_if<std::shared_ptr<const TMessage>>(&arg)) return MessageText(**nested);
  return QString();
}

// The number that chooses between singular and plural.
int NumerusOf(const TMessageArg& arg) {
  double value = 0;
  if (const auto* number = std::get_if<int64_t>(&arg)) value = static_cast<double>(*number);
  if (const auto* count = std::get_if<TCount>(&arg)) value = count->Value;
  return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

// Puts the arguments in place of %1 .. %9 in one pass, so that a "%" inside
// an argument stays as it is. A placeholder without an argument stays; an
// argument that the text does not use is left out (QString::arg would warn:
// the languages do not use the same arguments).
QString Substitute(const QString& text, const QStringList& args) {
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
        text[i + 1] <= QLatin1Char('9')) {
      const qsizetype index = text[i + 1].unicode() - '1';
      if (index < args.size()) {
        result += args[index];
        ++i;
        continue;
      }
    }
    result += c;
  }
  return result;
}

}  // namespace

// From 10^15 on a count is an estimate of a body far too large to build.
QString CountText(double value) {
  const QLocale locale = NumberLocale();
  if (value < 1e15) return locale.toString(static_cast<qlonglong>(std::llround(value)));
  // QLocale writes the exponent with a capital E; the decimal separator is the language's.
  QString mantissa = QString::number(value, 'e', 2);
  mantissa.replace(QLatin1Char('.'), locale.decimalPoint());
  static const char* const approximately[] = QT_TRANSLATE_NOOP3("Message", "yaklaşık %1", "Approximately");
  return TranslateText("Message", approximately[0], approximately[1]).arg(mantissa);
}

QString MessageText(const TMessage& message) {
  const auto catalogue = MessageCatalogue();
  const auto index = static_cast<std::size_t>(message.Id);
  if (index >= catalogue.size()) return QString::fromStdString(DebugText(message));
  const TCatalogueEntry& entry = catalogue[index];
  int n = -1;
  if (entry.Numerus >= 0 && static_cast<std::size_t>(entry.Numerus) < message.Args.size())
    n = NumerusOf(message.Args[static_cast<std::size_t>(entry.Numerus)]);
  const QString text = TranslateText(MessageContext, entry.Text.Source, entry.Text.Disambiguation, n);
  QStringList args;
  for (const TMessageArg& arg : message.Args) args << ArgText(arg);
  return Substitute(text, args);
}
