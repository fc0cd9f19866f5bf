// The number section hub: number tracing, counting and matching, the number train and number sounds.
#pragma once

#include "shell/level_hub.h"

class NumberLevelScreen final : public LevelHub {
 public:
  static engine::Scene* createScene();
  static NumberLevelScreen* create();

  NumberLevelScreen();
};
