// A second pixel test, on a one-pixel target: is any channel of the sprite's pixel under a point non-zero.
//
// The sprite is drawn shifted so that the point falls on the target's only pixel, unrotated, with its own
// scale; alpha counts, so a black opaque pixel is a hit here (unlike PixelCollision's red test).
//   if (HitDetectHelper::hitTest(card, pointInParent)) ...
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {
class RenderTarget;
class Sprite;
}  // namespace engine

// Reads the one pixel at (0, 0) of whatever framebuffer is bound when the renderer reaches it.
class HitDetectHelperNode final : public engine::Node {
 public:
  static HitDetectHelperNode* create() { return engine::make<HitDetectHelperNode>(); }

  void clear() { pixel_ = {}; }
  const std::array<uint8_t, 4>& pixel() const { return pixel_; }

  void draw(engine::Renderer& renderer, const engine::AffineTransform& transform) override;
  void onDraw();

 private:
  std::array<uint8_t, 4> pixel_{};
};

class HitDetectHelper final {
 public:
  HitDetectHelper() = delete;

  // `point` is in the space of the sprite's parent. The sprite's anchor, position and rotation are restored.
  static bool hitTest(engine::Sprite* sprite, engine::Vec2 point);

 private:
  // Made on first use and kept.
  static engine::RefPtr<engine::RenderTarget> s_target;
  static engine::RefPtr<HitDetectHelperNode> s_reader;
};
