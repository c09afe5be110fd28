/*
 * Runs both parameter-name classifiers over a table of names and checks each name's expected
 * answer: temperature, precipitation, both or neither.
 */
#include "model/parameter_kinds.h"

#include <gtest/gtest.h>

namespace kes {
namespace {

TEST(ParameterKinds, NameClasses) {
  struct Case {
    const char* name;
    bool temperature;
    bool precipitation;
  };
  // Per the rows, a leading capital T or P, an M before it, or the letter in parentheses in either
  // case marks a name. A lowercase lead, an unclosed parenthesis, a bare M and the empty string
  // mark nothing.
  const Case cases[] = {
      {"Tmax", true, false},  {"T", true, false},     {"MT2", true, false},
      {"(t)min", true, false}, {"Sun(T)", true, false}, {"(T)", true, false},
      {"P", false, true},     {"Prec", false, true},  {"MP5", false, true},
      {"(p)sum", false, true}, {"Rain(P)", false, true}, {"Pressure", false, true},
      {"tmax", false, false}, {"pr", false, false},   {"Rain", false, false},
      {"(T", false, false},   {"", false, false},     {"M", false, false},
      {"T(P)", true, true},   {"P(T)", true, true},   {"x(t)", true, false},
  };
  for (const Case& c : cases) {
    // The name is streamed after each expectation so a failing row shows which name it was.
    EXPECT_EQ(IsTemperatureParameter(c.name), c.temperature) << c.name;
    EXPECT_EQ(IsPrecipitationParameter(c.name), c.precipitation) << c.name;
  }
}

}  // namespace
}  // namespace kes
