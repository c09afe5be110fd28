#include "import/field_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/text_encoding.h"

namespace kes {
namespace {

std::vector<std::string> Fields(std::string_view text) {
  FieldStream in(text);
  std::vector<std::string> fields;
  while (const std::optional<std::string_view> field = in.Next()) fields.emplace_back(*field);
  return fields;
}

TEST(FieldStream, Fields) {
  using F = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string text;
    F fields;
  };
  const Case cases[] = {
      {"commas and line ends alike", "a,b\nc\r\nd\re", F{"a", "b", "c", "d", "e"}},
      {"blanks around fields dropped", " a ,\tb\t, c d ", F{"a", "b", "c d"}},
      {"empty fields between commas", "a,,b,\nc", F{"a", "", "b", "", "c"}},
      {"empty and blank lines skipped", "\n\r\n  \na\n\n\t\nb\n\n", F{"a", "b"}},
      {"a comma at the very end", "a,b,", F{"a", "b", ""}},
      {"a comma then a line end", "a,\n\nb", F{"a", "", "b"}},
      {"quoted: commas, line ends, doubled quotes", "\"a,b\",\"c\nd\",\"e\"\"f\"", F{"a,b", "c\nd", "e\"f"}},
      {"quoted: blanks inside kept", "\" a \" , b", F{" a ", "b"}},
      {"quoted: empty", "\"\",x", F{"", "x"}},
      {"text after the closing quote appended", "\"ab\"cd ,e", F{"abcd", "e"}},
      {"doubled quotes and text after", "\"a\"\"b\" c,d", F{"a\"bc", "d"}},
      {"an unclosed quote runs to the end", "a,\"b,c\nd", F{"a", "b,c\nd"}},
      {"a quote inside an unquoted field is kept", "ab\"c,d", F{"ab\"c", "d"}},
      {"nothing", "", F{}},
      {"only blanks and line ends", " \r\n\t\n", F{}},
  };
  for (const Case& c : cases) EXPECT_EQ(Fields(c.text), c.fields) << c.name;
}

TEST(FieldStream, AtEndSeesOnlyTrailingBlanksAndLineEnds) {
  FieldStream in("a\r\n \n");
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(in.Next(), "a");
  EXPECT_TRUE(in.AtEnd());
  FieldStream pending("a,");
  pending.Next();
  EXPECT_FALSE(pending.AtEnd());  // a comma promises one more field
  EXPECT_EQ(pending.Next(), "");
  EXPECT_TRUE(pending.AtEnd());
}

TEST(TextEncoding, Utf8OrLatin1) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"ASCII", "abc", "abc"},
      {"byte-order mark dropped", "\xEF\xBB\xBFx", "x"},
      {"UTF-8 kept", "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x98\x80", "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"Latin-1 converted", "Z\xFCrich \xB0", "Z\xC3\xBCrich \xC2\xB0"},
      {"overlong UTF-8 is Latin-1", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"a surrogate is Latin-1", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"cut UTF-8 at the end is Latin-1", "ab\xC3", "ab\xC3\x83"},
  };
  for (const Case& c : cases) {
    std::string storage;
    EXPECT_EQ(DecodeInputText(c.bytes, storage), c.text) << c.name;
  }
}

}  // namespace
}  // namespace kes
