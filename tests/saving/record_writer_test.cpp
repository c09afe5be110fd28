/*
 * Checks that RecordLine writes a Record as one line ending in CRLF. Every text is quoted with
 * inner quotes doubled, even one that looks numeric. Doubles are written with 15 significant
 * digits and floats with 7, and -0 is written as 0.
 */
#include "saving/record_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace kes {
namespace {

struct LineCase {
  const char* name;
  Record record;
  std::string bytes;
};

TEST(RecordLine, QuotesTextsAndWritesNumbersInStandardForm) {
  const LineCase cases[] = {
      {"comma and quote", {std::string("a,b"), std::string("say \"hi\"")},
       "\"a,b\",\"say \"\"hi\"\"\"\r\n"},
      {"numeric name stays a text", {std::string("123"), 123.0}, "\"123\",123\r\n"},
      {"utf-8 passes through", {std::string("Z\xC3\xBCrich")}, "\"Z\xC3\xBCrich\"\r\n"},
      {"double 15 digits", {1.0 / 3.0, -2.0 / 3.0, 0.1}, "0.333333333333333,-0.666666666666667,0.1\r\n"},
      {"float 7 digits", {10.1f, 1.0f / 3.0f}, "10.1,0.3333333\r\n"},
      {"zero, minus zero, missing", {0.0, -0.0, -9999.0}, "0,0,-9999\r\n"},
      {"exponent form", {1e20, 1e-7}, "1E+20,1E-07\r\n"},
      {"empty text", {std::string()}, "\"\"\r\n"},
      {"empty record", {}, "\r\n"},
  };
  // The case name is streamed into any failure, so the failing row can be told apart.
  for (const LineCase& c : cases) EXPECT_EQ(RecordLine(c.record), c.bytes) << c.name;
}

}  // namespace
}  // namespace kes
