#pragma once

#include <string>

// Small parsers shared by the verbs that take numbers on the command line.

// A finite real in the body file's form ("." as the separator, whatever the
// locale). Throws TUsageError naming the option.
double ParseFiniteReal(const std::string& text, const std::string& option);
