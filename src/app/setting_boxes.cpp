/*
 * Turns the radius and extent boxes' text into numbers, with NaN wherever a reading fails.
 */
#include "app/setting_boxes.h"

#include <limits>
#include <optional>

#include "model/numbers.h"

namespace kes {

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// A missing value, or one that ToFloat refuses, becomes a float NaN.
float AsFloat(std::optional<double> x) {
  return x ? ToFloat(*x).value_or(std::numeric_limits<float>::quiet_NaN())
           : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

SearchRadius ReadSearchRadius(std::string_view text) {
  SearchRadius r;
  r.Lenient = LeadingNumber(text).value_or(NotANumber);
  // A text that StrictNumber refuses takes the lenient value, NaN included.
  r.Strict = StrictNumber(text).value_or(r.Lenient);
  return r;
}

MapScale ReadExtentScale(std::string_view south, std::string_view north, std::string_view west,
                         std::string_view east) {
  const std::optional<double> s = LeadingNumber(south);
  const std::optional<double> n = LeadingNumber(north);
  const std::optional<double> w = LeadingNumber(west);
  const std::optional<double> e = LeadingNumber(east);
  // A side is known only when both its edges are: west 10 and east 25 give a width of 15.
  const auto difference = [](std::optional<double> a, std::optional<double> b) {
    return a && b ? std::optional<double>(*a - *b) : std::nullopt;
  };
  return MapScale{AsFloat(w), AsFloat(n), AsFloat(difference(e, w)), AsFloat(difference(s, n))};
}

}  // namespace kes
