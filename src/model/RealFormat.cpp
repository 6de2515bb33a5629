#include "model/RealFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

constexpr int SignificantDigits = 15;

// Enough for the exact decimal expansion of every double (at most 767
// significant digits) in scientific form.
constexpr int ExactPrecision = 780;

// Fills digits[0 .. 14] with the first 15 significant digits of |value| (which
// is finite and not zero), rounded half up from the exact binary value, and
// returns the decimal exponent of the first digit.
int RoundedDigits(double value, char* digits) {
  // Twenty-five correctly rounded digits decide the rounding unless the ten
  // past the fifteenth sit right at the half, where the rounding of the
  // twenty-five may hide which side the exact value lies on. Only then is the
  // exact expansion needed.
  char buffer[ExactPrecision + 16];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 24);
  const char* mantissa = buffer;
  // buffer is "d.ddd...e+XX".
  auto tailIs = [&](const char* pattern) { return std::memcmp(mantissa + 2 + 14, pattern, 10) == 0; };
  if (tailIs("5000000000") || tailIs("4999999999")) {
    auto exact = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, ExactPrecision);
    end = exact.ptr;
    ec = exact.ec;
  }
  (void)ec;  // The buffer is large enough for every double.
  const char* e = static_cast<const char*>(std::memchr(buffer, 'e', static_cast<std::size_t>(end - buffer)));
  int exponent = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);

  digits[0] = buffer[0];
  std::memcpy(digits + 1, buffer + 2, SignificantDigits - 1);
  if (buffer[2 + SignificantDigits - 1] >= '5') {
    int i = SignificantDigits - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      // 9.99...95 and above: the carry runs into a new leading digit.
      digits[0] = '1';
      ++exponent;
    }
  }
  return exponent;
}

// The largest double rounded up to the 15 significant digits of the real
// field: 1.79769313486232E+0308.
constexpr std::string_view LargestWrittenDigits = "179769313486232";
constexpr long LargestWrittenExponent = 308;

// Whether the decimal number in [begin, end) (digits with an optional ".",
// then perhaps an exponent part, which is ignored here), whose first
// significant digit stands at the given decimal exponent, is at most
// 1.79769313486232E+0308.
bool AtMostLargestWritten(const char* begin, const char* end, long exponent) {
  if (exponent != LargestWrittenExponent) return exponent < LargestWrittenExponent;
  // Compare the significant digits, trailing zeros aside, as a fraction.
  std::string digits;
  for (const char* p = begin; p != end && (*p == '.' || (*p >= '0' && *p <= '9')); ++p)
    if (*p != '.' && (!digits.empty() || *p != '0')) digits.push_back(*p);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits <= LargestWrittenDigits;
}

}  // namespace

void FormatReal(double value, char* out) {
  if (!std::isfinite(value)) {
    const char* text = std::isnan(value) ? "Nan" : value > 0 ? "+Inf" : "-Inf";
    const std::size_t length = std::strlen(text);
    std::memset(out, ' ', RealFieldWidth - length);
    std::memcpy(out + RealFieldWidth - length, text, length);
    return;
  }
  char digits[SignificantDigits];
  int exponent = 0;
  if (value == 0.0) {
    std::memset(digits, '0', SignificantDigits);
  } else {
    exponent = RoundedDigits(std::fabs(value), digits);
  }
  out[0] = std::signbit(value) ? '-' : ' ';
  out[1] = digits[0];
  out[2] = '.';
  std::memcpy(out + 3, digits + 1, SignificantDigits - 1);
  out[17] = 'E';
  out[18] = exponent < 0 ? '-' : '+';
  int magnitude = exponent < 0 ? -exponent : exponent;
  for (int i = 22; i >= 19; --i) {
    out[i] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
}

std::string FormatReal(double value) {
  std::string text(RealFieldWidth, ' ');
  FormatReal(value, text.data());
  return text;
}

bool ParseInteger(std::string_view text, int32_t& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  bool negative = false;
  if (begin != end && (*begin == '+' || *begin == '-')) {
    negative = *begin == '-';
    ++begin;
  }
  if (begin == end) return false;
  for (const char* p = begin; p != end; ++p)
    if (*p < '0' || *p > '9') return false;
  int64_t magnitude = 0;
  for (const char* p = begin; p != end; ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > int64_t{1} << 31) return false;
  }
  const int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX || result < INT32_MIN) return false;
  value = static_cast<int32_t>(result);
  return true;
}

bool ParseReal(std::string_view text, double& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* p = begin;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  const char* number = p;  // std::from_chars takes no "+".

  // The mantissa; remember where its first non-zero digit lies, to tell an
  // underflow from an overflow below.
  int integerDigits = 0, fractionDigits = 0;
  int leading = 0;  // Decimal exponent of the first non-zero digit, before the exponent part.
  bool sawNonZero = false;
  while (p != end && *p >= '0' && *p <= '9') {
    if (!sawNonZero && *p != '0') sawNonZero = true;
    if (sawNonZero) ++leading;
    ++integerDigits;
    ++p;
  }
  leading -= 1;
  if (p != end && *p == '.') {
    ++p;
    while (p != end && *p >= '0' && *p <= '9') {
      ++fractionDigits;
      if (!sawNonZero) {
        if (*p != '0') sawNonZero = true;
        leading = -fractionDigits;
      }
      ++p;
    }
  }
  if (integerDigits + fractionDigits == 0) return false;
  long exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) {
      negativeExponent = *p == '-';
      ++p;
    }
    if (p == end) return false;
    for (; p != end; ++p) {
      if (*p < '0' || *p > '9') return false;
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (p != end) return false;

  double result = 0.0;
  const auto [ptr, ec] = std::from_chars(number, end, result, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Only a non-zero mantissa can be out of range; its size decides the side.
    if (leading + exponent >= 0) {
      // The writer rounds the largest doubles up to 1.79769313486232E+0308,
      // just above the largest double; such a value is taken as the largest
      // double, so that every saved body reads back.
      if (!AtMostLargestWritten(number, end, leading + exponent)) return false;
      result = std::numeric_limits<double>::max();
    } else {
      result = 0.0;
    }
  } else if (ec != std::errc() || ptr != end) {
    return false;
  }
  value = negative ? -result : result;
  return true;
}
