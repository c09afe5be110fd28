#include "model/numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale.h>
#include <vector>

namespace kes {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number that a text begins with: its length (0 when the text does not
// begin with one) and, when its digits fit the exact fast path, its value.
struct NumberScan {
  std::size_t length = 0;
  bool exact = false;  // `value` holds the correctly rounded value
  double value = 0.0;
};

constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Sign, digits with an optional ".", optional exponent. A mantissa of at
// most 2^53 scaled by at most 10^22 is exact in one multiplication or
// division, so the result is correctly rounded (as from_chars gives it).
[[gnu::always_inline]] inline NumberScan ScanNumber(std::string_view s) {
  NumberScan scan;
  const char* p = s.data();
  const char* const end = p + s.size();
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Up to 19 digits cannot overflow the 64-bit mantissa; more fall back.
  std::uint64_t mantissa = 0;
  const char* const intStart = p;
  while (p != end && IsDigit(*p)) mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
  std::size_t digits = static_cast<std::size_t>(p - intStart);
  int exponent = 0;
  if (p != end && *p == '.') {
    const char* const fracStart = ++p;
    while (p != end && IsDigit(*p)) mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
    digits += static_cast<std::size_t>(p - fracStart);
    exponent = -static_cast<int>(std::min<std::size_t>(p - fracStart, 100000));
  }
  if (digits == 0) return scan;
  if (p != end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    bool expNegative = false;
    if (q != end && (*q == '+' || *q == '-')) expNegative = *q++ == '-';
    const char* const expStart = q;
    int expValue = 0;
    while (q != end && IsDigit(*q)) {
      if (expValue < 100000) expValue = expValue * 10 + (*q - '0');
      ++q;
    }
    if (q != expStart) {
      p = q;
      exponent += expNegative ? -expValue : expValue;
    }
  }
  scan.length = static_cast<std::size_t>(p - s.data());
  if (digits <= 19 && mantissa <= (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
    double value = static_cast<double>(mantissa);
    value = exponent < 0 ? value / ExactPowersOfTen[-exponent] : value * ExactPowersOfTen[exponent];
    scan.exact = true;
    scan.value = negative ? -value : value;
  }
  return scan;
}

// Tells an overflow from an underflow, which from_chars reports alike: an
// underflow reads as 0, an overflow is no number.
std::optional<double> OutOfRange(std::string_view number) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (cLocale == static_cast<locale_t>(nullptr)) return std::nullopt;
  const std::string copy(number);
  const double value = strtod_l(copy.c_str(), nullptr, cLocale);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Converts a text that ScanNumber accepted whole. from_chars is
// locale-independent and correctly rounded; it only refuses a leading "+".
std::optional<double> Convert(std::string_view number) {
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) return OutOfRange(number);
  if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string Format(double x, int digits) {
  if (x == 0.0) return "0";  // also -0
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
  std::string text(buf, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace

namespace {

// The lenient reading of a text with blanks in it: they are skipped anywhere.
[[gnu::noinline]] std::optional<double> LeadingNumberWithBlanks(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (!IsBlank(c)) compact.push_back(c);
  const NumberScan scan = ScanNumber(compact);
  if (scan.length == 0) return 0.0;
  if (scan.exact) return scan.value;
  return Convert(std::string_view(compact).substr(0, scan.length));
}

}  // namespace

std::optional<double> LeadingNumber(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  // A number that is the whole text has no blank to skip: the common case.
  if (scan.length != text.size() && std::find_if(text.begin(), text.end(), IsBlank) != text.end())
    return LeadingNumberWithBlanks(text);
  if (scan.length == 0) return 0.0;
  if (scan.exact) return scan.value;
  return Convert(text.substr(0, scan.length));
}

std::optional<double> StrictNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const NumberScan scan = ScanNumber(text);
  if (scan.length == 0 || scan.length != text.size()) return std::nullopt;
  if (scan.exact) return scan.value;
  return Convert(text);
}

std::string NumberText(double x) { return Format(x, 15); }
std::string NumberText(float x) { return Format(static_cast<double>(x), 7); }

bool IsCanonicalNumber(std::string_view field) {
  // A canonical text is short and begins with a digit or "-"; most header
  // texts are refused here without a conversion.
  if (field.empty() || field.size() > 32 || !(IsDigit(field.front()) || field.front() == '-'))
    return false;
  const std::optional<double> value = LeadingNumber(field);
  return value && NumberText(*value) == field;
}

double RoundHalfEven(double x) { return std::nearbyint(x); }

double RoundToDecimals(double x, int decimals) {
  if (!std::isfinite(x) || decimals > 1100) return x;  // a double has at most 1074 decimals
  if (decimals < 0) decimals = 0;
  // The fixed-point text of a double is its exact value correctly rounded,
  // halfway cases to even, whatever the locale.
  std::vector<char> buf(static_cast<std::size_t>(decimals) + 330);
  const auto result =
      std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return x;
  double rounded = x;
  std::from_chars(buf.data(), result.ptr, rounded);
  return rounded;
}

std::optional<float> ToFloat(double x) {
  if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(FLT_MAX)) return std::nullopt;
  return static_cast<float>(x);
}

std::optional<std::int16_t> ToInt16(double x) {
  const double r = RoundHalfEven(x);
  if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

}  // namespace kes
