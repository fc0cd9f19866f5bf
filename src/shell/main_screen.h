// The main menu: the swinging title board, the jumping character, the pulsing play button, the left tree
// with the music, sound, store, share and about buttons, and the right tree with the exit button.
#pragma once

#include <array>

#include "shell/menu_layouts.h"
#include "toolkit/screen_frame.h"

class MainScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static MainScreen* create();

  MainScreen();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch) override;
  // The back key closes the exit pop-up, or else leaves the app at once.
  void onKeyReleased(engine::KeyCode key) override;

  engine::Sprite* childBadge() const { return childBadge_; }

 private:
  void placeContent() override;
  void placeTitle();
  void placeCharacter();
  void placeTrees();
  void placePlayButton();
  void placeChildBadge();
  void showChildBadge();

  engine::Sprite* titleBoard_ = nullptr;
  std::array<engine::Sprite*, std::size(kTreeButtonPlaces)> treeButtons_{};
  std::array<engine::Sprite*, std::size(kTreeButtonPlaces)> treeIcons_{};
  engine::Sprite* exitButton_ = nullptr;
  engine::Sprite* playButton_ = nullptr;
  engine::Sprite* leftTree_ = nullptr;
  engine::Sprite* rightTree_ = nullptr;
  // The picture of the child playing, in the bottom-right corner: a tap lets another child play.
  engine::Sprite* childBadge_ = nullptr;
};
