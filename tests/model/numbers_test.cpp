#include "model/numbers.h"

#include <gtest/gtest.h>

namespace kes {
namespace {

struct TextCase {
  const char* text;
  bool canonical;
};

TEST(Numbers, CanonicalFields) {
  const TextCase cases[] = {
      {"10", true},    {"10.5", true}, {"0.5", true},  {"-0.25", true}, {"10.50", false},
      {"+10", false},  {"010", false}, {".5", false},  {"1E3", false},  {"", false},
      {"abc", false},  {"-0", false},  {"0", true},    {"1E+15", true}, {"1E-05", true},
      {"0x10", false}, {"inf", false}, {"nan", false}, {" 10", false},  {"12.5", true},
  };
  for (const TextCase& c : cases) EXPECT_EQ(IsCanonicalNumber(c.text), c.canonical) << c.text;
}

TEST(Numbers, LeadingNumberIsLenient) {
  EXPECT_EQ(*LeadingNumber("  -3abc"), -3.0);
  EXPECT_EQ(*LeadingNumber("1 000"), 1000.0);
  EXPECT_EQ(*LeadingNumber(".5"), 0.5);
  EXPECT_EQ(*LeadingNumber("0x10"), 0.0);
  EXPECT_EQ(*LeadingNumber("inf"), 0.0);
  EXPECT_EQ(*LeadingNumber("abc"), 0.0);
  EXPECT_EQ(*LeadingNumber("2e"), 2.0);
  EXPECT_EQ(*LeadingNumber("1e-400"), 0.0);
  EXPECT_FALSE(LeadingNumber("1e400").has_value());
  EXPECT_FALSE(LeadingNumber("-1e400").has_value());
}

TEST(Numbers, StrictNumberWantsTheWholeText) {
  EXPECT_EQ(*StrictNumber("  12.5\t"), 12.5);
  EXPECT_EQ(*StrictNumber("+12.5"), 12.5);
  EXPECT_FALSE(StrictNumber("12.5x").has_value());
  EXPECT_FALSE(StrictNumber("1 000").has_value());
  EXPECT_FALSE(StrictNumber("").has_value());
  EXPECT_FALSE(StrictNumber("n/a").has_value());
  EXPECT_FALSE(StrictNumber("1e400").has_value());
}

TEST(Numbers, NumberText) {
  EXPECT_EQ(NumberText(12.5), "12.5");
  EXPECT_EQ(NumberText(10.0), "10");
  EXPECT_EQ(NumberText(-0.25), "-0.25");
  EXPECT_EQ(NumberText(-0.0), "0");
  EXPECT_EQ(NumberText(1e15), "1E+15");
  EXPECT_EQ(NumberText(1e-5), "1E-05");
  EXPECT_EQ(NumberText(10.1f), "10.1");
  EXPECT_EQ(NumberText(29.0 / 3.0), "9.66666666666667");
  EXPECT_EQ(NumberText(-9999.0), "-9999");
}

TEST(Numbers, RoundingGoesToEven) {
  EXPECT_EQ(RoundHalfEven(0.5), 0.0);
  EXPECT_EQ(RoundHalfEven(1.5), 2.0);
  EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
  EXPECT_EQ(RoundToDecimals(0.125, 2), 0.12);
  EXPECT_EQ(RoundToDecimals(0.912349, 4), 0.9123);
  EXPECT_EQ(RoundToDecimals(0.91236, 4), 0.9124);
  EXPECT_EQ(*ToInt16(-2.5), -2);
  EXPECT_EQ(*ToInt16(32767.4), 32767);
  EXPECT_FALSE(ToInt16(32767.5).has_value());
  EXPECT_FALSE(ToFloat(1e39).has_value());
  EXPECT_EQ(*ToFloat(10.1), 10.1f);
}

}  // namespace
}  // namespace kes
