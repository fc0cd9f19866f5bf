// Text labels: a line or lines of text in a TrueType font or a bitmap font, placed like any node.
//
// Both kinds lay out UTF-8 text left-aligned, one line per '\n', with no fixed box and no line-width limit:
// the content size is the text's extent, the anchor the centre. A TrueType label is rasterised with FreeType
// into one texture (at the window's content scale) and drawn as one quad, tinted by the node's colour. A
// bitmap-font label draws one quad per character from the font's pages; its bitmap font size scales the
// glyphs from the size the font file was drawn at. A font that cannot be loaded gives one warning naming the
// file (once per file) and a label that shows nothing and has no size.
//   auto* caption = engine::Label::createWithTTF("A for Apple", "aachenb.ttf", 30);
//   caption->setColor({206, 67, 77});
//   auto* word = engine::Label::createWithBMFont("font.fnt", "Apple");
//   word->setBMFontSize(60);
#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap_font.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture.h"
#include "engine/render/truetype_font.h"
#include "engine/scene/node.h"

namespace engine {

class Label final : public Node {
 public:
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text);

  bool init() override;

  void setString(const std::string& text);
  const std::string& text() const { return text_; }
  // The TrueType size in points.
  float fontSize() const { return fontSize_; }
  // The bitmap font's size the glyphs are scaled to; until set, the size the font file was drawn at.
  void setBMFontSize(float size);
  float bmFontSize() const;

  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  // One textured rectangle: where it sits in the label (points, y up) and what part of `texture` it shows.
  struct Piece {
    Rect rect;
    Rect textureRect;  // 0..1, origin top-left
    Texture* texture;
  };

  void layout();
  void layoutTrueType();
  void layoutBitmap();

  std::string text_;
  RefPtr<TrueTypeFont> trueType_;
  RefPtr<BitmapFont> bitmap_;
  float fontSize_ = 0;
  float bmFontSize_ = 0;
  RefPtr<Texture> textTexture_;
  std::vector<Piece> pieces_;
  RefPtr<ProgramState> state_;
};

}  // namespace engine
