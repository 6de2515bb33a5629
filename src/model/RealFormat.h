#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number forms of the body file.

// Width of a real field in a body file.
inline constexpr int RealFieldWidth = 23;

// Writes value into out[0 .. 22] as the body file's real field: a space or "-"
// (the sign bit, so -0.0 gives "-"), the first significant digit, ".", 14 more
// digits, "E", the exponent's sign and four exponent digits. The mantissa is
// the exact binary value rounded half up to 15 significant digits; a carry into
// a new leading digit raises the exponent. Non-finite values are written as
// "Nan", "+Inf" or "-Inf", right-aligned with spaces. Does not write a
// terminating zero.
void FormatReal(double value, char* out);

// The same field as a string of 23 characters.
std::string FormatReal(double value);

// Reads a decimal integer: an optional sign and one or more digits, nothing
// else. False when the text has another shape or the value does not fit in 32
// bits.
bool ParseInteger(std::string_view text, int32_t& value);

// Reads a decimal real: an optional sign, a mantissa of digits with an optional
// "." and fraction ("1.", ".5" and "1.5" are accepted; a mantissa needs at least
// one digit), then an optional exponent "E" or "e" with an optional sign and one
// or more digits. The separator is always ".", whatever the locale. Values too
// small for a double read as zero of the same sign. A value above the largest
// double but not above 1.79769313486232E+0308 (what the real field makes of the
// largest doubles) reads as the largest double of the same sign. False for any
// other shape (including "inf" and "nan") and for a larger value.
bool ParseReal(std::string_view text, double& value);
