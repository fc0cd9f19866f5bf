// UTF-8 and UTF-16 conversions.
#include "engine/base/unicode.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The lead bytes of multi-byte sequences: how many continuation bytes follow, and the smallest code point
// that needs that many.
struct Lead {
  unsigned char mask;
  unsigned char value;
  int continuations;
  char32_t smallest;
};
constexpr Lead kLeads[] = {{0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};

bool isSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes the code point at `at`, moving `at` past it; a malformed sequence reads as one replacement
// character and moves on by one byte.
char32_t decodeUtf8(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const Lead* kind = nullptr;
  for (const Lead& candidate : kLeads)
    if ((lead & candidate.mask) == candidate.value) kind = &candidate;
  if (!kind) return kReplacement;
  const int length = kind->continuations;
  char32_t codePoint = lead & static_cast<unsigned char>(~kind->mask);
  const size_t start = at;
  for (int i = 0; i < length; ++i) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      at = start;
      return kReplacement;
    }
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (codePoint < kind->smallest || codePoint > 0x10FFFF || isSurrogate(codePoint)) {
    at = start;
    return kReplacement;
  }
  return codePoint;
}

}  // namespace

void appendUtf8(std::string& text, char32_t c) {
  if (c > 0x10FFFF || isSurrogate(c)) c = kReplacement;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const char32_t c = decodeUtf8(text, at);
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::u32string utf8ToUtf32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) out += decodeUtf8(text, at);
  return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    char32_t c = text[at];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    if (high && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++at] - 0xDC00);
    }
    appendUtf8(out, c);
  }
  return out;
}

}  // namespace engine
