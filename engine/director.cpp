// The director: scene switches between frames, the fade, the frame's steps and the window's measures.
#include "engine/director.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/action/action_manager.h"
#include "engine/action/scheduler.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/memory.h"
#include "engine/platform/view.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/debug_text.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/truetype_font.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// dt is summed in floating point; a fade of 60 frames of 1/60 s must end on the 60th.
constexpr double kFadeTolerance = 1e-6;

// The screen's name for the scene event: a plain Scene stands for the screen layer it holds.
std::string screenName(const Scene& scene) {
  // The exact type is compared, so a subclass of Scene goes by its own class name, and so does a
  // plain Scene with no children.
  if (typeid(scene) == typeid(Scene) && !scene.children().empty())
    return className(*scene.children().front());
  return className(scene);
}

}  // namespace

Director& Director::instance() {
  static Director director;
  return director;
}

Director::Director() {
  // The services that scenes use when they end must outlive the director: construct them first.
  EventDispatcher::instance();
  ActionManager::instance();
  Scheduler::instance();
  Renderer::instance();
  TextureCache::instance();
  // The lambda reads gameTime_ whenever it is called, so events carry the game time of their
  // recording, not of this moment.
  EventLog::instance().setTimeSource([this] { return gameTime_; });
  setWindowMetrics(this);
}

// The metrics go back to the empty window first, so scenes that ask for the window while ending
// here no longer reach a director that is being destroyed.
Director::~Director() {
  setWindowMetrics(nullptr);
  endScene(outgoing_.get());
  endScene(running_.get());
}

// While a scene runs or waits to be switched to, the answer is the size frozen by
// stageForNewScene(). With neither, nothing has been laid out yet and the view's present area is
// given.
Size Director::winSize() const {
  const bool onStage = running_ || pending_;
  return onStage ? stage_ : drawingArea().size;
}

Size Director::winSizeInPixels() const {
  const Size points = winSize();
  const float scale = contentScaleFactor();
  return {std::round(points.width * scale), std::round(points.height * scale)};
}

Size Director::stageForNewScene() {
  stage_ = drawingArea().size;
  return stage_;
}

// The part of the window, in points, whose aspect lies within the presentation's limits; the rest
// is margin. With maxAspect 2, a 1000x400 window (aspect 2.5) gives an area 800 wide at x = 100.
// With minAspect 0.5, a 400x1000 window gives one 800 high at y = 100. An empty window skips the
// division, and without a view the area is empty.
Rect Director::drawingArea() const {
  if (!view_) return {};
  const Size window = view_->sizeInPoints();
  Size area = window;
  if (window.width > 0 && window.height > 0) {
    const float aspect = window.width / window.height;
    if (aspect < presentation_.minAspect) area.height = std::round(window.width / presentation_.minAspect);
    if (aspect > presentation_.maxAspect) area.width = std::round(window.height * presentation_.maxAspect);
  }
  return {std::floor((window.width - area.width) / 2), std::floor((window.height - area.height) / 2),
          area.width, area.height};
}

// Fits a stage made for another window size into the present area, with one scale for both axes
// and centred. A 200x200 stage in an 800x400 area at (100, 0) is scaled by min(4, 2) = 2 and shown
// 400x400 at (300, 0).
Rect Director::presentedRect(Size stage) const {
  const Rect area = drawingArea();
  if (stage.width <= 0 || stage.height <= 0 || stage == area.size) return area;
  const float scale = std::min(area.size.width / stage.width, area.size.height / stage.height);
  const Size shown{stage.width * scale, stage.height * scale};
  return {area.origin + Vec2(area.size.width - shown.width, area.size.height - shown.height) / 2, shown};
}

Rect Director::presentedRect() const {
  return presentedRect(winSize());
}

// Undoes the placement of presentedRect(). The ratio of widths serves both axes because the scale
// is uniform: with a 200x200 stage shown 400x400 at (300, 0), window point (500, 100) becomes
// (100, 50). A stage without width has no ratio, so the point comes back unchanged.
Vec2 Director::windowToView(Vec2 windowPoint) const {
  const Size stage = winSize();
  const Rect shown = presentedRect(stage);
  if (stage.width <= 0) return windowPoint;
  return (windowPoint - shown.origin) / (shown.size.width / stage.width);
}

