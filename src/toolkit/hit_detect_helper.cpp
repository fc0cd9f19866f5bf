// The one-pixel hit test.
#include "toolkit/hit_detect_helper.h"

#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"

engine::RefPtr<engine::RenderTarget> HitDetectHelper::s_target;
engine::PixelProbe HitDetectHelper::s_probe;

bool HitDetectHelper::hitTest(engine::Sprite* sprite, engine::Vec2 point) {
  // One point of target: its projection maps points (0, 0)..(1, 1) onto its pixels, as the window's maps
  // the window's points onto the window.
  if (!s_target) s_target = engine::RenderTarget::create(1, 1);
  if (!s_target) return false;

  const engine::Vec2 anchor = sprite->anchorPoint();
  const engine::Vec2 position = sprite->position();
  const float rotation = sprite->rotation();
  const engine::Size size = sprite->contentSize();
  // The unrotated sprite's bottom-left corner in its parent, which anchor (0, 0) puts at the position.
  const engine::Vec2 corner = position - engine::Vec2{anchor.x * size.width * sprite->scaleX(),
                                                      anchor.y * size.height * sprite->scaleY()};

  s_target->begin({0, 0, 0, 0});
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(corner - point);
  sprite->setRotation(0);
  s_target->visit(sprite);
  engine::Renderer& renderer = engine::Renderer::instance();
  s_probe.queueRead(renderer, sprite->globalZOrder(), 0, 0, 1, 1);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  sprite->setRotation(rotation);
  s_target->end();
  renderer.executeNow();
  const engine::Color4B pixel = s_probe.pixelAt(0, 0);
  return pixel.r != 0 || pixel.g != 0 || pixel.b != 0 || pixel.a != 0;
}
