// The letter section hub: capital and small tracing, letter sounds, two matching games and the letter train.
#pragma once

#include "toolkit/screen_frame.h"

class AbcLevelScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static AbcLevelScreen* create();

  AbcLevelScreen();
};
