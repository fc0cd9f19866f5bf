// The menu of one word category (spTest): the spelling test, word matching and the picture view.
//
// Each activity button loads the category's words into spellingList and spellingLevelList first; the
// spelling test starts at the first word of a fresh shuffle. A category the game does not know has no
// words, and then no button leads anywhere.
#pragma once

#include "toolkit/screen_frame.h"

class TestLevelScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static TestLevelScreen* create();
  // The words of spTest in spellingList, and the identity order in spellingLevelList; for a category
  // the game does not know, both stay as they are.
  static void setSpellings();

  TestLevelScreen();
  // Quiet under a pop-up.
  bool onTouchBegan(engine::Touch* touch) override;

 private:
  void placeContent() override;
  std::string pictureFile(int number) const override;
  void picked(int number) override;
};
