// The number phonics chooser: nine number tiles, each opening the number phonics screen at its number.
#pragma once

#include "toolkit/screen_frame.h"

class NumberPhonicLevelScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static NumberPhonicLevelScreen* create();

  NumberPhonicLevelScreen();

 private:
  void picked(int number) override;
};
