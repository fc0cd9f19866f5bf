// The first screen of every launch: one full-screen picture for 3 s, then a fade to the main menu.
#pragma once

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
}  // namespace engine

class SplashScreen final : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static SplashScreen* create();
  bool init() override;
  // Leaves for the main menu; the game's resources ship ready to use, so nothing is unpacked.
  void unZipFile(float dt);
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  // Ignores every key, the back key too.
  void onKeyReleased(engine::KeyCode key);
  void TouchOn();
  void TouchOff();

 private:
  engine::Vec2 location_;
};
