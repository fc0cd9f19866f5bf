// The exit pop-up: yes leaves through the host, no removes the pop-up and wakes the menu below.
#include "shell/exit_screen.h"

#include "app/bridge_class.h"
#include "engine/action/instant_actions.h"
#include "engine/scene/sprite.h"
#include "shell/screen_support.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"

namespace {

constexpr engine::Color4B kDimmer{0, 0, 0, 150};
constexpr engine::Vec2 kBoardAt{512, 484};
// On the board, in its own pixels.
constexpr engine::Vec2 kYesAt{258.5f, 154};
constexpr engine::Vec2 kNoAt{389.5f, 154};

}  // namespace

engine::Scene* ExitScreen::createScene() {
  return sceneWith<ExitScreen>();
}

ExitScreen* ExitScreen::create() {
  return engine::make<ExitScreen>();
}

bool ExitScreen::init() {
  if (!Layer::init()) return false;
  listenToTouchesAndKeys(this);
  addChild(engine::ColorLayer::create(kDimmer));
  board_ = placeOnScreen(this, "bg_exit_popup.png", kBoardAt);
  yes_ = createSprite(board_, "btn_yes.png", kYesAt, 0, 0);
  no_ = createSprite(board_, "btn_no.png", kNoAt, 0, 0);
  return true;
}

bool ExitScreen::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (isHit(*yes_, *this, location_)) {
    TapSound();
    ScaleInOutEffectOnceChild(yes_);
    BridgeClass::exitGame();
  }
  if (isHit(*no_, *this, location_)) {
    TapSound();
    ScaleInOutEffectOnceChild(no_);
    runAction(engine::RemoveSelf::create(true));
  }
  return true;
}

void ExitScreen::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void ExitScreen::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void ExitScreen::onTouchCancelled(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void ExitScreen::onKeyReleased(engine::KeyCode) {}

void ExitScreen::TouchOn() {
  switchTouches(true);
}

void ExitScreen::TouchOff() {
  switchTouches(false);
}
