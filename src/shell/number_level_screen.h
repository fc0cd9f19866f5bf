// The number section hub: number tracing, counting and matching, the number train and number sounds.
#pragma once

#include "toolkit/screen_frame.h"

class NumberLevelScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static NumberLevelScreen* create();

  NumberLevelScreen();
};
