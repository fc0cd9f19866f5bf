// The letter phonics chooser: 26 letter tiles on a morning meadow of their own, each opening the letter
// phonics screen at its letter.
#pragma once

#include "toolkit/screen_frame.h"

class AbcPhonicLevelScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static AbcPhonicLevelScreen* create();

  AbcPhonicLevelScreen();

 private:
  void picked(int letter) override;
};
