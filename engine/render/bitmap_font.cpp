// Bitmap fonts: reading the AngelCode text format and loading its pages through the texture cache.
#include "engine/render/bitmap_font.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/resource_cache.h"

namespace engine {

namespace {

// Turns a font description into tables of glyphs, kerning amounts and page textures that the const
// lookups then search. The text is cut into lines, each line into a tag and its values, and the
// tag picks what the line fills in. Loading by name goes through one shared cache, which is handed
// a function that builds the font from its file. Lines with unusable ids are skipped and absent
// figures become 0, so a flawed line does not stop the rest from being read.
constexpr float kLargestPage = 1 << 16;
constexpr float kLargestCharacter = 0x10FFFF;

// One line of the format: a tag, then key=value pairs; values may be quoted to hold blanks.
struct Line {
  // Views into the parsed text, not copies: a Line must not outlive the text it came from.
  std::string_view tag;
  std::unordered_map<std::string_view, std::string_view> values;

  // A missing key, an unreadable value and an infinity or NaN all give nullopt, so callers meet
  // only finite numbers.
  std::optional<float> number(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    const std::optional<float> value = parseFloat(found->second);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
  }
  float numberOr(std::string_view key, float fallback) const { return number(key).value_or(fallback); }
  // Page numbers: small integers, so that a hostile file cannot overflow the conversion.
  std::optional<int> page(std::string_view key) const {
    const std::optional<float> value = number(key);
    // The range is checked before the cast because converting a float that does not fit an int is
    // undefined. Fractions are cut off: 2.7 gives page 2.
    if (!value || std::abs(*value) > kLargestPage) return std::nullopt;
    return static_cast<int>(*value);
  }
};

// The carriage return counts as blank because lines are cut at '\n' alone; otherwise it would
// stick to the last value of a CRLF line.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// For example, `char id=65 x=2` gives the tag "char" and the values id "65" and x "2".
Line parseLine(std::string_view text) {
  Line line;
  size_t at = 0;
  const auto skipBlanks = [&] {
    while (at < text.size() && isBlank(text[at])) ++at;
  };
  const auto word = [&](auto stopsAt) {
    const size_t start = at;
    while (at < text.size() && !stopsAt(text[at])) ++at;
    return text.substr(start, at - start);
  };
  skipBlanks();
  line.tag = word(isBlank);
  // Blanks are skipped before the end is tested, so trailing blanks do not start another pair.
  while (skipBlanks(), at < text.size()) {
    const std::string_view key = word([](char c) { return c == '=' || isBlank(c); });
    // A word without '=' right behind it is dropped. Blanks around '=' therefore lose the value:
    // `size = 5` stores nothing under "size".
    if (at >= text.size() || text[at] != '=') continue;
    ++at;
    std::string_view value;
    if (at < text.size() && text[at] == '"') {
      ++at;
      // An unclosed quote takes the rest of the line, which is why the closing quote is stepped
      // over only if there is one.
      value = word([](char c) { return c == '"'; });
      if (at < text.size()) ++at;
    } else {
      value = word(isBlank);
    }
    // A key given twice keeps its last value.
    line.values[key] = value;
  }
  return line;
}

// Guards the casts to char32_t below: the id must be present and lie within the Unicode code
// points.
bool isCharacter(std::optional<float> id) {
  return id && *id >= 0 && *id <= kLargestCharacter;
}

ResourceCache<BitmapFont>& cache() {
  static ResourceCache<BitmapFont> fonts("bitmap font");
  return fonts;
}

}  // namespace

BitmapFont* BitmapFont::load(const std::string& file) {
  // The builder captures `file` by reference, so it must not be kept beyond this call.
  return cache().get(file, [&file] { return make<BitmapFont>(file); });
}

void BitmapFont::removeUnusedFonts() {
  cache().dropUnused();
}

void BitmapFont::clearCache() {
  cache().clear();
}

bool BitmapFont::init(const std::string& file) {
  // Set before parsing, since the warning about a page names this file.
  file_ = file;
  const std::optional<std::string> text = readFile(file);
  const size_t slash = file.rfind('/');
  // The folder keeps its slash: "fonts/a.fnt" gives "fonts/", and a bare "a.fnt" gives "".
  return text && initWithDescription(*text, slash == std::string::npos ? "" : file.substr(0, slash + 1));
}

bool BitmapFont::initWithDescription(std::string_view text, const std::string& folder) {
  float infoSize = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const Line line = parseLine(text.substr(0, end));
    // Without a final newline `end` is npos, so the whole remainder is removed instead. Only the
    // view moves; the views held by `line` stay valid.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.tag == "info") {
      // Some tools write the size negative to say it matches the glyphs' cell height.
      infoSize = std::abs(line.numberOr("size", 0));
    } else if (line.tag == "common") {
      lineHeight_ = line.numberOr("lineHeight", 0);
    } else if (line.tag == "page") {
      const auto id = line.page("id");
      const auto file = line.values.find("file");
      if (!id || file == line.values.end()) continue;
      const std::string name(file->second);
      if (!staysInsideResources(folder, name)) {
        warn("bitmap font '" + file_ + "': the page file '" + name + "' is outside the resources");
        continue;
      }
      // A picture that fails to load leaves no entry, and the font can still succeed without it.
      if (Texture* texture = TextureCache::instance().addImage(folder + name)) pages_[*id] = texture;
    } else if (line.tag == "char") {
      const auto id = line.number("id");
      if (!isCharacter(id)) continue;
      // A repeated id replaces the earlier glyph, and a glyph without a usable page number goes to
      // page 0.
      glyphs_[static_cast<char32_t>(*id)] = {{line.numberOr("x", 0), line.numberOr("y", 0),
                                              line.numberOr("width", 0), line.numberOr("height", 0)},
                                             line.numberOr("xoffset", 0),
                                             line.numberOr("yoffset", 0),
                                             line.numberOr("xadvance", 0),
                                             line.page("page").value_or(0)};
    } else if (line.tag == "kerning") {
      const auto first = line.number("first"), second = line.number("second");
      if (isCharacter(first) && isCharacter(second))
        kernings_[pairKey(static_cast<char32_t>(*first), static_cast<char32_t>(*second))] =
            line.numberOr("amount", 0);
    }
  }
  // Decided after the loop, so the order of the info and common lines does not matter. A size of
  // -32 gives 32; with no size and a line height of 36 it is 36.
  size_ = infoSize > 0 ? infoSize : lineHeight_;
  return lineHeight_ > 0 && !glyphs_.empty();
}

// The pointer leads into the font's own table, so it must not be used once the font is gone.
const BitmapGlyph* BitmapFont::glyph(char32_t id) const {
  const auto found = glyphs_.find(id);
  return found != glyphs_.end() ? &found->second : nullptr;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
  // The order of the pair matters: the first character fills the key's upper 32 bits, so (A, V)
  // and (V, A) are separate entries.
  const auto found = kernings_.find(pairKey(first, second));
  return found != kernings_.end() ? found->second : 0;
}

Texture* BitmapFont::page(int id) const {
  const auto found = pages_.find(id);
  return found != pages_.end() ? found->second.get() : nullptr;
}

}  // namespace engine
