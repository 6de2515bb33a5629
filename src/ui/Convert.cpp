#include "ui/Convert.h"

#include <cmath>

#include <QLocale>

#include "model/Errors.h"

namespace {

// The conversion errors of typed text, English in Turkish too, as designed.
TMessage NotAnInteger(const std::string& text) { return {TMessageId::NotAnInteger, {text}}; }
TMessage NotAFloat(const std::string& text) { return {TMessageId::NotAFloat, {text}}; }

QLocale UserLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

int StrToInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok) throw TError(NotAnInteger(text.toStdString()));
  return value;
}

int StrToAxis(const QString& text) {
  return StrToInt(text.mid(1, 1));
}

double StrToFloat(const QString& text) {
  bool ok = false;
  const double value = UserLocale().toDouble(text.trimmed(), &ok);
  // The locale also reads "inf" and "nan"; no command can work with those.
  if (!ok || !std::isfinite(value)) throw TError(NotAFloat(text.toStdString()));
  return value;
}

QString FloatToStr(double value) {
  return UserLocale().toString(value, 'g', 15);
}