Vec2 Director::viewToWindow(Vec2 viewPoint) const {
  const Size stage = winSize();
  const Rect shown = presentedRect(stage);
  if (stage.width <= 0) return viewPoint;
  return shown.origin + viewPoint * (shown.size.width / stage.width);
}

float Director::contentScaleFactor() const {
  return view_ ? view_->contentScaleFactor() : 1.0f;
}

// Flips y about the stage's height: at height 400, y = 100 becomes 300. The flip is its own
// inverse, so convertToUI() does the same sum.
Vec2 Director::convertToGL(Vec2 viewPoint) const {
  return {viewPoint.x, winSize().height - viewPoint.y};
}

Vec2 Director::convertToUI(Vec2 glPoint) const {
  return {glPoint.x, winSize().height - glPoint.y};
}

// Starts the scene at once only when nothing runs, fades or waits. Otherwise it becomes a switch
// without a fade, which waits for the next frame like any other replacement.
void Director::runWithScene(Scene* scene) {
  if (!scene) {
    warn("runWithScene: no scene");
    return;
  }
  if (running_ || isInTransition() || switchAsked_)
    replaceScene(scene, 0);
  else
    startScene(scene, 0);
}

// Only notes the request; applySceneSwitch() carries it out at the start of a frame, so the
// caller's scene is not ended in the middle of its own code. A second request before then
// overwrites the first, fade included.
void Director::replaceScene(Scene* scene, float fadeSeconds) {
  if (!scene) {
    warn("replaceScene: no scene");
    return;
  }
  pending_ = scene;
  pendingFade_ = fadeSeconds;
  switchAsked_ = true;
}

void Director::applySceneSwitch() {
  // A request made during a fade stays noted until the fade has finished.
  if (!switchAsked_ || isInTransition()) return;
  // The request is cleared before the scene starts: its onEnter() may ask for another switch,
  // which clearing afterwards would lose.
  switchAsked_ = false;
  const RefPtr<Scene> next = std::move(pending_);
  pending_.reset();
  // Replacing a scene by itself would end it; it simply stays.
  if (next.get() != running_.get()) startScene(next.get(), pendingFade_);
}

// Makes `scene` the running one. The old scene exits before the new one enters. Without a fade it
// is also cleaned up at once, and the new scene gets input straight away; with one, it is kept in
// outgoing_ to be drawn, and finishFade() does the rest.
void Director::startScene(Scene* scene, float fadeSeconds) {
  // Holds the old scene, which running_ lets go of on the next line.
  const RefPtr<Scene> previous = running_;
  running_ = scene;
  // Touches and keys have no scene to go to from here until the switch is complete, which with a
  // fade means its last frame.
  EventDispatcher::instance().setInputRoot(nullptr);
  if (previous && previous->isRunning()) previous->onExit();
  // The first scene has nothing to fade from, so it starts at once whatever fade was asked for.
  if (previous && fadeSeconds > 0) {
    outgoing_ = previous;
    fadeDuration_ = fadeSeconds;
    fadeElapsed_ = 0;
    scene->onEnter();
    return;
  }
  endScene(previous.get());
  scene->onEnter();
  EventDispatcher::instance().setInputRoot(scene);
  EventLog::instance().record("scene", {{"class", screenName(*scene)}});
}

// The frame that starts a fade already counts its dt, and this runs before drawing, so a
// one-second fade at 60 frames a second is over when the 60th frame is drawn.
void Director::advanceFade(double dt) {
  if (!isInTransition()) return;
  fadeElapsed_ += dt;
  if (fadeElapsed_ >= fadeDuration_ - kFadeTolerance) finishFade();
}

