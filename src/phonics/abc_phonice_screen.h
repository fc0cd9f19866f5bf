// The letter phonics screen: the letter's voice, its title and five pictures popping in on the board with
// their words, each picture jumping now and then to its own rhythm; a touched title or picture pulses,
// wiggles or blinks, and says its letter or its word.
#pragma once

#include <array>

#include "phonics/phonics_board_screen.h"
#include "phonics/phonics_boards.h"

class AbcPhoniceScreen final : public PhonicsBoardScreen {
 public:
  static engine::Scene* createScene();
  static AbcPhoniceScreen* create();

  AbcPhoniceScreen();

 private:
  void placeItem(engine::Sprite* board) override;
  void touchBoard(engine::Vec2 point) override;

  std::array<engine::Sprite*, phonics::kWordsPerLetter> words_{};
  std::array<engine::Sprite*, phonics::kWordsPerLetter> pictures_{};
  engine::Sprite* title_ = nullptr;
};
