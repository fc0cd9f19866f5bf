// UTF-8 and UTF-16 conversions: characters of every length, and damaged input read as U+FFFD.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/unicode.h"

namespace {

TEST(UnicodeTest, TextsConvertBothWays) {
  struct Case {
    const char* utf8;
    std::u16string utf16;
  };
  // The texts hold characters of one to four bytes. Those past U+FFFF take two UTF-16 units, up to
  // the last code point, U+10FFFF.
  const Case cases[] = {
      {"", u""},
      {"plum", u"plum"},
      {"caf\xC3\xA9", u"caf\u00e9"},
      {"\xE5\xAD\x97", u"\u5b57"},
      {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(engine::utf16ToUtf8(c.utf16), c.utf8);
  }
}

TEST(UnicodeTest, DamagedInputBecomesReplacementCharacters) {
  struct Case {
    const char* utf8;
    std::u16string utf16;
  };
  // Each byte that fits no valid character gives its own U+FFFD, so the three bytes of an encoded
  // surrogate give three.
  const Case cases[] = {
      {"a\x80z", u"a\uFFFDz"},                            // a continuation byte alone
      {"\xE5\xAD", u"\uFFFD\uFFFD"},                      // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xFF", u"\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16);
  }
  EXPECT_EQ(engine::utf16ToUtf8(u"a\xD800z\xDC00"), "a\xEF\xBF\xBDz\xEF\xBF\xBD");
}

}  // namespace
