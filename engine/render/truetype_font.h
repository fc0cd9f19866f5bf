// TrueType fonts through FreeType: each font file loaded once, text rasterised into one picture.
//
// Text is UTF-8, broken into lines at '\n'; every line starts at the left edge and the first line's top is
// the picture's top (left and top alignment, no fixed box). The picture is white with the glyphs' coverage
// as alpha, premultiplied, so that a tint colours it; its pixels per point are the scale it was drawn at.
// A font file that is missing or not a font gives one warning naming it (once per file) and no font.
//   engine::TrueTypeFont* font = engine::TrueTypeFont::load("aachenb.ttf");   // nullptr if missing
//   engine::Image* text = font->rasterize("A for\nApple", 60, 1);              // nullptr for empty text
#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"

struct FT_FaceRec_;

namespace engine {

class Image;

class TrueTypeFont final : public Ref {
 public:
  // The font of a file among the resources, loaded on first use.
  static TrueTypeFont* load(const std::string& file);
  // Releases the fonts that no label uses any more: the director calls it once a scene has gone.
  static void removeUnusedFonts();
  // Forgets the loaded fonts and the files that failed: the next load reads the file again.
  static void clearCache();

  bool init(const std::string& file);

  // The text at `pointSize` points, drawn at `pixelsPerPoint`; nullptr when nothing would show.
  Image* rasterize(std::string_view text, float pointSize, float pixelsPerPoint) const;

  TrueTypeFont() = default;
  ~TrueTypeFont() override;

 private:
  // FreeType reads the face from memory for as long as the face lives.
  std::string bytes_;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine
