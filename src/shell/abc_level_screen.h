// The letter section hub: capital and small tracing, letter sounds, two matching games and the letter train.
#pragma once

#include "shell/level_hub.h"

class AbcLevelScreen final : public LevelHub {
 public:
  static engine::Scene* createScene();
  static AbcLevelScreen* create();

  AbcLevelScreen();
};
