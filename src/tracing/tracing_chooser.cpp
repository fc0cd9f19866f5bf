// The choosers' shared layer: the grid of tiles, the back button and the back key.
#include "tracing/tracing_chooser.h"

#include "app/globals.h"
#include "engine/director.h"
#include "shell/screen_support.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"
#include "tracing/screen_parts.h"

// Builds the screen from the table, then turns a touch or the back key into a faded change of
// scene. The touch handler relies on init having filled back_ and tiles_, and both walk the tiles
// under the same bound. A touched tile passes its item on through whichNumber; the back button and
// back key leave it alone.
bool TracingChooser::init() {
  if (!Layer::init()) return false;
  listenToTouchesAndKeys(this);
  tracing::placeBackground(this, table_.background, tracing::Fit::Uniform);
  AddDriftingParticles(this);
  const char* format = table_.tileFormat();
  // At most 26 tiles are placed, and a longer table is cut off there. Index 0 takes the picture of
  // item 1.
  for (size_t k = 0; k < table_.tiles.size() && k < kMaxTiles; ++k) {
    tiles_[k] = placeOnScreen(this, tracing::fileName(format, static_cast<int>(k + 1)), table_.tiles[k]);
  }
  back_ = createSprite(this, "btn_back.png", layoutX(tracing::kBackButtonAt.x),
                       layoutY(tracing::kBackButtonAt.y));
  back_->setScale(baseScale());
  return true;
}

bool TracingChooser::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (isHit(*back_, *this, location_)) {
    ScaleInOutEffectOnce(back_);
    TapSound();
    engine::Director::instance().replaceScene(table_.parent(), tracing::kFadeSeconds);
    return true;
  }
  // Tiles do not overlap, so the walk finds one at most.
  for (size_t k = 0; k < table_.tiles.size() && k < kMaxTiles; ++k) {
    if (!isHit(*tiles_[k], *this, location_)) continue;
    // Set before the factory runs below, because a tracing scene takes its item from whichNumber
    // while it is built.
    whichNumber = static_cast<int32_t>(k + 1);
    TapSound();
    if (table_.pulseTile) ScaleInOutEffectOnce(tiles_[k]);
    engine::Director::instance().replaceScene(table_.activity()(), tracing::kFadeSeconds);
  }
  return true;
}

void TracingChooser::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void TracingChooser::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void TracingChooser::onKeyReleased(engine::KeyCode key) {
  if (key != engine::kKeyBack) return;
  // A removed pop-up uses up the key, so leaving the chooser takes a second press.
  if (tracing::removeOverlay(*this)) return;
  engine::Director::instance().replaceScene(table_.parent(), tracing::kFadeSeconds);
}

void TracingChooser::TouchOn() {
  switchTouches(true);
}

void TracingChooser::TouchOff() {
  switchTouches(false);
}
