// The number chooser: tiles for 1 to 20, each opening number tracing at its number.
#pragma once

#include "toolkit/screen_frame.h"

class NumberSelection final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static NumberSelection* create();

  NumberSelection();
  bool init() override;

 private:
  void picked(int number) override;
};