// Completes what startScene() put off: the old scene's cleanup, input for the new scene, and the
// "scene" event, which therefore marks the end of the fade and not its start.
void Director::finishFade() {
  endScene(outgoing_.get());
  outgoing_.reset();
  fadeDuration_ = 0;
  fadeElapsed_ = 0;
  EventDispatcher::instance().setInputRoot(running_.get());
  EventLog::instance().record("scene", {{"class", screenName(*running_)}});
}

// Exits the scene if it still runs, then cleans it up; a scene that startScene() already took off
// the stage gets only the cleanup. The flag leaves the freeing of pictures and fonts to the end of
// drawFrame(), when nothing is being drawn.
void Director::endScene(Scene* scene) {
  if (!scene) return;
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
  sceneEnded_ = true;
}

// One frame: scene switch, time, input, scheduled updates, fade, drawing, release. The switch
// comes first so that a new scene gets this frame's input and update. While not animating, all of
// it stands still: game time does not move, and queued input and a requested switch wait. Without
// a view the game still advances, undrawn.
void Director::drawFrame(double dt) {
  if (!animating_) return;
  applySceneSwitch();
  gameTime_ += dt;
  ++frames_;
  // A virtual clock (a reproducible run) moves with game time.
  Clock::instance().advance(dt);
  // From here on the frame is at its new time: what input starts counts from the next frame's dt.
  Scheduler::instance().beginFrame();
  deliverInput();
  Scheduler::instance().update(static_cast<float>(dt));
  advanceFade(dt);
  if (view_) {
    view_->prepareFrame();
    drawPresentation(
        view_->framebuffer(), view_->sizeInPixels(), displayStats_,
        view_->keepsFrameContent() ? Renderer::FrameContent::Kept : Renderer::FrameContent::Lost);
    // A frame that changed nothing is what the window shows already: showing it again would only cost.
    const Renderer& renderer = Renderer::instance();
    if (renderer.lastFrameDrew()) view_->present(renderer.lastFrameDrawn());
  }
  // Drained before the cleaning below, since objects waiting in the pool may hold the last
  // references to pictures and fonts, which would then still count as used.
  ReleasePool::instance().drain();
  if (std::exchange(sceneEnded_, false)) releaseWhatScenesLeft();
}

void Director::releaseWhatScenesLeft() {
  // The pictures may go now, and another may come at the same address: the blur is made anew.
  marginBlurOf_ = nullptr;
  marginPainted_.reset();
  // The last frame's quads hold their pictures; then fonts, as a bitmap font holds its page pictures.
  Renderer::instance().forgetLastFrame();
  BitmapFont::removeUnusedFonts();
  TrueTypeFont::removeUnusedFonts();
  TextureCache::instance().removeUnusedTextures();
  returnFreeMemory();
}

// Touch points are converted here and not on arrival, so that they are measured against the stage
// left by this frame's switch.
void Director::deliverInput() {
  EventDispatcher& dispatcher = EventDispatcher::instance();
  for (const InputEvent& event : input_.take()) {
    if (event.kind == InputEvent::Kind::Touch)
      dispatcher.dispatchTouch(event.phase, event.touchId, windowToView(event.windowPoint));
    else
      dispatcher.dispatchKey(event.key, event.pressed);
  }
}

// Draws the shown scene, its veil and its margin into `framebuffer`, for the window and for
// screenshot() alike. `pixels` is the size of that target.
void Director::drawPresentation(unsigned framebuffer, Size pixels, bool stats,
                                Renderer::FrameContent content) {
  Renderer& renderer = Renderer::instance();
  const Color3B margin = presentation_.margin;
  renderer.beginFrame(framebuffer, pixels, {margin.r / 255.0f, margin.g / 255.0f, margin.b / 255.0f, 1},
                      content);
  // During the first half of a fade this is the old scene, which may have been laid out for
  // another window size; its own size therefore sets the projection, not winSize().
  Scene* shown = shownScene();
  const Size stage = shown ? shown->contentSize() : winSize();
  // Whole pixels, so that a stage that fills the window is drawn one pixel for one.
  const float scale = contentScaleFactor();
  const Rect rect = presentedRect(stage);
  const float left = std::round(rect.minX() * scale), right = std::round(rect.maxX() * scale);
  const float top = std::round(rect.minY() * scale), bottom = std::round(rect.maxY() * scale);
  // The viewport's y counts from the bottom while rect's counts from the top: in a target 1000
  // pixels high, a bottom edge at 900 gives y = 100.
  renderer.setViewport({left, pixels.height - bottom, right - left, bottom - top});
  renderer.setProjection(stage);
  queueStage(shown, stage);
  if (stats) queueStats();
  // The stage must be drawn before the backdrop sets its own viewport and projection.
  renderer.executeNow();
  if (presentation_.marginBackdrop)
    drawMarginBackdrop(framebuffer, pixels, {left, pixels.height - bottom, right - left, bottom - top},
                       shown);
}

