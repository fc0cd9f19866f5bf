// The blurred snapshot backdrop: draw off-screen now, read back, Stack Blur, show as a sprite.
#include "toolkit/blur_backdrop.h"

#include <cmath>

#include "engine/director.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "toolkit/stack_blur.h"

namespace {

// The snapshot is taken at this fraction of the window's pixels a side and blurred at this fraction of the
// radius: a quarter of the pixels to draw, read back, blur and upload, and the same soft picture once the
// sprite shows it stretched back over the window.
constexpr float kSnapshotScale = 0.5f;
constexpr auto kSnapshotRadius = static_cast<unsigned>(kBackdropBlurRadius * kSnapshotScale);

// The target of the last snapshot, kept for the next one of the same size: a finish follows a finish.
engine::RenderTarget* snapshotTarget(engine::Size window, float pixelsPerPoint) {
  static engine::RefPtr<engine::RenderTarget> kept;
  const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
  const bool fits = kept &&
                    kept->size() == engine::Size(static_cast<float>(width), static_cast<float>(height)) &&
                    kept->pixelWidth() == static_cast<int>(std::lround(width * pixelsPerPoint));
  if (!fits) kept = engine::RenderTarget::create(width, height, pixelsPerPoint);
  return kept.get();
}

}  // namespace

engine::Sprite* createBlure(engine::Node* parent, engine::Node* source, int /*unusedRadius*/,
                            engine::Vec2 position, int tag, int zOrder) {
  engine::Director& director = engine::Director::instance();
  engine::RenderTarget* target =
      snapshotTarget(director.winSize(), director.contentScaleFactor() * kSnapshotScale);
  engine::Texture* texture = nullptr;
  if (target) {
    target->begin({0, 0, 0, 0});
    target->visit(source);
    target->end();
    engine::Renderer::instance().executeNow();
    // Read as stored, bottom row first: the blur treats both directions alike, and the sprite turns the
    // picture upright.
    engine::Image* snapshot = target->readImage(false);
    stackblur(snapshot->pixels(), static_cast<unsigned>(snapshot->width()),
              static_cast<unsigned>(snapshot->height()), kSnapshotRadius);
    texture = engine::Texture::createWithImage(snapshot);
  }
  // Without a texture (a window too small for a target) the sprite is still there, showing nothing.
  auto* sprite = engine::Sprite::createWithTexture(texture);
  sprite->setFlippedY(true);
  sprite->setPosition(position);
  parent->addChild(sprite, zOrder, tag);
  return sprite;
}
