// The matching board: three items on the left, the same three shuffled on the right, and a line the child
// draws with a finger from a left item to its partner. One screen serves three games, chosen by whichGame
// and isWordMatching: capital to small letter, capital to picture with its word, numeral to objects.
//
// A line starts on an open left board, follows the finger, and snaps to the partner as soon as the finger
// enters the partner's board; released anywhere else it goes. A connected left board is closed (tag 10).
// The third connection ends the game 1.0 s later on the level-complete panel (tag 6000), under which the
// board takes no touches; the back button and the back key lead to the letter or the number hub.
#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.h"
#include "matching/matching_rules.h"
#include "toolkit/screen_frame.h"

namespace engine {
class Sprite;
}  // namespace engine

class MatchingView final : public ScreenFrame {
 public:
  // A left board's tag while it can start a line, and once it is connected.
  static constexpr int kOpenTag = 0;
  static constexpr int kConnectedTag = 10;

  static engine::Scene* createScene();
  static MatchingView* create();

  MatchingView();
  // The back button, then a line from an open left board under the finger.
  bool onTouchBegan(engine::Touch* touch) override;
  // The line follows the finger and snaps to the partner it reaches.
  void onTouchMoved(engine::Touch* touch) override;
  // A line not snapped to its partner is taken away.
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  // Praise, the blurred board and the level-complete panel.
  void GameDone();

  matching::Game game() const { return game_; }
  const matching::Column& leftNumbers() const { return leftNumbers_; }
  const matching::Column& rightNumbers() const { return rightNumbers_; }
  engine::Sprite* leftBoard(int slot) const { return leftBoards_[static_cast<size_t>(slot)]; }
  engine::Sprite* rightBoard(int slot) const { return rightBoards_[static_cast<size_t>(slot)]; }
  // The line being drawn; none between lines.
  const std::vector<engine::Sprite*>& lines() const { return lines_; }
  int matchedCount() const { return matchedCount_; }

 private:
  void placeContent() override;
  void placeBoards(int slot);
  void placeLeftPiece(int slot);
  void placeRightPiece(int slot);
  void startLine(int slot);
  void connect(int slot);
  // Takes every line being drawn off the board.
  void dropLines();

  const matching::Game game_;
  int selectedIndex_ = 0;
  std::array<engine::Sprite*, matching::kSlots> leftBoards_{};
  std::array<engine::Sprite*, matching::kSlots> rightBoards_{};
  std::array<engine::Sprite*, matching::kSlots> leftPieces_{};
  std::array<engine::Sprite*, matching::kSlots> rightPieces_{};
  matching::Column leftNumbers_{};
  matching::Column rightNumbers_{};
  engine::Vec2 lineStart_;
  std::vector<engine::Sprite*> lines_;
  int selectedNumber_ = 0;
  int matchedCount_ = 0;
};
