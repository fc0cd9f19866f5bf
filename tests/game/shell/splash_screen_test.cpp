// The splash: its picture, and the main menu after 3.0 s and a 1.0 s fade whatever the child does.
#include "shell/splash_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/event_log.h"
#include "engine/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "shell/main_screen.h"
#include "tests/game/toolkit/toolkit_support.h"
#include "tests/support/gl_context.h"

namespace {

// Plays the splash frame by frame and reads the result from the running scene and from the global
// event log. SetUp empties the log after the base class has set up, so scenes() reports just the
// screens shown by the current test. The tests count frames at 60 to the second, so every
// runFrames call moves the point at which the later checks are made.
class SplashScreenTest : public engine::test::DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    toolkit_test::freshAudio();
    engine::EventLog::instance().clear();
  }

  // The first child of the running scene. Once the fade has begun this is already the incoming
  // screen, which is how the timing test tells the two apart.
  static engine::Node* screen() { return engine::Director::instance().runningScene()->children().at(0); }

  // Every "scene" event with the game time it came at.
  static std::vector<std::pair<std::string, double>> scenes() {
    // Peeking leaves the log intact, so the test can walk through the same events again
    // afterwards. Each "scene" event must carry a string field "class", since the result of find
    // is dereferenced unchecked.
    std::vector<std::pair<std::string, double>> found;
    for (const engine::Event& event : engine::EventLog::instance().peek())
      if (event.type == "scene") found.emplace_back(std::get<std::string>(*event.find("class")), event.time);
    return found;
  }
};

TEST_F(SplashScreenTest, ThePictureFillsTheHeightAtTheCentre) {
  engine::test::ensureGlContext(1920, 1080);
  engine::Director::instance().runWithScene(SplashScreen::createScene());
  runFrames(1);
  ASSERT_EQ(screen()->children().size(), 1u);
  auto* picture = dynamic_cast<engine::Sprite*>(screen()->children()[0]);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->textureFile(), "splash_bg.jpg");
  EXPECT_EQ(picture->position(), engine::Vec2(960, 540));
  // 1.40625 is 1080 / 768: a picture 768 high then covers the whole height.
  EXPECT_FLOAT_EQ(picture->scale(), 1.40625f);
  EXPECT_EQ(picture->tag(), 0);
  EXPECT_EQ(picture->localZOrder(), 0);
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(SplashScreenTest, TheMainMenuFollowsAfterThreeSecondsAndAFadeWhateverTheChildDoes) {
  engine::Director& director = engine::Director::instance();
  director.runWithScene(SplashScreen::createScene());
  runFrames(1);
  auto* splash = dynamic_cast<SplashScreen*>(screen());
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(engine::EventDispatcher::instance().listenersForNode(splash).size(), 2u) << "one touch, one key";

  // Each pass takes 10 + 50 = 60 frames, so with the first frame the splash is 121 frames old
  // after the loop. The touch is held over ten frames, moved and released, and then the back key
  // goes down and up.
  for (int second = 0; second < 2; ++second) {
    director.inputQueue().pushTouch(engine::TouchPhase::Began, 0, {512, 384});
    runFrames(10);
    director.inputQueue().pushTouch(engine::TouchPhase::Moved, 0, {600, 300});
    director.inputQueue().pushTouch(engine::TouchPhase::Ended, 0, {600, 300});
    director.inputQueue().pushKey(engine::kKeyBack, true);
    director.inputQueue().pushKey(engine::kKeyBack, false);
    runFrames(50);
  }
  runFrames(178 - 121);
  EXPECT_EQ(screen(), splash) << "still the splash just before 3 s";
  EXPECT_FALSE(director.isInTransition());
  // From frame 178 (2.97 s) to frame 181 (3.02 s), which puts the 3 s mark between the two groups
  // of checks.
  runFrames(3);
  EXPECT_TRUE(director.isInTransition()) << "the fade has begun";
  EXPECT_NE(dynamic_cast<MainScreen*>(screen()), nullptr);
  // Brings the count to 243 frames, or 4.05 s, just past the end of the fade, so that the menu's
  // own scene event is in the log.
  runFrames(62);

  const auto shown = scenes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, "SplashScreen");
  EXPECT_EQ(shown[1].first, "MainScreen");
  EXPECT_NEAR(shown[1].second, 4.0, 2.0 / 60) << "3.0 s of splash and 1.0 s of fade";
  // The limit of 2.9 s stays clear of the change at 3 s, so whatever the fade or the menu logs is
  // not held against the splash.
  for (const engine::Event& event : engine::EventLog::instance().peek())
    if (event.time < 2.9) {
      EXPECT_EQ(event.type, "scene") << "the splash's input changes nothing";
    }
}

}  // namespace
