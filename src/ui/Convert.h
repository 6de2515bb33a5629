#pragma once

#include <QString>

// The text-to-number conversions of the user interface. They follow the
// user's locale for the decimal separator, accept surrounding blanks and no
// digit grouping, and throw TError with the message the error box shows.

// A decimal integer with an optional sign. Throws TError (NotAnInteger:
// "'<text>' is not a valid integer value").
int StrToInt(const QString& text);

// The axis of an axis field or of a typed axis ("b3"): its second character
// as a decimal integer. Throws what StrToInt throws when there is none or it
// is no digit.
int StrToAxis(const QString& text);

// A real number with an optional sign and exponent, in the user's locale;
// always finite. Throws TError (NotAFloat: "'<text>' is not a valid floating
// point value"), also for "inf", "nan" and a number too large for a double
// ("1e400").
double StrToFloat(const QString& text);

// The shortest general text of a real with up to 15 significant digits, in the
// user's locale and without digit grouping ("12", "12.5", "1e-05").
QString FloatToStr(double value);