namespace {

// The first visible sprite marked as the backdrop, in drawing order.
Sprite* backdropOf(Node* node) {
  // A hidden node hides its whole subtree from the search, as from the screen. A marked sprite
  // without a texture is passed over, but its children are still searched.
  if (!node->isVisible()) return nullptr;
  if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->isMarginBackdrop() && sprite->texture())
    return sprite;
  for (Node* child : node->children())
    if (Sprite* found = backdropOf(child)) return found;
  return nullptr;
}

// A quad over `box` (points, y up) showing the whole texture upright, tinted.
Quad pictureQuad(const Rect& box, const Texture& texture, Color4B tint) {
  // v runs the other way in a bottom-up texture, whose top row lies at v = 1.
  const float top = texture.isBottomUp() ? 1.0f : 0.0f, bottom = 1.0f - top;
  return {{{{box.minX(), box.minY()}, tint, {0, bottom}},
           {{box.maxX(), box.minY()}, tint, {1, bottom}},
           {{box.minX(), box.maxY()}, tint, {0, top}},
           {{box.maxX(), box.maxY()}, tint, {1, top}}}};
}

}  // namespace

// Blurs by drawing the picture into ever smaller targets; stretching the last one over the window
// does the rest. A 1920x1080 picture goes through 480x270, 120x68 and 48x27. The result is kept
// for as long as the same picture is asked for. Null when a target cannot be made; the kept blur
// then stays as it was.
Texture* Director::blurredBackdrop(Texture* picture) {
  if (marginBlurOf_ == picture && marginBlur_) return marginBlur_->texture();
  // Each step shrinks to a quarter at most, so that the linear filter averages the texels it skips; the
  // last is a few dozen pixels across.
  constexpr float kStep = 4;
  constexpr float kSmallest = 48;
  const float aspect = static_cast<float>(picture->pixelHeight()) / std::max(1, picture->pixelWidth());
  // Keeps the source alive while it is drawn: once the loop is under way it is the texture of the
  // previous step, whose target `step` lets go of.
  RefPtr<Texture> from(picture);
  RefPtr<RenderTarget> step;
  for (float width = static_cast<float>(picture->pixelWidth()) / kStep; from; width /= kStep) {
    const int w = std::max(static_cast<int>(kSmallest), static_cast<int>(width));
    const int h = std::max(1, static_cast<int>(std::lround(w * aspect)));
    step = RenderTarget::create(w, h, 1);
    if (!step) return nullptr;
    Renderer& renderer = Renderer::instance();
    step->begin({0, 0, 0, 0});
    renderer.pushProjection({static_cast<float>(w), static_cast<float>(h)});
    renderer.addQuad(
        0, from.get(), ProgramState::plain(), kBlendPremultiplied,
        pictureQuad({0, 0, static_cast<float>(w), static_cast<float>(h)}, *from, {255, 255, 255, 255}));
    renderer.popProjection();
    step->end();
    // Drawn now, because the next step reads these pixels.
    renderer.executeNow();
    from = step->texture();
    if (w <= kSmallest) break;
  }
  marginBlur_ = step;
  marginBlurOf_ = picture;
  return marginBlur_->texture();
}

