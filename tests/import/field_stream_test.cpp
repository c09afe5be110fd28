#include "import/field_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "import/text_encoding.h"
#include "support_chunk_source.h"

namespace kes {
namespace {

std::vector<std::string> FieldsOf(FieldStream& in) {
  std::vector<std::string> fields;
  while (const std::optional<std::string_view> field = in.Next()) fields.emplace_back(*field);
  return fields;
}

std::vector<std::string> Fields(std::string_view text) {
  FieldStream in(text);
  return FieldsOf(in);
}

// `expected` is the size the stream is told to expect: a file may have grown
// since it was measured.
std::vector<std::string> FieldsInChunks(std::string_view text, std::size_t chunk, std::size_t expected) {
  ChunkSource source(text, chunk);
  FieldStream in(source, expected);
  return FieldsOf(in);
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
  for (const Case& c : cases) {
    EXPECT_EQ(Fields(c.text), c.fields) << c.name;
    for (const std::size_t chunk : ChunkSizes)
      EXPECT_EQ(FieldsInChunks(c.text, chunk, c.text.size()), c.fields) << c.name << ", in chunks of " << chunk;
  }
}

// A field is held whole until its end is found, so its length is bounded,
// whether the text is in memory or read as it goes; the blanks before it do
// not count.
TEST(FieldStream, NoFieldLongerThanTheLimit) {
  const std::string most(MaxFieldBytes, 'x');
  struct Case {
    const char* name;
    std::string text;
    bool fits;
  };
  const Case cases[] = {
      {"at the limit", most + ",b", true},
      {"one byte more", most + "x,b", false},
      {"one byte more at the end", "a," + most + "x", false},
      {"quoted, at the limit", "\"" + most.substr(2) + "\",b", true},
      {"quoted, one byte more", "\"" + most.substr(1) + "\",b", false},
      {"never closed", "\"" + most, false},
      {"blanks before it", std::string(MaxFieldBytes, ' ') + most + "\nb", true},
      {"blanks after it", most + std::string(MaxFieldBytes, ' ') + "\nb", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto fields = [&](std::size_t chunk) {
      return chunk == 0 ? Fields(c.text) : FieldsInChunks(c.text, chunk, 0);
    };
    for (const std::size_t chunk : {std::size_t{0}, std::size_t{7}, std::size_t{4096}}) {
      if (c.fits) {
        EXPECT_EQ(fields(chunk).size(), 2) << "in chunks of " << chunk;
      } else {
        EXPECT_THROW(fields(chunk), FieldTooLong) << "in chunks of " << chunk;
      }
    }
  }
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
      {"a character cut by what follows is Latin-1", "\xE2\x82x", "\xC3\xA2\xC2\x82x"},
      {"only a byte-order mark", "\xEF\xBB\xBF", ""},
      {"a byte-order mark cut short is Latin-1", "\xEF\xBB", "\xC3\xAF\xC2\xBB"},
  };
  for (const Case& c : cases) {
    std::string storage;
    EXPECT_EQ(DecodeInputText(c.bytes, storage), c.text) << c.name;
    // Read as a stream the mark goes and the encoding is told at the end,
    // however the chunks cut the characters.
    for (const std::size_t chunk : ChunkSizes) {
      ChunkSource file(c.bytes, chunk);
      InputTextSource text(file);
      std::string bytes;
      char buffer[16];
      while (const std::size_t n = text.Read(buffer, sizeof buffer)) bytes.append(buffer, n);
      const std::string_view whole = WithoutByteOrderMark(c.bytes);
      EXPECT_EQ(bytes, whole) << c.name << ", in chunks of " << chunk;
      EXPECT_EQ(text.IsUtf8() ? std::string(whole) : Latin1ToUtf8(whole), c.text)
          << c.name << ", in chunks of " << chunk;
    }
  }
}

// A read may be asked for any number of bytes, however few, whatever the
// file's reads cut: the text passes whole, and a read comes back empty only
// at the end. Random texts of ASCII, characters of two to four bytes, stray
// bytes and byte-order marks, read in requests of 0 to 9 bytes (or, one text
// in four, up to 64 KB) from a file whose reads end anywhere.
TEST(TextEncoding, RequestsOfAnySizePassTheWholeText) {
  std::mt19937 random(20261215);
  const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const std::string pieces[] = {"a", ",", "\n", "\xC3\xBC", "\xC2\xB0", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                "\xEF\xBB\xBF", "\xFC", "\xC3", "\x80", "\xED\xA0\x80"};
  for (int round = 0; round < 3000; ++round) {
    // Mostly valid UTF-8: a mark inside the text and stray bytes only now and then.
    const bool stray = below(4) == 0;
    std::string text = below(3) == 0 ? "\xEF\xBB\xBF" : "";
    for (std::size_t n = below(200); n > 0; --n) text += pieces[below(stray ? 12 : 7)];
    SCOPED_TRACE(::testing::Message() << "round " << round);
    std::vector<std::size_t> cuts;
    for (std::size_t n = below(8); n > 0; --n) cuts.push_back(below(text.size() + 1));
    FillingSource file(text, cuts);
    InputTextSource source(file);
    const std::size_t largest = below(4) == 0 ? 65536 : 10;
    std::string passed;
    std::vector<char> buffer(largest);
    for (;;) {
      const std::size_t size = below(largest);
      const std::size_t n = source.Read(buffer.data(), size);
      ASSERT_LE(n, size);
      if (size > 0 && n == 0) break;
      passed.append(buffer.data(), n);
    }
    const std::string_view whole = WithoutByteOrderMark(text);
    ASSERT_EQ(passed, whole);
    EXPECT_EQ(source.IsUtf8(), IsValidUtf8(whole));
  }
}

}  // namespace
}  // namespace kes
