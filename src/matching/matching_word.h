// Word matching in the test section: three words of the category (spTest) written on the left, their
// pictures shuffled on the right, joined by the child's line on the matching board. The deal shuffles
// spellingLevelList itself, so the next round goes on from the order this one left; a word that reaches its
// picture is said aloud. The back button and the back key lead to the category menu.
#pragma once

#include <array>

#include "matching/matching_board.h"

namespace engine {
class Label;
}  // namespace engine

class MatchingWord final : public MatchingBoard {
 public:
  static engine::Scene* createScene();
  static MatchingWord* create();

  MatchingWord();

  // The word on a left board and the picture on a right one; nullptr for an empty slot.
  engine::Label* leftLabel(int slot) const { return leftLabels_[static_cast<size_t>(slot)]; }
  engine::Sprite* rightPicture(int slot) const { return rightPictures_[static_cast<size_t>(slot)]; }

 private:
  matching::Deal deal() override;
  void placeLeftPiece(int slot) override;
  void placeRightPiece(int slot) override;
  void sayPartner(int item) override;

  std::array<engine::Sprite*, matching::kSlots> rightPictures_{};
  std::array<engine::Label*, matching::kSlots> leftLabels_{};
};
