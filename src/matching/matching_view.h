// The matching board of the letter and number hubs. One screen serves three games, chosen by whichGame and
// isWordMatching: capital to small letter, capital to a picture with its word, numeral to a group of
// objects. The joined partner's voice is heard; the back button and the back key lead to the letter or
// the number hub.
#pragma once

#include "matching/matching_board.h"

class MatchingView final : public MatchingBoard {
 public:
  static engine::Scene* createScene();
  static MatchingView* create();

  MatchingView();

  matching::Game game() const { return game_; }

 private:
  matching::Deal deal() override;
  void placeLeftPiece(int slot) override;
  void placeRightPiece(int slot) override;
  void sayPartner(int item) override;

  const matching::Game game_;
};
