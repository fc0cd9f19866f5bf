// The director: scene switches between frames, the fade's timing and picture, input during it, the frame
// loop, and what a gone scene leaves behind.
#include <gtest/gtest.h>

#include "engine/action/interval_actions.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

// A screen layer that counts its frames and the touches it hears.
class CountingLayer final : public Layer {
 public:
  // Sets the layer up in an order that matters. The base class goes first, and if it fails no
  // listener or update is registered.
  bool init() override {
    if (!Layer::init()) return false;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch*) {
      // Counts only the beginning of a touch, so one tap() adds exactly one here whatever its
      // ending does.
      ++touches;
      return true;
    };
    // The listener is registered for this layer, and its callback writes to the layer's own
    // counter.
    EventDispatcher::instance().addListener(listener, this);
    // Without this the updates count would stay at zero, and the tests that compare it with the
    // number of frames would fail.
    scheduleUpdate();
    return true;
  }
  // Ignores the time step, so the count is of calls: ten frames give 10 however long each one
  // lasts.
  void update(float) override { ++updates; }
  int touches = 0;
  int updates = 0;
};

// A scene holding one CountingLayer (what every screen's createScene builds) and a full-window colour.
Scene* screen(Color3B colour, CountingLayer** layer = nullptr) {
  Scene* scene = Scene::create();
  // The layer is the scene's first child, which the fade test relies on when it compares
  // children()[0] with it.
  auto* counting = make<CountingLayer>();
  counting->addChild(ColorLayer::create({colour.r, colour.g, colour.b, 255}));
  scene->addChild(counting);
  // The caller gets a plain pointer that owns nothing. A test that reads the layer after its scene
  // has gone must hold a reference of its own.
  if (layer) *layer = counting;
  return scene;
}

// Takes the log, which also empties it, and keeps class name and time of the scene events. Events
// of other types are dropped with it, so a bare call serves to forget what came before.
std::vector<std::pair<std::string, double>> sceneEvents() {
  std::vector<std::pair<std::string, double>> scenes;
  for (const Event& event : EventLog::instance().take())
    if (event.type == "scene") scenes.emplace_back(std::get<std::string>(*event.find("class")), event.time);
  return scenes;
}

// Only queues the two phases. Nothing reaches a listener until a later frame handles the queue, so
// each test chooses the frame that sees the tap.
void tap() {
  Director::instance().inputQueue().pushTouch(TouchPhase::Began, 0, {5, 5});
  Director::instance().inputQueue().pushTouch(TouchPhase::Ended, 0, {5, 5});
}

using DirectorFadeTest = DirectorTest;

TEST_F(DirectorFadeTest, FirstSceneRunsAtOnceAndNamesItsScreenLayer) {
  Director::instance().runWithScene(screen(kBlack));
  EXPECT_TRUE(Director::instance().runningScene()->isRunning());
  const auto events = sceneEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "CountingLayer");
  // No frame has run yet, so the event carries time zero.
  EXPECT_EQ(events[0].second, 0.0);
}

TEST_F(DirectorFadeTest, FadeStopsTheOldSceneAtOnceAndOpensInputAtItsEnd) {
  CountingLayer* oldLayer = nullptr;
  CountingLayer* newLayer = nullptr;
  Director& director = Director::instance();
  director.runWithScene(screen({255, 0, 0}, &oldLayer));
  const RefPtr<CountingLayer> keepOld(oldLayer);  // the old scene dies when the fade ends
  runFrames(10);
  // Throws away the first scene's event, so that the emptiness check during the fade sees only
  // what the fade logs.
  sceneEvents();
  Scene* next = screen({0, 255, 0}, &newLayer);
  // A move of 100 points in 10 s would go on visibly through the fade. The unchanged position
  // therefore shows that actions stop with the old scene, not just its updates.
  oldLayer->runAction(MoveBy::create(10, {100, 0}));
  director.replaceScene(next, 1.0f);
  EXPECT_EQ(director.runningScene()->children()[0], oldLayer);  // applied between frames

  // This frame applies the switch. The old layer stays at 10 updates and the new one gets its
  // first, which with the 58 frames below makes 59.
  runFrames(1);
  EXPECT_FALSE(oldLayer->isRunning());
  EXPECT_TRUE(newLayer->isRunning());
  EXPECT_EQ(oldLayer->updates, 10);
  const Vec2 frozen = oldLayer->position();
  tap();
  runFrames(58);
  EXPECT_TRUE(director.isInTransition());
  EXPECT_EQ(oldLayer->position(), frozen);
  EXPECT_EQ(newLayer->updates, 59);  // the incoming scene runs during the fade
  EXPECT_TRUE(sceneEvents().empty());
  // Queued before the frame that ends the fade, and still dropped: input opens only for frames
  // after it.
  tap();
  runFrames(1);  // the 60th frame of a 1 s fade ends it
  EXPECT_FALSE(director.isInTransition());
  EXPECT_EQ(oldLayer->touches + newLayer->touches, 0);
  const auto events = sceneEvents();
  ASSERT_EQ(events.size(), 1u);
  // Ten frames before the fade and sixty in it: the scene is logged when the fade ends, not when
  // it was asked for.
  EXPECT_NEAR(events[0].second, 70.0 / 60, 1e-6);
  tap();
  runFrames(1);
  EXPECT_EQ(newLayer->touches, 1);
}

