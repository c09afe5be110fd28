#pragma once
// How this program reads, writes and rounds numbers. Nothing here depends on
// the user's locale: "." is always the decimal sign.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kes {

// The lenient reading: blanks (spaces and tabs) are skipped anywhere in the
// text, then the leading number is taken (optional sign, digits with "." as
// the decimal sign, optional exponent); 0 when the text does not begin with a
// number. Empty when the number lies beyond the range of a double.
std::optional<double> LeadingNumber(std::string_view text);

// The strict reading: blanks before and after aside, the whole text must
// spell a number; empty otherwise (and beyond the range of a double).
std::optional<double> StrictNumber(std::string_view text);

// The standard text of a number: 15 significant digits for a double, 7 for a
// float, no trailing zeros, no "+", "0" before the decimal sign below 1,
// exponent form ("1E+15", "1E-05") for very large and very small values,
// and -0 written "0".
std::string NumberText(double x);
std::string NumberText(float x);

// True exactly when the field equals NumberText(LeadingNumber(field)).
bool IsCanonicalNumber(std::string_view field);

// Rounding to an integer, halfway cases to the even neighbour.
double RoundHalfEven(double x);

// Rounding the exact binary value to `decimals` places, correctly rounded
// with halfway cases to even (0.125 to two places is 0.12).
double RoundToDecimals(double x, int decimals);

// Narrowing with a range check first: empty when x is not finite or lies
// beyond the range of the target type.
std::optional<float> ToFloat(double x);
std::optional<std::int16_t> ToInt16(double x);  // x rounded half to even first

}  // namespace kes
