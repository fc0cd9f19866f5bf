// What the letter and number phonics screens share: the item's voice, an invisible board at the canvas
// centre that carries the item's pictures, previous and next buttons that step through the items with
// wrap-around and build the screen anew, the back button to the chooser, and a back key that does nothing.
// The item is whichNumber when the screen is built; a screen built for an item outside its range shows an
// empty board, whose previous and next still lead back into the range.
//
//   constexpr BoardTable kTable{.frame = {.background = "bg_alphabet.jpg", ...}, .items = 9, ...};
//   NumberPhoniceScreen::NumberPhoniceScreen() : PhonicsBoardScreen(kTable) {}
//   void NumberPhoniceScreen::placeItem(engine::Sprite* board) { ... }
#pragma once

#include "engine/base/geometry.h"
#include "toolkit/screen_frame.h"

struct BoardTable {
  FrameTable frame;
  int items;          // the items run from 1 to this
  const char* voice;  // printf format of the item's recorded voice
  Route self;         // the screen that previous and next build again
  // The next button's window point, read when the screen is built.
  engine::Vec2 (*nextAt)();
};

class PhonicsBoardScreen : public ScreenFrame {
 public:
  bool onTouchBegan(engine::Touch* touch) override;
  void onKeyReleased(engine::KeyCode key) override;

  int item() const { return item_; }
  engine::Sprite* board() const { return board_; }
  engine::Sprite* previousButton() const { return previous_; }
  engine::Sprite* nextButton() const { return next_; }

 protected:
  explicit PhonicsBoardScreen(const BoardTable& table) : ScreenFrame(table.frame), table_(table) {}

  // The item's own pictures on the board, in the board's own space.
  virtual void placeItem(engine::Sprite* board) = 0;
  // A touch that no button took, in the layer's space.
  virtual void touchBoard(engine::Vec2 point) { (void)point; }

  // From nothing to an overshoot of 1.2 and back to 1, each step over `stepSeconds`, after `delay`.
  static void popIn(engine::Node* node, float delay, float stepSeconds);

 private:
  void placeContent() final;
  void stepTo(engine::Sprite* button, int item);

  const BoardTable& table_;
  int item_ = 0;
  bool shown_ = false;
  engine::Sprite* board_ = nullptr;
  engine::Sprite* next_ = nullptr;
  engine::Sprite* previous_ = nullptr;
};
