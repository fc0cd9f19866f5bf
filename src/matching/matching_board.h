// The board both matching screens stand on: three items in a left column, their three partners shuffled
// in a right column, and the line a child draws with a finger from a left item to its partner.
//
// A line starts on an open left board, follows the finger, and snaps to the partner as soon as the finger
// enters the partner's board; released anywhere else it goes. It is drawn under the boards, from edge to
// edge, so that the letters and pictures stay whole. A connected left board is closed (tag 10).
// The third connection ends the game 1.0 s later on the level-complete panel (tag 6000), under which the
// board takes no touches; the back button and the back key lead to the frame's parent route.
//
// A screen says what the board deals and shows; the board does the rest:
//   class MatchingWord final : public MatchingBoard {
//     matching::Deal deal() override { return matching::dealFrom(std::span(spellingLevelList)); }
//     void placeLeftPiece(int slot) override { ... on leftBoard(slot), for leftItems()[slot] ... }
//     void placeRightPiece(int slot) override { ... }
//   };
#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.h"
#include "matching/matching_rules.h"
#include "toolkit/screen_frame.h"

namespace engine {
class Sprite;
}  // namespace engine

class MatchingBoard : public ScreenFrame {
 public:
  // A left board's tag while it can start a line, and once it is connected.
  static constexpr int kOpenTag = 0;
  static constexpr int kConnectedTag = 10;

  // The back button, then a line from an open left board under the finger.
  bool onTouchBegan(engine::Touch* touch) override;
  // The line follows the finger and snaps to the partner it reaches.
  void onTouchMoved(engine::Touch* touch) override;
  // A line not snapped to its partner is taken away.
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  // Praise, the blurred board and the level-complete panel.
  void GameDone();

  // What each slot holds: an item number or a word index, as the screen deals them.
  const matching::Column& leftItems() const { return leftItems_; }
  const matching::Column& rightItems() const { return rightItems_; }
  engine::Sprite* leftBoard(int slot) const { return leftBoards_[static_cast<size_t>(slot)]; }
  engine::Sprite* rightBoard(int slot) const { return rightBoards_[static_cast<size_t>(slot)]; }
  // The line being drawn; none between lines.
  const std::vector<engine::Sprite*>& lines() const { return lines_; }
  int matchedCount() const { return matchedCount_; }

 protected:
  explicit MatchingBoard(const FrameTable& table) : ScreenFrame(table) {}

  // The three items of each column.
  virtual matching::Deal deal() = 0;
  // What shows the slot's item on its board, once the board is in place; a slot without an item
  // (matching::kNoItem) has none.
  virtual void placeLeftPiece(int slot) = 0;
  virtual void placeRightPiece(int slot) = 0;
  // Heard when the line reaches the partner of `item`, before the click; nothing by default.
  virtual void sayPartner(int item);

 private:
  void placeContent() final;
  void placeBoards(int slot);
  void startLine(int slot);
  void connect(int slot);
  // Takes every line being drawn off the board.
  void dropLines();

  int selectedIndex_ = 0;
  std::array<engine::Sprite*, matching::kSlots> leftBoards_{};
  std::array<engine::Sprite*, matching::kSlots> rightBoards_{};
  matching::Column leftItems_{};
  matching::Column rightItems_{};
  engine::Vec2 lineStart_;
  std::vector<engine::Sprite*> lines_;
  int selectedItem_ = 0;
  int matchedCount_ = 0;
};

// The centre of a node in its own units, where a board holds its piece.
engine::Vec2 centreOf(const engine::Node& node);
