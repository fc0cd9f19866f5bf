// The main menu: the swinging title board, the jumping character, the pulsing play button, the left tree
// with the music, sound, store, share and about buttons, and the right tree with the exit button.
#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class MainScreen final : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static MainScreen* create();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  // The back key closes the exit pop-up, or else leaves the app at once.
  void onKeyReleased(engine::KeyCode key);
  void TouchOn();
  void TouchOff();

 private:
  void placeTitle();
  void placeCharacter();
  void placeTrees();
  void placePlayButton();

  engine::Vec2 location_;
  engine::Sprite* titleBoard_ = nullptr;
  std::array<engine::Sprite*, 5> treeButtons_{};
  std::array<engine::Sprite*, 5> treeIcons_{};
  engine::Sprite* exitButton_ = nullptr;
  engine::Sprite* playButton_ = nullptr;
  engine::Sprite* leftTree_ = nullptr;
  engine::Sprite* rightTree_ = nullptr;
};
