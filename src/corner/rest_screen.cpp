// The resting plum and the quiet music.
#include "corner/rest_screen.h"

#include "app/activity_calls.h"
#include "corner/parent_gate.h"
#include "engine/action/actions.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"

namespace {

// Stops the music and shows a slowly swelling picture with two lines of text and one button. A
// touch on the button lays the gate over this screen, and the right answer there goes on to the
// grown-ups' corner.
constexpr FrameTable kTable{.background = asset::kBg, .backButton = nullptr, .playTime = false};

constexpr engine::Vec2 kPlumAt{512, 330};
constexpr float kBreathScale = 1.04f;
constexpr float kBreathSeconds = 2.5f;
constexpr engine::Vec2 kTitleAt{512, 620};
constexpr float kTitleSize = 64;
constexpr engine::Vec2 kLineAt{512, 548};
constexpr float kLineSize = 30;
constexpr engine::Vec2 kGrownUpsAt{880, 70};
constexpr engine::Size kGrownUpsSize{200, 58};

}  // namespace

engine::Scene* RestScreen::createScene() {
  return sceneWith<RestScreen>();
}

RestScreen* RestScreen::create() {
  return engine::make<RestScreen>();
}

RestScreen::RestScreen() : ScreenFrame(kTable) {}

void RestScreen::placeContent() {
  engine::AudioPlayer::instance().stopMusic();
  engine::Sprite* plum = placeOnScreen(this, asset::kCharTitle, kPlumAt);
  const float scale = baseScale();
  // Both scales are multiples of baseScale(), so the plum keeps its size for the screen. One
  // breath takes 5 seconds, 2.5 up to 1.04 times the size and 2.5 back.
  plum->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(kBreathSeconds, scale * kBreathScale),
                                engine::ScaleTo::create(kBreathSeconds, scale)})));
  corner::placeText(this, "Time to rest", kTitleAt, kTitleSize);
  corner::placeText(this, "Well played today. See you tomorrow!", kLineAt, kLineSize);
  grownUps_ = corner::placeButton(this, "Grown-ups", kGrownUpsAt, kGrownUpsSize);
}

bool RestScreen::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  // The pop-up check keeps a second gate from being stacked on an open one.
  if (hasPopup() || !isHit(*grownUps_.face, *this, location_)) return true;
  TapSound();
  corner::pulse(grownUps_.face);
  ParentGate::openOver(this, [] { goTo(Route::GrownUpsCorner); });
  return true;
}

void RestScreen::onKeyReleased(engine::KeyCode key) {
  if (key != engine::kKeyBack) return;
  // With a gate open, the back key only takes it away; it needs another press to leave.
  if (!removePopup(*this)) BridgeClass::exitGame();
}
