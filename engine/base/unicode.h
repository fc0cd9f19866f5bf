// Conversions between UTF-8 and UTF-16, for the Java bridge and for JSON's \u escapes.
//
// Invalid input never fails: a malformed UTF-8 sequence or an unpaired surrogate becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
// Code points one by one, for laying out text.
std::u32string utf8ToUtf32(std::string_view text);
// Appends one code point (up to U+10FFFF, not a surrogate) encoded in UTF-8.
void appendUtf8(std::string& text, char32_t codePoint);

}  // namespace engine
