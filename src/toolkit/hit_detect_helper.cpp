// The one-pixel hit test.
#include "toolkit/hit_detect_helper.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"

engine::RefPtr<engine::RenderTarget> HitDetectHelper::s_target;
engine::RefPtr<HitDetectHelperNode> HitDetectHelper::s_reader;

void HitDetectHelperNode::draw(engine::Renderer& renderer, const engine::AffineTransform& /*transform*/) {
  renderer.addCustom(globalZOrder(), [this] { onDraw(); });
}

void HitDetectHelperNode::onDraw() {
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel_.data());
}

bool HitDetectHelper::hitTest(engine::Sprite* sprite, engine::Vec2 point) {
  // One point of target: its projection maps points (0, 0)..(1, 1) onto its pixels, as the window's maps
  // the window's points onto the window.
  if (!s_target) s_target = engine::RenderTarget::create(1, 1);
  if (!s_reader) s_reader = HitDetectHelperNode::create();
  if (!s_target || !s_reader) return false;

  const engine::Vec2 anchor = sprite->anchorPoint();
  const engine::Vec2 position = sprite->position();
  const float rotation = sprite->rotation();
  const engine::Size size = sprite->contentSize();
  // The unrotated sprite's bottom-left corner in its parent, which anchor (0, 0) puts at the position.
  const engine::Vec2 corner = position - engine::Vec2{anchor.x * size.width * sprite->scaleX(),
                                                      anchor.y * size.height * sprite->scaleY()};

  s_reader->clear();
  s_target->begin({0, 0, 0, 0});
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(corner - point);
  sprite->setRotation(0);
  s_target->visit(sprite);
  s_reader->setGlobalZOrder(sprite->globalZOrder());
  s_target->visit(s_reader.get());
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  sprite->setRotation(rotation);
  s_target->end();
  engine::Renderer::instance().executeNow();
  const auto& pixel = s_reader->pixel();
  return std::any_of(pixel.begin(), pixel.end(), [](uint8_t byte) { return byte != 0; });
}
