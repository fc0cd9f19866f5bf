// A second pixel test, on a one-pixel target: is any channel of the sprite's pixel under a point non-zero.
//
// The sprite is drawn shifted so that the point falls on the target's only pixel, unrotated, with its own
// scale; alpha counts, so a black opaque pixel is a hit here (unlike PixelCollision's red test).
//   if (HitDetectHelper::hitTest(card, pointInParent)) ...
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/pixel_probe.h"

namespace engine {
class RenderTarget;
class Sprite;
}  // namespace engine

class HitDetectHelper final {
 public:
  HitDetectHelper() = delete;

  // `point` is in the space of the sprite's parent. The sprite's anchor, position and rotation are restored.
  static bool hitTest(engine::Sprite* sprite, engine::Vec2 point);

 private:
  // Made on first use and kept.
  static engine::RefPtr<engine::RenderTarget> s_target;
  static engine::PixelProbe s_probe;
};
