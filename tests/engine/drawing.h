// Helpers for tests that draw: plain-colour textures and sprites, and reading the frame back.
#pragma once

#include <vector>

#include "engine/base/log.h"
#include "engine/director.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "tests/support/gl_context.h"

namespace engine::test {

// A texture of one colour (given unpremultiplied), premultiplied like every loaded picture.
inline Texture* solidTexture(Color4B colour, int width = 8, int height = 8) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < width * height; ++i)
    pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
  auto* image = make<Image>();
  image->initWithPixels(width, height, std::move(pixels), false);
  image->premultiplyAlpha();
  return Texture::createWithImage(image);
}

// A sprite of `size` points in one colour, centred at `position`.
inline Sprite* solidSprite(Color4B colour, Size size, Vec2 position) {
  Sprite* sprite = Sprite::createWithTexture(solidTexture(colour));
  sprite->setScale(size.width / 8, size.height / 8);
  sprite->setPosition(position);
  return sprite;
}

// A fresh running scene of the window's size.
inline Scene* runEmptyScene() {
  Scene* scene = Scene::create();
  Director::instance().runWithScene(scene);
  return scene;
}

// Draws one frame and reads the window back.
inline Image* drawFrameAndShoot() {
  Director::instance().drawFrame(1.0 / 60);
  return ensureGlContext(static_cast<int>(Director::instance().winSize().width),
                         static_cast<int>(Director::instance().winSize().height),
                         Director::instance().contentScaleFactor())
      .screenshot();
}

// The pixel at GL point (x, y), origin bottom-left, of an upright image.
inline Color4B pixelAtGl(const Image& image, int x, int y) {
  return image.pixelAt(x, image.height() - 1 - y);
}

}  // namespace engine::test
