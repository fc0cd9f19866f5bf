// Small helpers of the toolkit's tests: a scene to run nodes in, sprites drawn from pixels, the sounds heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/base/log.h"
#include "engine/director.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace toolkit_test {

// A running scene with one layer, after one frame; the layer is where the nodes under test go.
inline engine::Layer* runLayer() {
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  engine::Director::instance().runWithScene(scene);
  engine::Director::instance().drawFrame(1.0 / 60);
  return layer;
}

// A sprite of `width` × `height` texels, each given by `texel(x, y)` as premultiplied RGBA, (0, 0) top-left.
template <class Texel>
engine::Sprite* spriteOf(int width, int height, Texel texel) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const engine::Color4B c = texel(x, y);
      pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    }
  auto* image = engine::make<engine::Image>();
  image->initWithPixels(width, height, std::move(pixels), true);
  return engine::Sprite::createWithTexture(engine::Texture::createWithImage(image));
}

inline engine::Sprite* solidSprite(int width, int height, engine::Color4B color) {
  return spriteOf(width, height, [color](int, int) { return color; });
}

// A fresh recording backend on the game's audio player, volumes at 1.
inline engine::RecordingAudioBackend& freshAudio() {
  engine::AudioPlayer& player = engine::AudioPlayer::instance();
  player.setBackend(nullptr);
  player.setEffectsVolume(1);
  player.setMusicVolume(1);
  auto& backend = dynamic_cast<engine::RecordingAudioBackend&>(player.backend());
  backend.clear();
  return backend;
}

inline std::vector<engine::AudioCall> callsOf(const engine::RecordingAudioBackend& audio,
                                              engine::AudioCall::Kind kind) {
  std::vector<engine::AudioCall> found;
  for (const engine::AudioCall& call : audio.calls())
    if (call.kind == kind) found.push_back(call);
  return found;
}

inline std::vector<std::string> effectsPlayed(const engine::RecordingAudioBackend& audio) {
  std::vector<std::string> files;
  for (const engine::AudioCall& call : callsOf(audio, engine::AudioCall::Kind::PlayEffect))
    files.push_back(call.file);
  return files;
}

}  // namespace toolkit_test