TEST_F(DirectorFadeTest, FadeGoesThroughBlack) {
  Director& director = Director::instance();
  director.runWithScene(screen({255, 0, 0}));
  director.replaceScene(screen({0, 255, 0}), 1.0f);
  struct Sample {
    int frames;  // frames run before the shot, counted from the start of the fade
    Color4B expected;
  };
  constexpr Sample samples[] = {
      {15, {127, 0, 0, 255}},  // a quarter: the old scene at half its light
      {30, {0, 0, 0, 255}},    // half-way: black
      {45, {0, 128, 0, 255}},  // three quarters: the new scene at half its light
      {60, {0, 255, 0, 255}},  // the end
  };
  int done = 0;
  for (const Sample& sample : samples) {
    // The shot below draws a frame itself, so one fewer is run here. For the first sample 14
    // frames run and the shot draws the 15th; for the second 30 - 15 - 1 = 14 run again.
    runFrames(sample.frames - done - 1);
    done = sample.frames;
    RefPtr<Image> shot(drawFrameAndShoot());
    const Color4B pixel = pixelAtGl(*shot, 300, 300);
    // Three steps of 255 are allowed for rounding in the blend.
    EXPECT_NEAR(pixel.r, sample.expected.r, 3) << sample.frames;
    EXPECT_NEAR(pixel.g, sample.expected.g, 3) << sample.frames;
  }
}

TEST_F(DirectorFadeTest, ReplacementDuringAFadeWaitsAndTheLatestWins) {
  Director& director = Director::instance();
  director.runWithScene(screen(kBlack));
  sceneEvents();
  Scene* second = screen(kBlack);
  director.replaceScene(second, 0.5f);
  // Ten of the first fade's 30 frames, so both requests below arrive while it is under way.
  runFrames(10);
  CountingLayer* skipped = nullptr;
  director.replaceScene(screen(kBlack, &skipped), 0.5f);
  // Held by hand, because its scene is replaced before it ever runs and the counters are read many
  // frames later.
  skipped->retain();
  Scene* last = screen(kBlack);
  director.replaceScene(last, 0.5f);
  runFrames(20);  // the first fade ends
  EXPECT_EQ(director.runningScene(), second);
  // Frame 31 takes up the waiting request and is also the first frame of the second fade, which
  // therefore ends at frame 60, or 1.0 s.
  runFrames(1);
  EXPECT_EQ(director.runningScene(), last);
  EXPECT_TRUE(director.isInTransition());
  EXPECT_EQ(skipped->updates, 0);
  EXPECT_FALSE(skipped->isRunning());
  skipped->release();
  runFrames(30);
  const auto events = sceneEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NEAR(events[0].second, 0.5, 1e-6);
  EXPECT_NEAR(events[1].second, 1.0, 1e-6);  // started with the frame after the first fade
}

TEST_F(DirectorFadeTest, CutWithoutFadeSwitchesAtTheNextFrame) {
  Director& director = Director::instance();
  CountingLayer* first = nullptr;
  director.runWithScene(screen(kBlack, &first));
  runFrames(1);
  Scene* next = screen(kBlack);
  director.replaceScene(next, 0);
  EXPECT_TRUE(first->isRunning());
  runFrames(1);
  EXPECT_EQ(director.runningScene(), next);
  EXPECT_FALSE(director.isInTransition());
  // One event for the first scene and one for the cut: a switch without a fade is logged as well.
  EXPECT_EQ(sceneEvents().size(), 2u);
}

using DirectorLoopTest = DirectorTest;

