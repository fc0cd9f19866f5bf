// The section hubs' shared screen, driven by each hub's table.
#include "shell/level_hub.h"

#include <cstdio>
#include <string>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/director.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "shell/screen_support.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"

namespace {

// Builds a menu screen from table_ and answers its touches. init lays out the background, an
// optional banner, the back button and one picture and caption per table entry, then sets the
// pictures and captions pulsing. A touch is stored in location_, which touchBack reads, and the
// table decides whether the back button is tested before or after the grid. A chosen button gives
// feedback, runs its optional choose function and then fades to the scene its factory builds, if
// it has one.
constexpr float kFadeSeconds = 1.0f;
constexpr engine::Vec2 kCentre{512, 384};
constexpr engine::Vec2 kBackAt{55, 713};
constexpr int kIdleDelayMin = 3;
constexpr int kIdleDelayMax = 6;
constexpr float kIdleScale = 1.2f;
constexpr float kIdleSeconds = 0.3f;

// Files are numbered from 1 while the table counts from 0, so index 0 puts 1 in the name. The
// buffer holds 63 characters and the terminator; snprintf cuts a longer name.
std::string fileOf(const char* format, size_t index) {
  char name[64];
  std::snprintf(name, sizeof name, format, static_cast<int>(index + 1));
  return name;
}

// Each sprite draws its own delay, so the grid never pulses in step.
void pulseIdly(engine::Sprite* sprite) {
  const float scale = baseScale();
  const int delay = engine::Random::instance().integer(kIdleDelayMin, kIdleDelayMax);
  // With a delay of 3 to 6 seconds and two scalings of 0.3, a round lasts 3.6 to 6.6 seconds; the
  // delay is drawn once and kept.
  sprite->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::DelayTime::create(static_cast<float>(delay)),
                                engine::ScaleTo::create(kIdleSeconds, kIdleScale * scale),
                                engine::ScaleTo::create(kIdleSeconds, scale)})));
}

void fadeTo(SceneFactory factory) {
  engine::Director::instance().replaceScene(factory(), kFadeSeconds);
}

}  // namespace

bool LevelHub::init() {
  if (!Layer::init()) return false;
  listenToTouchesAndKeys(this);
  placeOnScreen(this, "bg.jpg", kCentre);
  AddDriftingParticles(this);
  if (table_.banner) placeOnScreen(this, table_.banner, table_.bannerAt);
  back_ = placeOnScreen(this, table_.backButton, kBackAt);
  placeButtons();
  return true;
}

void LevelHub::placeButtons() {
  for (size_t i = 0; i < table_.buttons.size(); ++i) {
    pictures_[i] = placeOnScreen(this, fileOf(table_.pictureFormat, i), table_.buttons[i].picture);
    captions_[i] = placeOnScreen(this, fileOf(table_.captionFormat, i), table_.buttons[i].caption);
  }
  for (size_t i = 0; i < table_.buttons.size(); ++i) {
    pulseIdly(pictures_[i]);
    pulseIdly(captions_[i]);
  }
}

bool LevelHub::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (table_.backFirst) touchBack();
  // Picture and caption form one button: a point inside both still triggers it once.
  for (size_t i = 0; i < table_.buttons.size(); ++i)
    if (isHit(*pictures_[i], *this, location_) || isHit(*captions_[i], *this, location_)) touchButton(i);
  if (!table_.backFirst) touchBack();
  return true;
}

void LevelHub::touchBack() {
  if (!isHit(*back_, *this, location_)) return;
  ScaleInOutEffectOnce(back_);
  TapSound();
  fadeTo(table_.parent);
}

void LevelHub::touchButton(size_t index) {
  engine::Sprite* picture = pictures_[index];
  if (table_.feedback == HubFeedback::SoundThenCaption) {
    TapSound();
    ScaleInOutEffectOnce(captions_[index]);
  } else {
    ScaleInOutEffectOnce(picture);
    TapSound();
  }
  const engine::Size size = picture->contentSize();
  AddParticle(picture, "connectPartical.plist", {size.width / 2, size.height / 2}, false, true, 0);
  const HubButton& button = table_.buttons[index];
  // Must come before open: fadeTo calls the factory at once, so the next scene is built with
  // whatever choose has set.
  if (button.choose) button.choose();
  if (button.open) fadeTo(button.open);
}

void LevelHub::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void LevelHub::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void LevelHub::onKeyReleased(engine::KeyCode key) {
  if (key != engine::kKeyBack) return;
  // An open pop-up takes the back key first; only a further press leaves for the parent.
  if (getChildByTag(kPopupTag))
    removeChildByTag(kPopupTag, true);
  else
    fadeTo(table_.parent);
}

void LevelHub::TouchOn() {
  switchTouches(true);
}

void LevelHub::TouchOff() {
  switchTouches(false);
}
