// The one director: runs the scenes, replaces them through a fade, and turns the frame loop.
//
// A frame (drawFrame) is: apply a scene switch asked for since the last frame, deliver the queued input,
// advance the scheduler and the actions by dt, draw the scene, present it, drain the release pool.
// replaceScene fades through black: the old scene darkens over the first half, the new one brightens over
// the second. From the start of the fade the old scene has left the stage (no input, no actions, no
// scheduled calls); the new one runs at once, but hears no input until the fade ends, which is when its
// "scene" event is recorded. A replacement asked for during a fade waits for the fade to end (the latest
// wins). Window size and content scale come from the view on every call.
//
// Presentation: the game draws in a drawing area, the window narrowed to an aspect range that the host
// may set and centred, the rest of the window painted in a margin colour. Each scene keeps the size it was
// made for (the stage) and is shown scaled to fit the drawing area, centred: a window resized under a scene
// leaves its layout alone, and the next scene made takes the new size. winSize() is the stage's size;
// touches pushed at window points reach the scene at its own view points.
//   engine::Director::instance().setPresentation({.minAspect = 4.0f / 3, .maxAspect = 21.0f / 9});
//   engine::Director::instance().runWithScene(MainScreen::createScene());
//   engine::Director::instance().replaceScene(MainLevelScreen::createScene(), 1.0f);
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/window_metrics.h"
#include "engine/input/touch.h"
#include "engine/render/renderer.h"

namespace engine {

class Image;
class RenderTarget;
class Scene;
class Sprite;
class Texture;
class View;

// What the app does at the moments the host reports; the host calls them through the director.
class Application {
 public:
  virtual ~Application() = default;
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

// How the drawing area sits in the window: its aspect (width over height) kept within the range, the
// window's remaining margin painted in `margin`. With `marginBackdrop`, a shown scene's backdrop picture (a
// sprite marked Sprite::setMarginBackdrop) continues into the margin instead: grown to cover the window,
// blurred, and dimmed to `marginBrightness`, so that the margin reads as the scene seen past the frame.
struct Presentation {
  float minAspect = 0;
  float maxAspect = std::numeric_limits<float>::infinity();
  Color3B margin{0, 0, 0};
  bool marginBackdrop = false;
  float marginBrightness = 0.7f;
};

class Director final : public WindowMetrics {
 public:
  static Director& instance();

  // --- The view --------------------------------------------------------------------------------------
  void setView(View* view) { view_ = view; }
  View* view() const { return view_; }
  // The stage's size in points: the drawing area as it was when the scene on stage was made (while no scene
  // is on stage, the drawing area as it is); (0, 0) without a view.
  Size winSize() const override;
  Size winSizeInPixels() const;
  float contentScaleFactor() const override;
  Size stageForNewScene() override;
  // View coordinates (origin top-left) to GL coordinates (origin bottom-left) and back.
  Vec2 convertToGL(Vec2 viewPoint) const;
  Vec2 convertToUI(Vec2 glPoint) const;

  // --- Presentation ----------------------------------------------------------------------------------
  void setPresentation(const Presentation& presentation) { presentation_ = presentation; }
  const Presentation& presentation() const { return presentation_; }
  // The part of the window the game draws in: window points, origin top-left, whole points.
  Rect drawingArea() const;
  // Where the stage is shown: scaled to fit the drawing area and centred in it (window points, origin
  // top-left). The drawing area itself unless the window changed since the running scene was made.
  Rect presentedRect() const;
  // A window point (origin top-left) as a view point of the stage, and back.
  Vec2 windowToView(Vec2 windowPoint) const;
  Vec2 viewToWindow(Vec2 viewPoint) const;

  // --- Scenes ----------------------------------------------------------------------------------------
  // The first scene, at once and without a transition (with a scene already running: a cut, between frames).
  void runWithScene(Scene* scene);
  // Replaces the running scene between frames through a fade of `fadeSeconds` (0: a plain cut).
  void replaceScene(Scene* scene, float fadeSeconds);
  // The scene on stage: the incoming one from the moment its fade starts.
  Scene* runningScene() const { return running_.get(); }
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

  // Draws the window as it stands (no update: the scene presented, the margin round it) off-screen and
  // returns it upright, window size in pixels. The picture and its render target are the caller's alone:
  // they go as soon as it lets go, even between frames.
  RefPtr<Image> screenshot();

  // --- The app ---------------------------------------------------------------------------------------
  void setApplication(Application* application) { application_ = application; }
  Application* application() const { return application_; }
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  // Ends every scene (exit and clean-up), forgets pending input and switches, resets game time, the
  // frame settings and the presentation, drains the release pool. The host calls it before closing the
  // window; tests between cases.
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
  // Paints the margin and the presented scene into the framebuffer, `pixels` being the window's size; where
  // it holds the last frame, only what changed is drawn.
  void drawPresentation(unsigned framebuffer, Size pixels, bool stats, Renderer::FrameContent content);
  // The scene drawn now: the running one, or in a fade's first half the old one.
  Scene* shownScene() const;
  // How dark the fade's veil is now: 0 outside a fade, 1 at its middle.
  double fadeDarkness() const;
  // Where a stage of that size is shown in the window, in points.
  Rect presentedRect(Size stage) const;
  // Queues the shown scene, of size `stage`, and the fade's veil over it.
  void queueStage(Scene* shown, Size stage);
  void queueStats();
  // Paints the shown scene's backdrop round `stagePixels` (pixels, GL origin) when the margin has changed
  // since it was last painted, or the frame painted over it.
  void drawMarginBackdrop(unsigned framebuffer, Size pixels, Rect stagePixels, Scene* shown);
  // The backdrop picture shrunk to a few dozen pixels across, which, drawn large, is its blur.
  Texture* blurredBackdrop(Texture* picture);
  void endScene(Scene* scene);
  // Once a scene has gone: the fonts and pictures nothing uses any more, and the heap's free pages.
  void releaseWhatScenesLeft();

  View* view_ = nullptr;
  Presentation presentation_;
  // The size the scene on stage was made for.
  Size stage_;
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
  // The blur of the last backdrop, and what the margin showed when it was last painted.
  RefPtr<RenderTarget> marginBlur_;
  const Texture* marginBlurOf_ = nullptr;
  struct MarginPainted {
    const Texture* picture;
    unsigned framebuffer;
    Size pixels;
    Rect stage;
    int fadeStep;
    bool operator==(const MarginPainted&) const = default;
  };
  std::optional<MarginPainted> marginPainted_;
  uint64_t frames_ = 0;
  InputQueue input_;
};

}  // namespace engine
