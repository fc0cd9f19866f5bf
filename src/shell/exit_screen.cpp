// The exit pop-up: yes leaves through the host, no removes the pop-up and wakes the menu below.
#include "shell/exit_screen.h"

#include "app/activity_calls.h"
#include "engine/action/instant_actions.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"

namespace {

// Laid over the menu: no background, particles or back button of its own; the menu's back key closes it.
constexpr FrameTable kTable{.particles = false, .backButton = nullptr};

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

ExitScreen::ExitScreen() : ScreenFrame(kTable) {}

void ExitScreen::placeContent() {
  addChild(engine::ColorLayer::create(kDimmer));
  board_ = placeOnScreen(this, asset::kBgExitPopup, kBoardAt);
  yes_ = createSprite(board_, asset::kBtnYes, kYesAt, 0, 0);
  no_ = createSprite(board_, asset::kBtnNo, kNoAt, 0, 0);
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
