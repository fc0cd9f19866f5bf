// Text labels: laying out TrueType and bitmap-font text into textured pieces and queueing them as quads.
#include "engine/scene/label.h"

#include <algorithm>

#include "engine/base/unicode.h"
#include "engine/base/window_metrics.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

// The font and size must be set before setString, which lays the text out at once.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
  Label* label = make<Label>();
  label->trueType_ = TrueTypeFont::load(fontFile);
  label->fontSize_ = fontSize;
  label->setString(text);
  return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text) {
  Label* label = make<Label>();
  label->bitmap_ = BitmapFont::load(fntFile);
  label->setString(text);
  return label;
}

bool Label::init() {
  setAnchorPoint({0.5f, 0.5f});
  // Without a GL context there is no program: the label then keeps its size but draws nothing.
  if (GLProgram* standard = GLProgram::standard()) state_ = ProgramState::create(standard);
  return true;
}

// Lays out again even when the text is unchanged, which for a TrueType label means a new picture
// and texture.
void Label::setString(const std::string& text) {
  text_ = text;
  layout();
}

void Label::setBMFontSize(float size) {
  bmFontSize_ = size;
  layout();
}

// Zero or a negative size counts as unset and falls back to the font file's own size; without a
// bitmap font the stored value is returned as it is.
float Label::bmFontSize() const {
  return bmFontSize_ > 0 || !bitmap_ ? bmFontSize_ : bitmap_->size();
}

// Pieces hold plain texture pointers, so they go before the texture they may point to. The size is
// reset as well, because both layouts can return early and would otherwise leave the old text's
// size.
void Label::layout() {
  pieces_.clear();
  textTexture_.reset();
  setContentSize({});
  if (trueType_) layoutTrueType();
  if (bitmap_) layoutBitmap();
}

void Label::layoutTrueType() {
  RefPtr<Image> image(trueType_->rasterize(text_, fontSize_, windowMetrics().contentScaleFactor()));
  if (!image) return;
  // Pixels turn back into points here, so the label keeps its size on dense screens: 240 pixels at
  // 2 per point are 120 points.
  const Size size{static_cast<float>(image->width()) / image->pixelsPerPoint(),
                  static_cast<float>(image->height()) / image->pixelsPerPoint()};
  setContentSize(size);
  if (!state_) return;
  textTexture_ = Texture::createWithImage(image.get());
  if (textTexture_) pieces_.push_back({{0, 0, size.width, size.height}, {0, 0, 1, 1}, textTexture_.get()});
}

// Walks the text with a pen in points, y up: `top` starts at the full height and drops by one line
// at each break. With a font drawn at 32 and a wanted size of 48, every measure is scaled by 1.5.
void Label::layoutBitmap() {
  const float scale = bmFontSize() / bitmap_->size();
  const float lineHeight = bitmap_->lineHeight() * scale;
  const std::u32string characters = utf8ToUtf32(text_);
  if (characters.empty()) return;
  // A trailing line break counts as one more, empty line: "a\n" is two lines high.
  const auto lines = static_cast<float>(std::count(characters.begin(), characters.end(), U'\n') + 1);
  const float height = lines * lineHeight;

  float width = 0, pen = 0, top = height;
  char32_t previous = 0;
  for (const char32_t c : characters) {
    if (c == U'\n') {
      pen = 0, previous = 0, top -= lineHeight;
      continue;
    }
    const BitmapGlyph* glyph = bitmap_->glyph(c);
    // A character the font lacks takes no room and leaves `previous` alone, so its neighbours are
    // kerned against each other.
    if (!glyph) continue;
    pen += bitmap_->kerning(previous, c) * scale;
    previous = c;
    // yOffset runs down from the line's top, while the rectangle needs its bottom edge. At scale
    // 1, top 100, offset 5 and height 20 give a bottom of 75 and an upper edge of 95.
    const Rect rect{pen + glyph->xOffset * scale, top - (glyph->yOffset + glyph->rect.size.height) * scale,
                    glyph->rect.size.width * scale, glyph->rect.size.height * scale};
    pen += glyph->xAdvance * scale;
    width = std::max({width, pen, rect.maxX()});
    Texture* page = bitmap_->page(glyph->page);
    // Checked after the pen and width have moved, so a space or a glyph without a page still takes
    // its room.
    if (!page || rect.size.width <= 0 || rect.size.height <= 0) continue;
    // Glyph boxes are in the page's points, which a denser page would keep.
    const float pageWidth = page->contentSize().width, pageHeight = page->contentSize().height;
    const Rect& r = glyph->rect;
    // Dividing by the page's size gives fractions of the texture: a box starting at 64 on a page
    // 256 wide starts at 0.25.
    pieces_.push_back(
        {rect,
         {r.minX() / pageWidth, r.minY() / pageHeight, r.size.width / pageWidth, r.size.height / pageHeight},
         page});
  }
  setContentSize({width, height});
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
  if (!state_ || pieces_.empty()) return;
  const Color3B tint = color();
  const unsigned alpha = opacity();
  // At alpha 128 a channel of 200 becomes 200 * 128 / 255 = 100, rounded down.
  const auto channel = [alpha](uint8_t value) { return static_cast<uint8_t>(value * alpha / 255); };
  // Font pictures and rasterised text are premultiplied, so the tint is too.
  const Color4B vertexColor{channel(tint.r), channel(tint.g), channel(tint.b), static_cast<uint8_t>(alpha)};
  for (const Piece& piece : pieces_) {
    const Rect& r = piece.rect;
    const Rect& t = piece.textureRect;
    // Corners run bottom-left, bottom-right, top-left, top-right. Texture rectangles count from
    // the top, so the lower corners take maxY; swapping them would turn the text upside down.
    const Quad quad = {{
        {transform.apply(Vec2{r.minX(), r.minY()}), vertexColor, {t.minX(), t.maxY()}},
        {transform.apply(Vec2{r.maxX(), r.minY()}), vertexColor, {t.maxX(), t.maxY()}},
        {transform.apply(Vec2{r.minX(), r.maxY()}), vertexColor, {t.minX(), t.minY()}},
        {transform.apply(Vec2{r.maxX(), r.maxY()}), vertexColor, {t.maxX(), t.minY()}},
    }};
    renderer.addQuad(globalZOrder(), piece.texture, state_.get(), kBlendPremultiplied, quad);
  }
}

}  // namespace engine
