// Playing a matching board as a child does: a finger down on a left board, along to a right board in small
// steps a frame each, and up; for MatchingView and MatchingWord alike.
#pragma once

#include <algorithm>

#include "engine/director.h"
#include "engine/input/touch.h"
#include "engine/scene/sprite.h"
#include "matching/matching_board.h"

namespace matching::test {

// The boards pop in 1.0 s after the board is built and settle 0.5 s later at most; the panel comes a
// second after the third connection.
inline constexpr int kPopInFrames = 96;
inline constexpr int kFinishFrames = 62;

// One touch event and the frame that delivers it.
inline void touch(engine::TouchPhase phase, engine::Vec2 at) {
  engine::Director::instance().inputQueue().pushTouch(phase, 0, at);
  engine::Director::instance().drawFrame(1.0 / 60);
}

// Moves in small steps, a frame each, the way a finger does.
inline void dragTo(engine::Vec2 from, engine::Vec2 to) {
  constexpr int kSteps = 12;
  for (int step = 1; step <= kSteps; ++step)
    touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / kSteps));
}

// The window point (origin top-left) at a node's centre.
inline engine::Vec2 centreInView(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return engine::Director::instance().convertToUI(
      node.convertToWorldSpace({size.width / 2, size.height / 2}));
}

// The right slot holding the item of a left slot.
inline int partnerOf(const MatchingBoard& board, int leftSlot) {
  const Column& right = board.rightItems();
  return static_cast<int>(std::ranges::find(right, board.leftItems()[static_cast<size_t>(leftSlot)]) -
                          right.begin());
}

// Down on the left board, along to the right board, up.
inline void drawLine(const MatchingBoard& board, int leftSlot, int rightSlot) {
  const engine::Vec2 from = centreInView(*board.leftBoard(leftSlot));
  const engine::Vec2 to = centreInView(*board.rightBoard(rightSlot));
  touch(engine::TouchPhase::Began, from);
  dragTo(from, to);
  touch(engine::TouchPhase::Ended, to);
}

inline void connectAll(const MatchingBoard& board) {
  for (int slot = 0; slot < kSlots; ++slot) drawLine(board, slot, partnerOf(board, slot));
}

}  // namespace matching::test
