// The splash: the picture, and the main menu 3 s later.
#include "shell/splash_screen.h"

#include "engine/director.h"
#include "shell/main_screen.h"
#include "shell/screen_support.h"
#include "toolkit/layout.h"

namespace {

constexpr float kShowSeconds = 3.0f;
constexpr float kFadeSeconds = 1.0f;

}  // namespace

engine::Scene* SplashScreen::createScene() {
  return sceneWith<SplashScreen>();
}

SplashScreen* SplashScreen::create() {
  return engine::make<SplashScreen>();
}

bool SplashScreen::init() {
  if (!Layer::init()) return false;
  listenToTouchesAndKeys(this);
  placeOnScreen(this, "splash_bg.jpg", {512, 384});
  scheduleOnce(&SplashScreen::unZipFile, kShowSeconds);
  return true;
}

void SplashScreen::unZipFile(float /*dt*/) {
  engine::Director::instance().replaceScene(MainScreen::createScene(), kFadeSeconds);
}

bool SplashScreen::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  return true;
}

void SplashScreen::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void SplashScreen::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void SplashScreen::onKeyReleased(engine::KeyCode /*key*/) {}

void SplashScreen::TouchOn() {
  switchTouches(true);
}

void SplashScreen::TouchOff() {
  switchTouches(false);
}
