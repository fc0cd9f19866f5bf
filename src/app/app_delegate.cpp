// The application object, its owner slot and the launch sequence.
#include "app/app_delegate.h"

#include <filesystem>

#include "app/globals.h"
#include "app/globals_json.h"
#include "app/routes.h"
#include "engine/audio/audio_player.h"
#include "engine/base/store.h"
#include "engine/platform/state_hook.h"
#include "progress/progress.h"
#include "toolkit/picture_density.h"

namespace {

// Launches the game and passes on its trips to the background and back. initNativeSide fills the
// static slot with an AppDelegate, whose constructor registers the JSON state provider; the launch
// then gives the director a view and frame settings, opens the progress data, starts the music and
// runs the splash scene. ApplicationHandle keeps no pointer and looks in the slot on every call,
// so it goes on working after the object is replaced.
std::unique_ptr<AppDelegate>& ownerSlot() {
  static std::unique_ptr<AppDelegate> slot;
  return slot;
}

// Wraps Window::open so that its result converts to the View pointer that ViewFactory returns.
std::unique_ptr<engine::View> openWindow(const engine::WindowOptions& options) {
  return engine::Window::open(options);
}

void markFirstLaunch() {
  engine::Store& store = engine::Store::instance();
  // Later launches stop here, so the flag is written and flushed once.
  if (store.getBool(kKeyInstalledOnce)) return;
  store.setBool(kKeyInstalledOnce, true);
  store.flush();
}

// The children's progress lives beside the store, never inside its keys.
void openFamily() {
  const std::string& store = engine::Store::instance().path();
  // A store without a path passes on an empty folder; otherwise the store's own folder is used, so
  // "/data/save/store.json" gives "/data/save".
  progress::openFamily(store.empty() ? std::string() : std::filesystem::path(store).parent_path().string());
}

void restartMusic() {
  engine::AudioPlayer& audio = engine::AudioPlayer::instance();
  audio.stopMusic();
  audio.playMusic(AppDelegate::kMusicFile, true);
  // Muted music is still started, at volume 0, so raising the volume is enough to make it heard.
  audio.setMusicVolume(isMusic ? progress::musicVolume() : 0.0f);
  // The player starts at full effects volume; a quieter one chosen in the grown-ups' corner holds from
  // launch.
  if (isSound && progress::effectsVolume() != audio.effectsVolume())
    audio.setEffectsVolume(progress::effectsVolume());
}

}  // namespace

AppDelegate& AppDelegate::initNativeSide() {
  std::unique_ptr<AppDelegate>& slot = ownerSlot();
  // The new object is fully built before the old one is destroyed, and the slot already holds the
  // new one when the old destructor runs.
  slot = std::make_unique<AppDelegate>();
  return *slot;
}

AppDelegate* AppDelegate::instance() {
  return ownerSlot().get();
}

AppDelegate::AppDelegate() : viewFactory_(openWindow) {
  engine::setStateProvider(globalsAsJson);
}

AppDelegate::~AppDelegate() {
  engine::Director& director = engine::Director::instance();
  // The director is cleared only if it still shows this object's own view, so a view set by
  // someone else stays in place.
  if (view_ && director.view() == view_.get()) director.setView(nullptr);
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  // An existing view is kept and view_ stays null, so a relaunch opens no second window.
  if (!director.view()) {
    engine::WindowOptions options;
    options.title = kViewTitle;
    options.surface = kSurfaceAttributes;
    view_ = viewFactory_(options);
    director.setView(view_.get());
  }
  director.setDisplayStats(false);
  director.setAnimationInterval(kFrameInterval);
  usePictureDensity();
  markFirstLaunch();
  // Must come before restartMusic, which reads its volumes from progress.
  openFamily();
  restartMusic();
  // The factory is called untested because the route table has a scene for SplashScreen.
  director.runWithScene(sceneFactory(Route::SplashScreen)());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::instance().stopAnimation();
}
void AppDelegate::applicationWillEnterForeground() {
  engine::Director::instance().startAnimation();
}

bool ApplicationHandle::applicationDidFinishLaunching() {
  AppDelegate* app = AppDelegate::instance();
  // With an empty slot the launch reports failure.
  return app && app->applicationDidFinishLaunching();
}

void ApplicationHandle::applicationDidEnterBackground() {
  if (AppDelegate* app = AppDelegate::instance()) app->applicationDidEnterBackground();
}

void ApplicationHandle::applicationWillEnterForeground() {
  if (AppDelegate* app = AppDelegate::instance()) app->applicationWillEnterForeground();
}