// Fills the margin around the stage with the blurred backdrop. It leaves the plain margin colour
// when the stage covers the target, no visible sprite is marked, or the blur cannot be made.
void Director::drawMarginBackdrop(unsigned framebuffer, Size pixels, Rect stagePixels, Scene* shown) {
  const Rect whole{0, 0, pixels.width, pixels.height};
  if (stagePixels.minX() <= 0 && stagePixels.minY() <= 0 && stagePixels.maxX() >= pixels.width &&
      stagePixels.maxY() >= pixels.height)
    return;
  Sprite* backdrop = shown ? backdropOf(shown) : nullptr;
  if (!backdrop) return;
  Renderer& renderer = Renderer::instance();
  // Rounded to the 256 steps a colour channel can show, so that a change too small to see does not
  // repaint the margin.
  const auto fadeStep = static_cast<int>(fadeDarkness() * 255 + 0.5);
  // The framebuffer is part of the comparison because screenshot() draws the same scene into a
  // target of its own.
  const MarginPainted now{backdrop->texture(), framebuffer, pixels, stagePixels, fadeStep};
  // The margin painted earlier is still there unless the renderer painted over the whole window.
  if (!renderer.paintedWholeWindow() && marginPainted_ == now) return;
  Texture* blurred = blurredBackdrop(backdrop->texture());
  if (!blurred) return;
  // Grown to cover the window, centred on the stage.
  const Texture& picture = *backdrop->texture();
  // The larger ratio covers the target on both axes: a 1000x1000 picture over 2000x1000 pixels is
  // scaled by 2 to 2000x2000, the excess falling outside.
  const float scale = std::max(pixels.width / std::max(1, picture.pixelWidth()),
                               pixels.height / std::max(1, picture.pixelHeight()));
  const Size shownSize{picture.pixelWidth() * scale, picture.pixelHeight() * scale};
  const Vec2 middle{stagePixels.midX(), stagePixels.midY()};
  // A fade darkens the margin with the stage.
  const double brightness =
      std::clamp(static_cast<double>(presentation_.marginBrightness), 0.0, 1.0) * (1 - fadeDarkness());
  const auto shade = static_cast<uint8_t>(brightness * 255 + 0.5);
  renderer.setViewport(whole);
  renderer.setProjection(pixels);
  renderer.addQuad(0, blurred, ProgramState::plain(), kBlendPremultiplied,
                   pictureQuad({middle - Vec2(shownSize.width, shownSize.height) / 2, shownSize}, *blurred,
                               {shade, shade, shade, 255}));
  // The quad spans the stage too, so it is drawn only around it; the finished stage stays
  // untouched.
  renderer.executeAround(pixels, stagePixels);
  // Noted only after painting, so a failed blur is tried again next frame.
  marginPainted_ = now;
}

void Director::queueStats() {
  // Real time, not game time: the figure is to show the true speed even when the game's clock is
  // virtual.
  const double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  Renderer& renderer = Renderer::instance();
  // This frame's quads are only queued so far, so the difference counts the draws made since the
  // previous call, margin included.
  shownDrawCalls_ = renderer.drawCallCount() - drawCallsAtFrameStart_;
  drawCallsAtFrameStart_ = renderer.drawCallCount();
  ++statsFrames_;
  // A negative start means that no measuring window has been opened yet.
  if (statsWindowStart_ < 0) statsWindowStart_ = now;
  // Averaged over half a second so that the figure can be read.
  if (now - statsWindowStart_ >= 0.5) {
    // 30 frames over 0.5 s show as 60.0 fps.
    shownFps_ = statsFrames_ / (now - statsWindowStart_);
    statsWindowStart_ = now;
    statsFrames_ = 0;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.1f fps  %llu draws", shownFps_,
                static_cast<unsigned long long>(shownDrawCalls_));
  queueDebugText(renderer, text, {4, 22}, 2, {255, 255, 255, 255});
}

// 0 is clear and 1 is black. In a one-second fade it is 0.5 at 0.25 s, 1 at 0.5 s and 0.5 again at
// 0.75 s. Outside a fade the early return also avoids dividing by a zero duration.
double Director::fadeDarkness() const {
  if (!isInTransition()) return 0;
  // Through black: the old scene darkens over the first half, the new one brightens over the second.
  const double progress = fadeElapsed_ / fadeDuration_;
  return std::clamp(progress < 0.5 ? progress * 2 : 2 - progress * 2, 0.0, 1.0);
}

