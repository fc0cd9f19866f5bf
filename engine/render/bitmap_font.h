// Bitmap fonts in the AngelCode text format (.fnt) with their page pictures, each file loaded once.
//
// A .fnt file lists, per character, its rectangle on a page picture, the offset at which it is drawn from
// the pen (top of the line, y down) and how far it moves the pen, all in the pixels of the size the font was
// drawn at (`size()`); kerning pairs adjust the pen between two characters. Pages are found beside the .fnt
// file. A missing or unreadable file gives one warning naming it (once per file) and no font.
//   engine::BitmapFont* font = engine::BitmapFont::load("font.fnt");
//   if (const engine::BitmapGlyph* a = font->glyph(U'A')) pen += a->xAdvance;
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

struct BitmapGlyph {
  Rect rect;  // on its page, in pixels, origin top-left
  float xOffset = 0, yOffset = 0, xAdvance = 0;
  int page = 0;
};

class BitmapFont final : public Ref {
 public:
  static BitmapFont* load(const std::string& file);
  // Releases the fonts, with their page pictures, that no label uses any more: the director calls it once
  // a scene has gone.
  static void removeUnusedFonts();
  // Forgets the loaded fonts and the files that failed: the next load reads the file again.
  static void clearCache();

  bool init(const std::string& file);
  // Reads the description; page pictures are looked up in `folder` ("" or ending in '/'), and a page that
  // would lie outside the resource folder is left out with a warning.
  bool initWithDescription(std::string_view text, const std::string& folder);

  // The pixel size the font was drawn at: the scale that every other figure is given in.
  float size() const { return size_; }
  float lineHeight() const { return lineHeight_; }
  // nullptr for a character the font lacks.
  const BitmapGlyph* glyph(char32_t id) const;
  float kerning(char32_t first, char32_t second) const;
  // nullptr when the page is not listed or its picture cannot be loaded.
  Texture* page(int id) const;

  BitmapFont() = default;

 private:
  static uint64_t pairKey(char32_t first, char32_t second) { return (uint64_t{first} << 32) | second; }

  std::string file_ = "(description)";  // for warnings
  float size_ = 0;
  float lineHeight_ = 0;
  std::unordered_map<char32_t, BitmapGlyph> glyphs_;
  std::unordered_map<uint64_t, float> kernings_;
  std::unordered_map<int, RefPtr<Texture>> pages_;
};

}  // namespace engine
