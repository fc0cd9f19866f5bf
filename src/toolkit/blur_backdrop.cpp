// The blurred snapshot backdrop: draw off-screen now, read back, Stack Blur, show as a sprite.
#include "toolkit/blur_backdrop.h"

#include "engine/director.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "toolkit/stack_blur.h"

engine::Sprite* createBlure(engine::Node* parent, engine::Node* source, int /*unusedRadius*/,
                            engine::Vec2 position, int tag, int zOrder) {
  const engine::Size window = engine::Director::instance().winSize();
  auto* target =
      engine::RenderTarget::create(static_cast<int>(window.width), static_cast<int>(window.height));
  engine::Texture* texture = nullptr;
  if (target) {
    target->begin({0, 0, 0, 0});
    target->visit(source);
    target->end();
    engine::Renderer::instance().executeNow();
    engine::Image* snapshot = target->readImage();
    stackblurParallel(snapshot->pixels(), static_cast<unsigned>(snapshot->width()),
                      static_cast<unsigned>(snapshot->height()), kBackdropBlurRadius);
    texture = engine::Texture::createWithImage(snapshot);
  }
  // Without a texture (a window too small for a target) the sprite is still there, showing nothing.
  auto* sprite = engine::Sprite::createWithTexture(texture);
  sprite->setPosition(position);
  parent->addChild(sprite, zOrder, tag);
  return sprite;
}
