// The host's plain application: what runs until the game provides its own application object.
#include "host/game_entry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/settings.h"
#include "engine/action/interval_actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/host_bridge.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace host {

namespace {

// Runs a small scene in which a disc glides to the touched point and two keys call host methods.
// makeGameEntry packs the application with the surface attributes and the host class path; on
// launch the application starts the scene, whose listeners drive the disc and the host calls.
constexpr engine::Color4B kBackground{94, 60, 120, 255};
constexpr int kDiscDiameter = 96;
constexpr float kGlideSeconds = 0.25f;
constexpr engine::KeyCode kShareKey = 's';

// A white disc with a soft edge, premultiplied.
engine::Image* makeDisc() {
  std::vector<uint8_t> pixels(kDiscDiameter * kDiscDiameter * 4);
  const float radius = kDiscDiameter / 2.0f;
  for (int y = 0; y < kDiscDiameter; ++y)
    for (int x = 0; x < kDiscDiameter; ++x) {
      // The half pixel measures from the pixel's centre, which keeps the disc symmetrical.
      const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      // With a radius of 48, a distance of 47 or less gives 255, 47.5 gives 127, and 48 or more
      // gives 0, so the edge fades over one pixel.
      const auto alpha = static_cast<uint8_t>(std::clamp(radius - distance, 0.0f, 1.0f) * 255);
      // Colour equal to alpha is what white becomes when premultiplied, so all four channels take
      // the same value.
      for (int channel = 0; channel < 4; ++channel) pixels[(y * kDiscDiameter + x) * 4 + channel] = alpha;
    }
  auto* image = engine::make<engine::Image>();
  image->initWithPixels(kDiscDiameter, kDiscDiameter, std::move(pixels), true);
  return image;
}

void callHost(const char* method) {
  // The signature "()V" stands for a method without arguments that returns nothing.
  engine::HostBridge::instance().call({AppActivityClassName, method, "()V"});
}

class PlainScene final : public engine::Scene {
 public:
  bool init() override {
    if (!Scene::init()) return false;
    auto* layer = engine::ColorLayer::create(kBackground);
    addChild(layer);
    disc_ = engine::Sprite::createWithTexture(engine::Texture::createWithImage(makeDisc()));
    disc_->setColor({250, 205, 90});
    disc_->setPosition(contentSize().width / 2, contentSize().height / 2);
    layer->addChild(disc_, 1);

    auto* touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](engine::Touch* touch) { return glideTo(touch); };
    touches->onTouchMoved = [this](engine::Touch* touch) { glideTo(touch); };
    engine::EventDispatcher::instance().addListener(touches, layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [](engine::KeyCode key) {
      if (key == engine::kKeyBack) callHost("exitGame");
      if (key == kShareKey) callHost("ShareAppLinkAndroidJNI");
    };
    engine::EventDispatcher::instance().addListener(keys, layer);
    return true;
  }

 private:
  bool glideTo(engine::Touch* touch) {
    // The glide under way is stopped first, or the old and new moves would both set the disc's
    // position while a finger drags.
    disc_->stopAllActions();
    // A node's position is relative to its parent, so the touch is converted to the parent's
    // space.
    disc_->runAction(
        engine::MoveTo::create(kGlideSeconds, disc_->parent()->convertToNodeSpace(touch->location())));
    return true;
  }

  engine::Sprite* disc_ = nullptr;
};

class PlainApplication final : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    engine::Director::instance().runWithScene(engine::make<PlainScene>());
    return true;
  }
  // The animation halts while the application is in the background and resumes on return.
  void applicationDidEnterBackground() override { engine::Director::instance().stopAnimation(); }
  void applicationWillEnterForeground() override { engine::Director::instance().startAnimation(); }
};

}  // namespace

GameEntry makeGameEntry() {
  // The class path is the same constant callHost uses; the two must agree for the calls to find
  // the methods registered under it.
  return {engine::SurfaceAttributes{}, AppActivityClassName, std::make_unique<PlainApplication>()};
}

}  // namespace host
