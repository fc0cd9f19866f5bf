// The top section hub: letters, numbers, the three word categories of the test section and a toy star.
#pragma once

#include "toolkit/screen_frame.h"

class MainLevelScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static MainLevelScreen* create();

  MainLevelScreen();
};
