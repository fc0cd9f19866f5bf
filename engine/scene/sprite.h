// Sprites: a textured rectangle, tinted by the node's colour and opacity, drawn with a program and blending.
//
// A sprite shows a texture (or a rectangle of it, in points, origin top-left); its content size is that
// rectangle's size and its anchor the centre. A picture file that cannot be loaded gives a sprite with
// nothing to draw (content size 0) after one warning naming the file; it is never a failure.
// A picture cut out of a larger transparent canvas can stand in for the whole canvas (setCanvas): the content
// size, anchor and bounding box are the canvas's, and only the picture's own rectangle is drawn.
// Each sprite has its own program state, so uniforms set on one sprite do not leak into another; sprites
// whose states agree still share draw calls.
//   auto* ball = engine::Sprite::create("ball.png");
//   ball->setProgram(solidColourProgram);
//   ball->setBlendFunc(engine::kBlendAdditive);
#pragma once

#include <optional>
#include <string>

#include "engine/render/gl_program.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
 public:
  static Sprite* create() { return make<Sprite>(); }
  static Sprite* create(const std::string& file) { return make<Sprite>(file); }
  static Sprite* createWithTexture(Texture* texture) { return make<Sprite>(texture); }
  static Sprite* createWithTexture(Texture* texture, const Rect& rect) { return make<Sprite>(texture, rect); }

  bool init() override;
  bool init(const std::string& file);
  bool init(Texture* texture);
  bool init(Texture* texture, const Rect& rect);

  // Shows the whole new texture; the content size becomes its size.
  void setTexture(const std::string& file);
  void setTexture(Texture* texture);
  Texture* texture() const { return texture_.get(); }
  // The picture file the sprite was made from or last given, "" when it came from a texture.
  const std::string& textureFile() const { return textureFile_; }
  // The part of the texture shown, in points of the texture, origin top-left; the content size follows it.
  void setTextureRect(const Rect& rect);
  const Rect& textureRect() const { return textureRect_; }
  // Shows the picture as the part of a `canvas` (points) whose top-left corner is `offset` points from the
  // canvas's top-left: the content size becomes the canvas's. A new texture or rectangle undoes it.
  void setCanvas(Size canvas, Vec2 offset);

  // A new program state for `program` (uniform values start empty); nullptr is ignored.
  void setProgram(GLProgram* program);
  ProgramState* programState() const { return state_.get(); }
  BlendFunc blendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc blend) { blend_ = blend; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  // The screen's backdrop: where the window is wider or taller than the drawing area, the director shows
  // this picture, blurred and dimmed, in the margin round it (see Presentation).
  void setMarginBackdrop(bool backdrop) { marginBackdrop_ = backdrop; }
  bool isMarginBackdrop() const { return marginBackdrop_; }

  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  void showTexture(Texture* texture);
  // Where the picture is drawn in the sprite's own space.
  Rect pictureBox() const;

  RefPtr<Texture> texture_;
  std::string textureFile_;
  Rect textureRect_;
  std::optional<Vec2> canvasOffset_;
  RefPtr<ProgramState> state_;
  BlendFunc blend_ = kBlendPremultiplied;
  bool flippedX_ = false;
  bool flippedY_ = false;
  bool marginBackdrop_ = false;
};

}  // namespace engine