TEST_F(DirectorLoopTest, AGoneSceneTakesItsPicturesAndFontsWithIt) {
  Director& director = Director::instance();
  // Asked for before the baseline is read, so that this shared texture cannot be taken for
  // something the scene left behind.
  Texture::white();
  director.runWithScene(Scene::create());
  runFrames(1);
  const size_t before = Texture::liveBytes();
  Scene* shown = Scene::create();
  shown->addChild(Sprite::create("bg.jpg"));
  shown->addChild(Label::createWithBMFont("font.fnt", "Apple"));
  shown->addChild(Label::createWithTTF("Apple", "aachenb.ttf", 40));
  director.replaceScene(shown, 0);
  runFrames(1);
  // Without this check the final comparison would also pass if the scene had loaded nothing.
  ASSERT_GT(Texture::liveBytes(), before);
  director.replaceScene(Scene::create(), 0);
  // The first of these frames applies the cut; the memory is compared after one more.
  runFrames(2);
  EXPECT_EQ(Texture::liveBytes(), before);
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(DirectorLoopTest, StoppedLoopUpdatesAndDrawsNothing) {
  Director& director = Director::instance();
  CountingLayer* layer = nullptr;
  director.runWithScene(screen(kBlack, &layer));
  runFrames(3);
  director.stopAnimation();
  // Queued while the loop stands still, to show that the tap is neither delivered nor lost.
  tap();
  runFrames(5);
  EXPECT_EQ(layer->updates, 3);
  EXPECT_EQ(layer->touches, 0);
  // Game time stands still too: three frames counted, the five after the stop not.
  EXPECT_NEAR(director.gameTime(), 3.0 / 60, 1e-9);
  director.startAnimation();
  runFrames(1);
  EXPECT_EQ(layer->updates, 4);
  EXPECT_EQ(layer->touches, 1);  // input waits for the loop to turn again
}

// Tells when it dies.
class MortalNode final : public Node {
 public:
  // The flag belongs to the test and must outlive the node, since the destructor writes to it.
  bool init(bool* dead) {
    dead_ = dead;
    return true;
  }
  ~MortalNode() override { *dead_ = true; }

 private:
  bool* dead_ = nullptr;
};

TEST_F(DirectorLoopTest, ReleasePoolDrainsAtTheEndOfEveryFrame) {
  Director::instance().runWithScene(screen(kBlack));
  runFrames(1);
  bool kept = false, dropped = false;
  Director::instance().runningScene()->addChild(make<MortalNode>(&kept));
  // Nobody but the release pool holds this node, whereas the one above is also held by the scene.
  make<MortalNode>(&dropped);
  EXPECT_FALSE(dropped);
  runFrames(1);
  EXPECT_TRUE(dropped);
  EXPECT_FALSE(kept);
  // Ends the scene while both flags are still in scope, so the node's last write lands in a live
  // variable.
  Director::instance().reset();
  EXPECT_TRUE(kept);  // the scene ended with the reset
}

TEST_F(DirectorLoopTest, GameTimeStampsTheEventLog) {
  Director::instance().runWithScene(screen(kBlack));
  runFrames(30);
  EventLog::instance().record("log", {{"text", "5"}});
  // Starting the scene logs an event of its own, so the last entry is the one to look at. 30
  // frames at 1/60 s give 0.5.
  EXPECT_NEAR(EventLog::instance().peek().back().time, 0.5, 1e-9);
  EXPECT_EQ(Director::instance().frameCount(), 30u);
}

TEST_F(DirectorLoopTest, AVirtualClockMovesWithGameTime) {
  Clock& clock = Clock::instance();
  clock.useVirtual(1000);
  const int64_t before = clock.ticks();
  Director::instance().runWithScene(screen(kBlack));
  runFrames(60);
  // One second of frames; every read moves the clock on by one tick more.
  EXPECT_NEAR(static_cast<double>(clock.ticks() - before), Clock::kTicksPerSecond, 1000);
  // The clock is shared by the whole process, so the next test must find it on system time again.
  clock.useSystem();
}

TEST_F(DirectorLoopTest, ScreenshotShowsTheSceneUprightInPixels) {
  Scene* scene = screen(kBlack);
  scene->addChild(ColorLayer::create({255, 255, 255, 255}, 1024, 100));  // a white band at the bottom
  Director::instance().runWithScene(scene);
  RefPtr<Image> shot(Director::instance().screenshot());
  ASSERT_EQ(shot->width(), 1024);
  ASSERT_EQ(shot->height(), 768);
  EXPECT_EQ(shot->pixelAt(10, 760), (Color4B{255, 255, 255, 255}));
  EXPECT_EQ(shot->pixelAt(10, 10), (Color4B{0, 0, 0, 255}));
  // A window-sized picture and its render target go as soon as their holder lets go, not at the end of a
  // frame: automation may take hundreds of shots between two frames.
  EXPECT_EQ(shot->referenceCount(), 1u);
  EXPECT_FALSE(ReleasePool::instance().contains(shot.get()));
}

TEST_F(DirectorLoopTest, StatisticsShowOnlyWhenSwitchedOn) {
  // Draws a frame on each call, so a changed setting shows in the very next count. It looks only
  // at the bottom-left 200 by 30 pixels.
  const auto litPixels = [] {
    RefPtr<Image> shot(drawFrameAndShoot());
    int lit = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 200; ++x) lit += pixelAtGl(*shot, x, y).r > 128;
    return lit;
  };
  Director::instance().runWithScene(screen(kBlack));
  EXPECT_EQ(litPixels(), 0);
  Director::instance().setDisplayStats(true);
  EXPECT_GT(litPixels(), 50);
}

}  // namespace
}  // namespace engine::test
