// Full-window layers: the plain one each screen derives from, and one filled with a colour.
//
// A layer's content size is the window's size in points when it is made; its position is its bottom-left
// corner whatever the anchor. ColorLayer draws its rectangle in its colour and opacity.
//   auto* shade = engine::ColorLayer::create({0, 0, 0, 128});
#pragma once

#include "engine/render/gl_program.h"
#include "engine/render/render_types.h"
#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }
  bool init() override;
};

class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color4B color) { return make<ColorLayer>(color); }
  static ColorLayer* create(Color4B color, float width, float height) {
    return make<ColorLayer>(color, width, height);
  }
  bool init() override { return init(Color4B{0, 0, 0, 0}); }
  bool init(Color4B color);
  bool init(Color4B color, float width, float height);

  BlendFunc blendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc blend) { blend_ = blend; }

  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  BlendFunc blend_ = kBlendPremultiplied;
};

}  // namespace engine
