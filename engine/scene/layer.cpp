// Full-window layers and colour layers.
#include "engine/scene/layer.h"

#include "engine/base/window_metrics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

// With the flag set the position places the corner, while the centre anchor still serves as the
// pivot for turning and scaling. The window size is read once, so a later change does not resize
// the layer.
bool Layer::init() {
  ignoreAnchorPointForPosition_ = true;
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(windowMetrics().winSize());
  return true;
}

bool ColorLayer::init(Color4B color) {
  const Size window = windowMetrics().winSize();
  return init(color, window.width, window.height);
}

// Layer::init sets the window's size, so the asked size has to follow it.
bool ColorLayer::init(Color4B color, float width, float height) {
  if (!Layer::init()) return false;
  setContentSize({width, height});
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& transform) {
  const Size size = contentSize();
  if (size.width <= 0 || size.height <= 0 || opacity() == 0) return;
  const Color3B tint = color();
  const unsigned alpha = opacity();
  // The colour is multiplied by alpha whatever blend_ is, so a replaced blend function must expect
  // that: {200, 100, 0} at alpha 128 is sent as {100, 50, 0}.
  const auto premultiply = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha / 255); };
  const Color4B vertexColor{premultiply(tint.r), premultiply(tint.g), premultiply(tint.b),
                            static_cast<uint8_t>(alpha)};
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
  Quad quad;
  // The white texture is a single pixel, so all four corners sample its centre.
  for (int i = 0; i < 4; ++i) quad[i] = {transform.apply(corners[i]), vertexColor, {0.5f, 0.5f}};
  renderer.addQuad(globalZOrder(), Texture::white(), ProgramState::plain(), blend_, quad);
}

}  // namespace engine
