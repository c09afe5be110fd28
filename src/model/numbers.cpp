#include "model/numbers.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace kes {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod in the "C" locale, whatever the user's locale is.
locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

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

// Converts a text that NumberPrefix accepted whole.
std::optional<double> Convert(const std::string& number) {
  errno = 0;
  char* end = nullptr;
  const double value = strtod_l(number.c_str(), &end, CLocale());
  if (std::isinf(value) || std::isnan(value)) return std::nullopt;
  return value;  // an underflow reads as the nearest tiny value or 0
}

std::string Format(double x, int digits) {
  if (x == 0.0) return "0";  // also -0
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, x);
  return buf;
}

}  // namespace

std::optional<double> LeadingNumber(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (!IsBlank(c)) compact.push_back(c);
  const std::size_t n = NumberPrefix(compact);
  if (n == 0) return 0.0;
  compact.resize(n);
  return Convert(compact);
}

std::optional<double> StrictNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const std::size_t n = NumberPrefix(text);
  if (n == 0 || n != text.size()) return std::nullopt;
  return Convert(std::string(text));
}

std::string NumberText(double x) { return Format(x, 15); }
std::string NumberText(float x) { return Format(static_cast<double>(x), 7); }

bool IsCanonicalNumber(std::string_view field) {
  const std::optional<double> value = LeadingNumber(field);
  return value && NumberText(*value) == field;
}

double RoundHalfEven(double x) { return std::nearbyint(x); }

double RoundToDecimals(double x, int decimals) {
  if (!std::isfinite(x)) return x;
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return strtod_l(buf, nullptr, CLocale());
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
