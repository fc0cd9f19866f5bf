// The top section hub: letters, numbers, the three word categories of the test section and a toy star.
#pragma once

#include "shell/level_hub.h"

class MainLevelScreen final : public LevelHub {
 public:
  static engine::Scene* createScene();
  static MainLevelScreen* create();

  MainLevelScreen();
};
