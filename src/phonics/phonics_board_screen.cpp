// The phonics screens' shared board, buttons and stepping.
#include "phonics/phonics_board_screen.h"

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "phonics/phonics_boards.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"

namespace {

constexpr float kPopInScale = 1.2f;

}  // namespace

void PhonicsBoardScreen::placeContent() {
  item_ = whichNumber;
  shown_ = item_ >= 1 && item_ <= table_.items;
  if (shown_) PlaySfx(fileName(table_.voice, item_));
  // The board only carries the layout: its own picture is never seen, its children are.
  board_ = placeOnScreen(this, asset::kPhonicsBord, kCanvasCentre);
  board_->setOpacity(0);
  const int buttons = table_.frame.backZOrder;
  previous_ = placeOnScreen(this, asset::kBtnBack, phonics::kPreviousAt, buttons);
  next_ = createSprite(this, asset::kBtnNext, table_.nextAt(), 0, buttons);
  next_->setScale(baseScale());
  if (shown_) placeItem(board_);
}

void PhonicsBoardScreen::popIn(engine::Node* node, float delay, float stepSeconds) {
  node->setScale(0);
  node->runAction(engine::Sequence::create({engine::DelayTime::create(delay),
                                            engine::ScaleTo::create(stepSeconds, kPopInScale),
                                            engine::ScaleTo::create(stepSeconds, 1)}));
}

bool PhonicsBoardScreen::onTouchBegan(engine::Touch* touch) {
  if (hasPopup()) return true;
  location_ = touchInLayer(*this, *touch);
  if (isHit(*previous_, *this, location_))
    stepTo(previous_, phonics::previousItem(whichNumber, table_.items));
  if (isHit(*next_, *this, location_)) stepTo(next_, phonics::nextItem(whichNumber, table_.items));
  touchBack(location_);
  if (shown_) touchBoard(location_);
  return true;
}

// Both buttons pulse relative to the base scale they carry, as every button straight on a screen does.
void PhonicsBoardScreen::stepTo(engine::Sprite* button, int item) {
  TapSound();
  ScaleInOutEffectOnce(button);
  whichNumber = item;
  goTo(table_.self);
}

// Only the back button leads out of a board.
void PhonicsBoardScreen::onKeyReleased(engine::KeyCode) {}