// The scenes change places at half time, where fadeDarkness() peaks, so the swap is hidden by the
// black.
Scene* Director::shownScene() const {
  const bool firstHalf = isInTransition() && fadeElapsed_ / fadeDuration_ < 0.5;
  return firstHalf ? outgoing_.get() : running_.get();
}

// Queues the scene and, during a fade, a black veil over the stage alone; drawMarginBackdrop()
// darkens the backdrop by itself.
void Director::queueStage(Scene* shown, Size stage) {
  Renderer& renderer = Renderer::instance();
  if (shown) shown->visit(renderer, AffineTransform::identity());
  if (!isInTransition()) return;
  const auto alpha = static_cast<uint8_t>(fadeDarkness() * 255 + 0.5);
  const Color4B black{0, 0, 0, alpha};
  const Quad veil = {{{{0, 0}, black, {0.5f, 0.5f}},
                      {{stage.width, 0}, black, {0.5f, 0.5f}},
                      {{0, stage.height}, black, {0.5f, 0.5f}},
                      {{stage.width, stage.height}, black, {0.5f, 0.5f}}}};
  // The largest float as order puts the veil over whatever the scene queued.
  renderer.addQuad(std::numeric_limits<float>::max(), Texture::white(), ProgramState::plain(),
                   kBlendPremultiplied, veil);
}

// Draws the present state into an offscreen target without advancing time or input. Null without a
// view or when the target cannot be made.
RefPtr<Image> Director::screenshot() {
  if (!view_) return nullptr;
  ReleasePool& pool = ReleasePool::instance();
  // Only what this drawing adds to the pool is drained below; objects that were already waiting,
  // perhaps still in use by the caller, stay until the frame's end.
  const size_t mark = pool.size();
  const Size window = view_->sizeInPoints();
  RefPtr<RenderTarget> target(RenderTarget::create(static_cast<int>(std::lround(window.width)),
                                                   static_cast<int>(std::lround(window.height))));
  RefPtr<Image> image;
  if (target) {
    // Without the stats, both to keep them out of the picture and to leave their frame count
    // undisturbed.
    drawPresentation(target->framebuffer(),
                     {static_cast<float>(target->pixelWidth()), static_cast<float>(target->pixelHeight())},
                     false, Renderer::FrameContent::Once);
    image = target->readImage();
  }
  target.reset();
  pool.drainFrom(mark);
  return image;
}

// Only passed on: animating_ does not change here, so pausing the frames is up to others.
void Director::applicationDidEnterBackground() {
  if (application_) application_->applicationDidEnterBackground();
}

void Director::applicationWillEnterForeground() {
  if (application_) application_->applicationWillEnterForeground();
}

// Returns the director to its starting state while keeping the view and the application. Both
// scenes are ended before they are let go. sceneEnded_ stays set by that, so the next drawn frame
// also frees the pictures and fonts they leave unused.
void Director::reset() {
  input_.clear();
  pending_.reset();
  switchAsked_ = false;
  endScene(outgoing_.get());
  endScene(running_.get());
  outgoing_.reset();
  running_.reset();
  fadeDuration_ = 0;
  fadeElapsed_ = 0;
  EventDispatcher& dispatcher = EventDispatcher::instance();
  dispatcher.setInputRoot(nullptr);
  dispatcher.resetTouches();
  dispatcher.setEnabled(true);
  animationInterval_ = 1.0 / 60;
  presentation_ = {};
  marginBlur_.reset();
  marginBlurOf_ = nullptr;
  marginPainted_.reset();
  animating_ = true;
  displayStats_ = false;
  gameTime_ = 0;
  frames_ = 0;
  // Set again as in the constructor, so that a time source put in since then does not remain.
  EventLog::instance().setTimeSource([this] { return gameTime_; });
  Renderer::instance().forgetLastFrame();
  ReleasePool::instance().drain();
}

}  // namespace engine
