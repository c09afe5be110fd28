#include "model/numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <vector>

namespace kes {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number that `s` begins with (sign, digits with an optional
// ".", optional exponent); 0 when it does not begin with one.
std::size_t NumberPrefix(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t exp_digits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++exp_digits;
    if (exp_digits > 0) i = j;
  }
  return i;
}

// Tells an overflow from an underflow, which from_chars reports alike: an
// underflow reads as 0, an overflow is no number.
std::optional<double> OutOfRange(std::string_view number) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (c_locale == static_cast<locale_t>(nullptr)) return std::nullopt;
  const std::string copy(number);
  const double value = strtod_l(copy.c_str(), nullptr, c_locale);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Converts a text that NumberPrefix accepted whole. from_chars is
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

std::optional<double> LeadingNumber(std::string_view text) {
  if (std::find_if(text.begin(), text.end(), IsBlank) == text.end()) {
    const std::size_t n = NumberPrefix(text);
    if (n == 0) return 0.0;
    return Convert(text.substr(0, n));
  }
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (!IsBlank(c)) compact.push_back(c);
  const std::size_t n = NumberPrefix(compact);
  if (n == 0) return 0.0;
  return Convert(std::string_view(compact).substr(0, n));
}

std::optional<double> StrictNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const std::size_t n = NumberPrefix(text);
  if (n == 0 || n != text.size()) return std::nullopt;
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
