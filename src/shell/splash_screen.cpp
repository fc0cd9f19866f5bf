// The splash: the picture, and the main menu 3 s later.
#include "shell/splash_screen.h"
#include "toolkit/asset_files.h"

namespace {

constexpr float kShowSeconds = 3.0f;

// No particles and no back button; without a parent the back key does nothing.
constexpr FrameTable kTable{.background = asset::kSplashBg, .particles = false, .backButton = nullptr};

}  // namespace

engine::Scene* SplashScreen::createScene() {
  return sceneWith<SplashScreen>();
}

SplashScreen* SplashScreen::create() {
  return engine::make<SplashScreen>();
}

SplashScreen::SplashScreen() : ScreenFrame(kTable) {}

bool SplashScreen::init() {
  if (!ScreenFrame::init()) return false;
  scheduleOnce(&SplashScreen::unZipFile, kShowSeconds);
  return true;
}

void SplashScreen::unZipFile(float /*dt*/) {
  goTo(Route::MainScreen);
}
