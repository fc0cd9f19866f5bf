// Sprites: textured, tinted quads in world space.
#include "engine/scene/sprite.h"

#include "engine/render/renderer.h"

namespace engine {

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  // Without a GL context there is no program: the sprite then exists but draws nothing.
  if (GLProgram* standard = GLProgram::standard()) state_ = ProgramState::create(standard);
  return true;
}

bool Sprite::init(const std::string& file) {
  if (!init()) return false;
  setTexture(file);
  return true;
}

bool Sprite::init(Texture* texture) {
  if (!init()) return false;
  setTexture(texture);
  return true;
}

bool Sprite::init(Texture* texture, const Rect& rect) {
  if (!init(texture)) return false;
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(const std::string& file) {
  textureFile_ = file;
  showTexture(TextureCache::instance().addImage(file));
}

void Sprite::setTexture(Texture* texture) {
  textureFile_ = TextureCache::instance().fileOf(texture);
  showTexture(texture);
}

void Sprite::showTexture(Texture* texture) {
  texture_ = texture;
  setTextureRect(texture ? Rect({0, 0}, texture->contentSize()) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  canvasOffset_.reset();
  setContentSize(rect.size);
}

void Sprite::setCanvas(Size canvas, Vec2 offset) {
  canvasOffset_ = offset;
  setContentSize(canvas);
}

Rect Sprite::pictureBox() const {
  if (!canvasOffset_) return {{0, 0}, contentSize()};
  const Size canvas = contentSize();
  const Size picture = textureRect_.size;
  // The offset is measured from the canvas's top-left; the sprite's own space has y up. A flip mirrors the
  // picture's place on the canvas too.
  const float left = flippedX_ ? canvas.width - canvasOffset_->x - picture.width : canvasOffset_->x;
  const float top = flippedY_ ? canvas.height - canvasOffset_->y - picture.height : canvasOffset_->y;
  return {left, canvas.height - top - picture.height, picture.width, picture.height};
}

void Sprite::setProgram(GLProgram* program) {
  if (program) state_ = ProgramState::create(program);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
  const Rect box = pictureBox();
  if (!texture_ || !state_ || box.size.width <= 0 || box.size.height <= 0) return;

  // In points, so that a denser texture of the same picture shows the same part.
  const Size whole = texture_->contentSize();
  const float width = whole.width, height = whole.height;
  float left = textureRect_.minX() / width, right = textureRect_.maxX() / width;
  float top = textureRect_.minY() / height, bottom = textureRect_.maxY() / height;
  if (texture_->isBottomUp()) top = 1 - top, bottom = 1 - bottom;
  if (flippedX_) std::swap(left, right);
  if (flippedY_) std::swap(top, bottom);

  const Color3B tint = color();
  const unsigned alpha = opacity();
  const bool premultiplied = texture_->isPremultiplied();
  const auto channel = [alpha, premultiplied](uint8_t value) {
    return premultiplied ? static_cast<uint8_t>(value * alpha / 255) : value;
  };
  const Color4B vertexColor{channel(tint.r), channel(tint.g), channel(tint.b), static_cast<uint8_t>(alpha)};

  const Quad quad = {{
      {transform.apply(Vec2{box.minX(), box.minY()}), vertexColor, {left, bottom}},
      {transform.apply(Vec2{box.maxX(), box.minY()}), vertexColor, {right, bottom}},
      {transform.apply(Vec2{box.minX(), box.maxY()}), vertexColor, {left, top}},
      {transform.apply(Vec2{box.maxX(), box.maxY()}), vertexColor, {right, top}},
  }};
  renderer.addQuad(globalZOrder(), texture_.get(), state_.get(), blend_, quad);
}

}  // namespace engine
