// The exit pop-up over the main menu: a dimmed window and a board asking yes (leave the app) or no.
#pragma once

#include "toolkit/screen_frame.h"

class ExitScreen final : public ScreenFrame {
 public:
  // Not used: the main menu adds the pop-up to itself with tag 5000.
  static engine::Scene* createScene();
  static ExitScreen* create();

  ExitScreen();
  bool onTouchBegan(engine::Touch* touch) override;

 private:
  void placeContent() override;

  engine::Sprite* board_ = nullptr;
  engine::Sprite* yes_ = nullptr;
  engine::Sprite* no_ = nullptr;
};
