/*
 * Tests how numbers are read from text and written back: which texts count as canonical, the
 * lenient and strict readers, the text written for doubles and floats, round-half-even rounding,
 * and checked narrowing to int16 and float. A random test compares both readers bit for bit with
 * std::from_chars.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <cmath>

namespace kes {
namespace {

// Canonical texts follow NumberText's form: no plus sign, no leading or trailing fractional zero,
// no lower-case e, an exponent as E with its sign and two digits, and no "-0".
TEST(Numbers, CanonicalFields) {
  struct Case {
    const char* text;
    bool canonical;
  };
  const Case cases[] = {
      {"10", true},    {"10.5", true}, {"0.5", true},  {"-0.25", true}, {"10.50", false},
      {"+10", false},  {"010", false}, {".5", false},  {"1E3", false},  {"", false},
      {"abc", false},  {"-0", false},  {"0", true},    {"1E+15", true}, {"1E-05", true},
      {"0x10", false}, {"inf", false}, {"nan", false}, {" 10", false},  {"10 ", false},
      {"12.5", true},  {"1e+15", false}, {"1E+015", false}, {"-9999", true},
      {"0.1", true},   {"0.30000000000000004", false}, {"1e400", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCanonicalNumber(c.text), c.canonical) << c.text;
}

TEST(Numbers, LeadingNumberIsLenient) {
  struct Case {
    const char* text;
    double value;
  };
  // LeadingNumber skips whitespace, even inside the number, stops at the first other character,
  // ignores an incomplete exponent and gives 0 where no number stands; "1e-400" underflows to 0
  // while "1e-320" keeps its subnormal value.
  const Case cases[] = {
      {"  -3abc", -3},   {"1 000", 1000},  {".5", 0.5},     {"-.5", -0.5},   {"0x10", 0},
      {"inf", 0},        {"nan", 0},       {"abc", 0},      {"", 0},         {"2e", 2},
      {"2e+", 2},        {"1e 5", 1e5},    {"- 3", -3},     {"\t12\t", 12},  {"1.2.3", 1.2},
      {"E5", 0},         {"+7", 7},        {"1,5", 1},      {"1e-400", 0},   {"1e-320", 1e-320},
      {"12.50", 12.5},   {"7e1x", 70},     {"-", 0},        {".", 0},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = LeadingNumber(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
  // Beyond the double range: a failure, never inf.
  EXPECT_FALSE(LeadingNumber("1e400").has_value());
  EXPECT_FALSE(LeadingNumber("-1 e400").has_value());
}

// Surrounding whitespace and a leading plus are allowed, but any other extra character, an inner
// space or an overflow fails.
TEST(Numbers, StrictNumberWantsTheWholeText) {
  EXPECT_EQ(*StrictNumber("  12.5\t"), 12.5);
  EXPECT_EQ(*StrictNumber("+12.5"), 12.5);
  EXPECT_EQ(*StrictNumber("-1E-3"), -0.001);
  for (const char* text : {"12.5x", "1 000", "", " ", "n/a", "1e400", "0x10", "inf", "1,5", "-"})
    EXPECT_FALSE(StrictNumber(text).has_value()) << text;
}

TEST(Numbers, NumberText) {
  struct Case {
    double value;
    const char* text;
  };
  // Doubles are written with at most 15 significant digits and floats with 7, in E notation from
  // 1E+15 (floats 1E+07) and for 1E-05; negative zero prints as 0.
  const Case doubles[] = {
      {12.5, "12.5"},        {10, "10"},
      {-0.25, "-0.25"},      {-0.0, "0"},
      {1e15, "1E+15"},       {1e14, "100000000000000"},
      {1e-5, "1E-05"},       {0.0001, "0.0001"},
      {29.0 / 3, "9.66666666666667"}, {-9999, "-9999"},
      {0.1 + 0.2, "0.3"},    {123456789012345.6, "123456789012346"},
      {-1.25e-10, "-1.25E-10"}, {1e100, "1E+100"},
      {DBL_MAX, "1.79769313486232E+308"},
  };
  for (const Case& c : doubles) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
  const std::pair<float, const char*> floats[] = {
      {10.1f, "10.1"}, {1.0f / 3, "0.3333333"}, {16777216.0f, "1.677722E+07"},
      {1e7f, "1E+07"}, {-0.0f, "0"}, {45.6f, "45.6"}, {-180.0f, "-180"},
  };
  for (const auto& [value, text] : floats) EXPECT_EQ(NumberText(value), text) << text;
}

TEST(Numbers, RoundingGoesToEven) {
  struct Case {
    double value;
    int decimals;
    double rounded;
  };
  // 0.125 and 0.375 are exact binary ties and go to the even digit; huge values and surplus
  // decimals come back unchanged.
  const Case cases[] = {
      {0.125, 2, 0.12},     {0.375, 2, 0.38},      {0.912349, 4, 0.9123}, {0.91236, 4, 0.9124},
      {2.5, 0, 2},          {3.5, 0, 4},           {-0.125, 2, -0.12},    {1.005, 2, 1.0},  // 1.005 is below halfway in binary
      {1e300, 2, 1e300},    {123.456, 10, 123.456},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.rounded) << c.value;
  EXPECT_EQ(RoundHalfEven(0.5), 0.0);
  EXPECT_EQ(RoundHalfEven(1.5), 2.0);
  EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
  EXPECT_EQ(*ToInt16(-2.5), -2);
  EXPECT_EQ(*ToInt16(32767.4), 32767);
  // 32767.5 rounds to the even 32768, outside int16, so the conversion fails.
  EXPECT_FALSE(ToInt16(32767.5).has_value());
  EXPECT_FALSE(ToInt16(NAN).has_value());
}

TEST(Numbers, NarrowingToFloatChecksTheRange) {
  EXPECT_EQ(*ToFloat(10.1), 10.1f);
  EXPECT_EQ(*ToFloat(-FLT_MAX), -FLT_MAX);
  EXPECT_FALSE(ToFloat(1e39).has_value());
  EXPECT_FALSE(ToFloat(-1e39).has_value());
  EXPECT_FALSE(ToFloat(INFINITY).has_value());
  EXPECT_FALSE(ToFloat(NAN).has_value());
}

// The readings are correctly rounded: the same double as from_chars gives
// for the same digits, also for texts that take the fast exact path.
TEST(Numbers, ReadingsAreCorrectlyRounded) {
  // The fixed seed gives the same texts on each run: an optional minus, up to 11 integer and 11
  // fraction digits, and in about one text of five an exponent from -30 to 29.
  std::mt19937_64 random(7);
  for (int k = 0; k < 200000; ++k) {
    std::string text = (random() % 4 == 0) ? "-" : "";
    const int intDigits = static_cast<int>(random() % 12);
    const int fracDigits = static_cast<int>(random() % 12);
    for (int d = 0; d < intDigits; ++d) text += static_cast<char>('0' + random() % 10);
    // The zero keeps a text from being only a sign or starting with a point.
    if (intDigits == 0) text += '0';
    if (fracDigits > 0) text += '.';
    for (int d = 0; d < fracDigits; ++d) text += static_cast<char>('0' + random() % 10);
    if (random() % 5 == 0) text.append("E").append(std::to_string(static_cast<int>(random() % 60) - 30));
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const std::optional<double> lenient = LeadingNumber(text);
    const std::optional<double> strict = StrictNumber(text);
    ASSERT_TRUE(lenient && strict) << text;
    // Bit patterns must match exactly, sign of zero included.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*lenient), std::bit_cast<std::uint64_t>(expected)) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*strict), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

}  // namespace
}  // namespace kes
