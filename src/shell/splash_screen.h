// The first screen of every launch: one full-screen picture for 3 s, then a fade to the main menu.
#pragma once

#include "toolkit/screen_frame.h"

class SplashScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static SplashScreen* create();

  SplashScreen();
  bool init() override;
  // Leaves for the main menu; the game's resources ship ready to use, so nothing is unpacked.
  void unZipFile(float dt);
};
