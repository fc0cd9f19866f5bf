// The application object: its owner slot, the surface it asks for, the launch sequence, background and back.
#include "app/app_delegate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/base/event_log.h"
#include "engine/base/store.h"
#include "engine/platform/state_hook.h"
#include "shell/splash_screen.h"
#include "tests/game/toolkit/toolkit_support.h"
#include "tests/support/gl_context.h"

namespace {

namespace fs = std::filesystem;

// A drawing view that only remembers that it was made and destroyed.
class StandInView final : public engine::View {
 public:
  // The flag belongs to the test and must outlive the view, whose destructor writes to it.
  explicit StandInView(bool* destroyed) : destroyed_(destroyed) {}
  ~StandInView() override { *destroyed_ = true; }
  engine::Size sizeInPoints() const override { return {1024, 768}; }
  engine::Size sizeInPixels() const override { return {1024, 768}; }
  void present(const std::optional<std::vector<engine::Rect>>&) override {}

 private:
  bool* destroyed_;
};

// The events since the last look, as "type value" lines: "music bgm.mp3", "store-set isGameInstallOnce".
std::vector<std::string> events() {
  // Reading the log empties it, so a bare call to this function serves to drop the events of a
  // setup step.
  std::vector<std::string> lines;
  for (const engine::Event& event : engine::EventLog::instance().take()) {
    std::string line = event.type;
    // The names are tried in this fixed order and those present are appended; an event with none
    // of them, such as "music-stop", stays a bare type.
    for (const char* key : {"file", "key", "class"})
      if (const auto* value = event.find(key)) line += " " + std::get<std::string>(*value);
    // Only floating-point values are shown, cut to three characters: 0.2 becomes "0.200000" and
    // then "0.2". Values of other types are left out, which is why a "store-set" line ends with
    // its key.
    if (const auto* value = event.find("value"); value && std::holds_alternative<double>(*value))
      line += " " + std::to_string(std::get<double>(*value)).substr(0, 3);
    lines.push_back(line);
  }
  return lines;
}

class AppLaunchTest : public engine::test::DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    toolkit_test::freshAudio();
    engine::EventLog::instance().clear();
    // Process id and test name together give each test its own folder, so a mark stored by one
    // launch cannot reach another test.
    storeFolder_ =
        (fs::temp_directory_path() / ("plumvale-app-" + std::to_string(getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
    fs::remove_all(storeFolder_);
    // Opened after the old folder is removed, so every test begins as a first launch.
    engine::Store::instance().open(storeFolder_);
  }
  void TearDown() override {
    // The tests change globals such as isMusic and whichGame, which would otherwise carry over
    // into the next test.
    resetGlobals();
    // One test ends with the director having no view, so the context is ensured before the base
    // class tears down.
    engine::test::ensureGlContext();
    DirectorTest::TearDown();
    fs::remove_all(storeFolder_);
  }

  std::string storeFolder_;
};

TEST_F(AppLaunchTest, TheLaunchRunsItsStepsInOrder) {
  engine::Director& director = engine::Director::instance();
  // Both settings start at values the launch has to change; otherwise the checks below could pass
  // without it doing anything.
  director.setDisplayStats(true);
  director.setAnimationInterval(0.5);
  AppDelegate& app = AppDelegate::initNativeSide();
  EXPECT_EQ(app.surfaceAttributes().depth, 24);
  EXPECT_TRUE(app.applicationDidFinishLaunching());
  EXPECT_FALSE(director.isDisplayingStats());
  EXPECT_EQ(director.animationInterval(), 1.0 / 60);
  runFrames(1);
  // The install mark is written and flushed before the music starts, and the scene comes last. The
  // events are read after one frame, when the splash is already running.
  EXPECT_EQ(events(), (std::vector<std::string>{"store-set isGameInstallOnce", "store-flush", "music-stop",
                                                "music bgm.mp3", "music-volume 0.2", "scene SplashScreen"}));
  EXPECT_NE(dynamic_cast<SplashScreen*>(director.runningScene()->children().at(0)), nullptr);
  EXPECT_FALSE(director.isInTransition()) << "the splash comes without a transition";
  // The event lines do not show whether the track loops, so that is read from the recording
  // backend. The cast to a reference throws if another backend is installed.
  const auto music = toolkit_test::callsOf(
      dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioPlayer::instance().backend()),
      engine::AudioCall::Kind::PlayMusic);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(music[0].loop);
}

TEST_F(AppLaunchTest, TheFirstLaunchIsMarkedOnceOnTheStore) {
  AppDelegate::initNativeSide().applicationDidFinishLaunching();
  EXPECT_TRUE(fs::exists(fs::path(storeFolder_) / engine::Store::kFileName)) << "flushed";
  // Drops the first launch's events, among them its own "store-set" and "store-flush", which would
  // fail the loop below.
  events();
  // The next process: the same store read from disk, a new application object.
  engine::Store::instance().open(storeFolder_);
  EXPECT_TRUE(engine::Store::instance().getBool(kKeyInstalledOnce));
  AppDelegate::initNativeSide().applicationDidFinishLaunching();
  for (const std::string& line : events()) {
    // Searching from position 0 can match only at the start, so a result of 0 means that the line
    // begins with "store-set".
    EXPECT_NE(line.rfind("store-set", 0), 0u) << line;
    EXPECT_NE(line, "store-flush");
  }
}

TEST_F(AppLaunchTest, ALaunchAgainKeepsTheGlobalsAndShowsTheSplashAgain) {
  AppDelegate::initNativeSide().applicationDidFinishLaunching();
  runFrames(30);
  // These values are set between the two launches, so a second launch that resets the globals
  // would be noticed.
  isMusic = false;
  whichGame = 7;
  whichNumber = 12;
  // Kept only to compare addresses; it is not dereferenced after the second launch, which replaces
  // this scene.
  engine::Scene* first = engine::Director::instance().runningScene();
  events();
  AppDelegate::initNativeSide().applicationDidFinishLaunching();
  runFrames(1);
  // The mark is already stored, so no store events come. With isMusic false the track is still
  // started, but at volume 0.0 instead of 0.2.
  EXPECT_EQ(events(), (std::vector<std::string>{"music-stop", "music bgm.mp3", "music-volume 0.0",
                                                "scene SplashScreen"}));
  EXPECT_NE(engine::Director::instance().runningScene(), first);
  EXPECT_EQ(whichGame, 7);
  EXPECT_EQ(whichNumber, 12);
}

TEST_F(AppLaunchTest, AViewIsMadeWithTheTitleOnlyWhenThereIsNone) {
  engine::Director& director = engine::Director::instance();
  engine::View* existing = director.view();
  bool destroyed = false;
  std::vector<engine::WindowOptions> asked;
  // Records what the application asks for, so the test can tell both whether a view was requested
  // and with which options.
  const auto standIn = [&](const engine::WindowOptions& options) -> std::unique_ptr<engine::View> {
    asked.push_back(options);
    return std::make_unique<StandInView>(&destroyed);
  };

  AppDelegate& withView = AppDelegate::initNativeSide();
  withView.setViewFactory(standIn);
  withView.applicationDidFinishLaunching();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(director.view(), existing);

  director.reset();
  // With no view left, the launch has to ask the factory, and the test expects exactly one
  // request.
  director.setView(nullptr);
  AppDelegate& withoutView = AppDelegate::initNativeSide();
  withoutView.setViewFactory(standIn);
  withoutView.applicationDidFinishLaunching();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Plumvale");
  EXPECT_EQ(asked[0].surface.stencil, 8);
  EXPECT_NE(director.view(), nullptr);
  EXPECT_NE(director.view(), existing);

  // A re-initialisation destroys the object in the slot, and the view it made goes with it.
  director.reset();
  AppDelegate& next = AppDelegate::initNativeSide();
  // The slot must already point to the new object, while the old one has taken its view along and
  // left the director's view pointer null, not dangling.
  EXPECT_EQ(AppDelegate::instance(), &next);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(director.view(), nullptr);
}

TEST_F(AppLaunchTest, TheSurfaceIsEightBitsAColourWithDepthAndStencil) {
  const engine::SurfaceAttributes surface = AppDelegate::initNativeSide().surfaceAttributes();
  // Gathered in a fixed order, the colour channels first and the samples last, so that one
  // comparison covers the whole surface.
  const int fields[] = {surface.red,   surface.green,   surface.blue,   surface.alpha,
                        surface.depth, surface.stencil, surface.samples};
  EXPECT_EQ(std::vector<int>(std::begin(fields), std::end(fields)), (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
}

TEST_F(AppLaunchTest, BackgroundStopsTheFrameLoopAndForegroundStartsIt) {
  AppDelegate::initNativeSide().applicationDidFinishLaunching();
  // Drops the launch's events, so the empty log expected at the end speaks only for the background
  // and foreground steps.
  events();
  ApplicationHandle handle;
  engine::Director& director = engine::Director::instance();
  handle.applicationDidEnterBackground();
  EXPECT_FALSE(director.isAnimating());
  // Game time shows whether frames take effect: ten frames in the background must leave it as it
  // is, and a single one after the return must move it on.
  const double time = director.gameTime();
  runFrames(10);
  EXPECT_EQ(director.gameTime(), time) << "nothing runs in the background";
  handle.applicationWillEnterForeground();
  EXPECT_TRUE(director.isAnimating());
  runFrames(1);
  EXPECT_GT(director.gameTime(), time);
  EXPECT_TRUE(events().empty()) << "the music is neither paused nor resumed";
}

TEST_F(AppLaunchTest, TheStateCommandShowsTheGlobals) {
  AppDelegate::initNativeSide();
  // The quote inside the text checks the escaping: it must appear in the JSON as a backslash and a
  // quote.
  spTest = "fru\"it";
  spellingList = {"apple", "kiwi"};
  spellingLevelList = {1, 0};
  whichGame = 9;
  // Fields the test does not set, such as whichNumber at 1 and isSound at true, are expected at
  // their starting values.
  EXPECT_EQ(engine::currentState(),
            R"({"whichGame":9,"whichNumber":1,"isSound":true,"isMusic":true,"randStartNo":1,)"
            R"("isWordMatching":false,"spTest":"fru\"it","spellingList":["apple","kiwi"],)"
            R"("spellingLevelList":[1,0],"leftHanded":false,"writeFromMemory":false,"child":"Child 1"})");
  // These globals outlive the test, so they are emptied again here.
  spTest.clear();
  spellingList.clear();
  spellingLevelList.clear();
}

}  // namespace
