// The game's application object: the launch sequence, and what happens when the app goes away and back.
//
// The host initialises the native side once after the library is loaded, and again whenever it
// re-initialises it: each time a new application object takes the one owner slot and the one it held
// before is destroyed. The host holds an ApplicationHandle, which always reaches the object in the slot.
//   AppDelegate& app = AppDelegate::initNativeSide();
//   options.surface = app.surfaceAttributes();             // before the window is opened
//   ApplicationHandle handle;
//   engine::Director::instance().setApplication(&handle);
//   handle.applicationDidFinishLaunching();
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/director.h"
#include "engine/platform/view.h"
#include "engine/platform/window.h"
#include "toolkit/asset_files.h"

class AppDelegate final : public engine::Application {
 public:
  // Makes the drawing view the launch needs when the engine has none yet.
  using ViewFactory = std::function<std::unique_ptr<engine::View>(const engine::WindowOptions&)>;

  static constexpr const char* kViewTitle = "Plumvale";
  static constexpr engine::SurfaceAttributes kSurfaceAttributes{8, 8, 8, 8, 24, 8, 0};
  static constexpr double kFrameInterval = 1.0 / 60;
  static constexpr const char* kMusicFile = asset::kBgm;

  // A new object in the owner slot; the previous one is destroyed.
  static AppDelegate& initNativeSide();
  // The object in the slot, nullptr before the first initialisation.
  static AppDelegate* instance();

  AppDelegate();
  ~AppDelegate() override;

  // Red, green, blue and alpha 8 bits each, depth 24, stencil 8, no multisampling.
  engine::SurfaceAttributes surfaceAttributes() const { return kSurfaceAttributes; }
  // Opens an SDL window unless told otherwise.
  void setViewFactory(ViewFactory factory) { viewFactory_ = std::move(factory); }

  bool applicationDidFinishLaunching() override;
  // The frame loop stops (drawing and actions) and starts again; the music goes on either way.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  ViewFactory viewFactory_;
  // The view made by the launch, when the engine had none.
  std::unique_ptr<engine::View> view_;
};

// The application object the host keeps: every call goes to whatever object holds the slot then.
class ApplicationHandle final : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
