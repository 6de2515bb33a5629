#include "cli/VerbArgs.h"

#include <cmath>

#include "cli/Verb.h"
#include "model/RealFormat.h"

double ParseFiniteReal(const std::string& text, const std::string& option) {
  double value = 0.0;
  if (!ParseReal(text, value) || !std::isfinite(value)) throw TUsageError(option + ": '" + text + "' is not a number");
  return value;
}
