// The number phonics screen: the number's voice, and its picture of as many things, its word and its
// numeral popping in together on the board; a touched picture or numeral pulses and says the number.
#pragma once

#include "phonics/phonics_board_screen.h"

class NumberPhoniceScreen final : public PhonicsBoardScreen {
 public:
  static engine::Scene* createScene();
  static NumberPhoniceScreen* create();

  NumberPhoniceScreen();

 private:
  void placeItem(engine::Sprite* board) override;
  void touchBoard(engine::Vec2 point) override;

  engine::Sprite* picture_ = nullptr;
  engine::Sprite* word_ = nullptr;
  engine::Sprite* numeral_ = nullptr;
};
