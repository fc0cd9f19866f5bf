// The one director: runs the scenes, replaces them through a fade, and turns the frame loop.
//
// A frame (drawFrame) is: apply a scene switch asked for since the last frame, deliver the queued input,
// advance the scheduler and the actions by dt, draw the scene, present it, drain the release pool.
// replaceScene fades through black: the old scene darkens over the first half, the new one brightens over
// the second. From the start of the fade the old scene has left the stage (no input, no actions, no
// scheduled calls); the new one runs at once, but hears no input until the fade ends, which is when its
// "scene" event is recorded. A replacement asked for during a fade waits for the fade to end (the latest
// wins). Window size and content scale come from the view on every call.
//   engine::Director::instance().runWithScene(MainScreen::createScene());
//   engine::Director::instance().replaceScene(MainLevelScreen::createScene(), 1.0f);
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/window_metrics.h"
#include "engine/input/touch.h"

namespace engine {

class Image;
class Scene;
class View;

// What the app does at the moments the host reports; the host calls them through the director.
class Application {
 public:
  virtual ~Application() = default;
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

class Director final : public WindowMetrics {
 public:
  static Director& instance();

  // --- The view --------------------------------------------------------------------------------------
  void setView(View* view) { view_ = view; }
  View* view() const { return view_; }
  // Window size in points, (0, 0) without a view.
  Size winSize() const override;
  Size winSizeInPixels() const;
  float contentScaleFactor() const override;
  // View coordinates (origin top-left) to GL coordinates (origin bottom-left) and back.
  Vec2 convertToGL(Vec2 viewPoint) const;
  Vec2 convertToUI(Vec2 glPoint) const;

  // --- Scenes ----------------------------------------------------------------------------------------
  // The first scene, at once and without a transition (with a scene already running: a cut, between frames).
  void runWithScene(Scene* scene);
  // Replaces the running scene between frames through a fade of `fadeSeconds` (0: a plain cut).
  void replaceScene(Scene* scene, float fadeSeconds);
  // The scene on stage: the incoming one from the moment its fade starts.
  Scene* runningScene() const { return running_.get(); }
  // The scene fading out, during a fade.
  Scene* outgoingScene() const { return outgoing_.get(); }
  bool isInTransition() const { return fadeDuration_ > 0; }
  // A replacement asked for and not started yet.
  Scene* pendingScene() const { return pending_.get(); }

  // --- The frame loop --------------------------------------------------------------------------------
  void drawFrame(double dt);
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double animationInterval() const { return animationInterval_; }
  // While stopped, drawFrame does nothing: no input, no updates, no drawing.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // A small frames-per-second and draw-call count in the bottom-left corner.
  void setDisplayStats(bool display) { displayStats_ = display; }
  bool isDisplayingStats() const { return displayStats_; }
  // Game seconds: the sum of every frame's dt.
  double gameTime() const { return gameTime_; }
  uint64_t frameCount() const { return frames_; }
  InputQueue& inputQueue() { return input_; }

  // Draws the scene as it stands (no update) off-screen and returns it upright, window size in pixels.
  Image* screenshot();

  // --- The app ---------------------------------------------------------------------------------------
  void setApplication(Application* application) { application_ = application; }
  Application* application() const { return application_; }
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  // Ends every scene (exit and clean-up), forgets pending input and switches, resets game time and the
  // frame settings, drains the release pool. The host calls it before closing the window; tests between
  // cases.
  void reset();

  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

 private:
  Director();
  ~Director() override;

  void applySceneSwitch();
  void startScene(Scene* scene, float fadeSeconds);
  void finishFade();
  void deliverInput();
  void advanceFade(double dt);
  void drawScene();
  // Queues what is on stage: the scene (or, in a fade's first half, the old one) and the fade's veil.
  void queueStage();
  void queueStats();
  void endScene(Scene* scene);

  View* view_ = nullptr;
  Application* application_ = nullptr;
  RefPtr<Scene> running_;
  RefPtr<Scene> outgoing_;
  RefPtr<Scene> pending_;
  float pendingFade_ = 0;
  bool switchAsked_ = false;
  // A scene ended this frame: once the release pool has let go of it, its pictures leave the cache.
  bool sceneEnded_ = false;
  float fadeDuration_ = 0;
  double fadeElapsed_ = 0;
  double animationInterval_ = 1.0 / 60;
  bool animating_ = true;
  bool displayStats_ = false;
  // Frame statistics: wall-clock seconds and frames since the shown figure was taken.
  double statsWindowStart_ = -1;
  int statsFrames_ = 0;
  double shownFps_ = 0;
  uint64_t drawCallsAtFrameStart_ = 0;
  uint64_t shownDrawCalls_ = 0;
  double gameTime_ = 0;
  uint64_t frames_ = 0;
  InputQueue input_;
};

}  // namespace engine
