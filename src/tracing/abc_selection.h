// The letter chooser: 26 tiles in capitals or small letters, as the letter hub's whichGame asks, each
// opening letter tracing at its letter.
#pragma once

#include "toolkit/screen_frame.h"

class AbcSelection final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static AbcSelection* create();

  AbcSelection();
  bool init() override;

 private:
  std::string pictureFile(int letter) const override;
  void picked(int letter) override;
};
