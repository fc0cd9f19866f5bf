// The exit pop-up over the main menu: a dimmed window and a board asking yes (leave the app) or no.
#pragma once

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class ExitScreen final : public engine::Layer {
 public:
  // Not used: the main menu adds the pop-up to itself with tag 5000.
  static engine::Scene* createScene();
  static ExitScreen* create();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onTouchCancelled(engine::Touch* touch);
  // Ignores every key: the main menu's back key closes the pop-up.
  void onKeyReleased(engine::KeyCode key);
  void TouchOn();
  void TouchOff();

 private:
  engine::Vec2 location_;
  engine::Sprite* board_ = nullptr;
  engine::Sprite* yes_ = nullptr;
  engine::Sprite* no_ = nullptr;
};
