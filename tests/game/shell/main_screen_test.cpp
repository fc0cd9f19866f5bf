// The main menu: the track restarts on every visit, the play button's single-action guard, the music and
// sound switches through the two volumes, links and sharing, and the exit pop-up with the back key.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/addresses.h"
#include "app/globals.h"
#include "corner/parent_gate.h"
#include "engine/audio/audio_player.h"
#include "engine/base/random.h"
#include "shell/exit_screen.h"
#include "shell/main_screen.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/screen_frame.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;

// Opens the main menu and finds its parts by picture or, for the switches, by position. Tests
// start from an emptied event log, so their expected lists hold just what their own taps and key
// presses cause.
class MainScreenTest : public ShellTest {
 protected:
  void startMenu() {
    start(MainScreen::createScene());
    events();
  }
  engine::Sprite* sprite(const std::string& file) const {
    engine::Sprite* found = find(screen(), file);
    EXPECT_NE(found, nullptr) << file;
    return found;
  }
  engine::Sprite* playButton() const { return sprite("btn_play.png"); }
  // The left tree holds button 1, icon 1, button 2, icon 2, ...: an icon is found there whatever its picture.
  engine::Sprite* treeChild(size_t index) const {
    // The cast is unchecked and relies on the tree's children being sprites; an index past the
    // last child makes at() throw.
    return static_cast<engine::Sprite*>(sprite("tree_left.png")->children().at(index));
  }
  // Counting starts at 1: button 3 is child 4 and its icon is child 5.
  engine::Sprite* button(int i) const { return treeChild(2 * (i - 1)); }
  engine::Sprite* icon(int i) const { return treeChild(2 * (i - 1) + 1); }
  // Queues two touches with different ids before a single frame runs, so both reach the menu in
  // that frame, with no time between them for the screen to change.
  static void tapPlayTwiceInOneFrame(engine::Vec2 at) {
    auto& input = engine::Director::instance().inputQueue();
    input.pushTouch(engine::TouchPhase::Began, 0, at);
    input.pushTouch(engine::TouchPhase::Began, 1, at);
    runFrames(1);
  }
};

// The whole log is compared, so the order counts too: the old track stops, the new one starts, and
// the volume follows. A switched-off track still plays, at volume 0.
TEST_F(MainScreenTest, EveryVisitRestartsTheTrackAtTheVolumeOfTheMusicSwitch) {
  struct Row {
    bool music;
    bool sound;
    const char* volume;
    const char* musicIcon;
    const char* soundIcon;
  };
  const Row rows[] = {
      {true, true, "music-volume 0.2", "mainIcon_1.png", "mainIcon_2.png"},
      {false, true, "music-volume 0", "mainIcon_1_1.png", "mainIcon_2.png"},
      {true, false, "music-volume 0.2", "mainIcon_1.png", "mainIcon_2_1.png"},
  };
  for (const Row& row : rows) {
    isMusic = row.music;
    isSound = row.sound;
    engine::Director::instance().reset();
    // Clears what the reset may have logged before the visit that is being checked.
    events();
    start(MainScreen::createScene());
    EXPECT_EQ(events(), (Lines{"music-stop", "music bgm.mp3 loop", row.volume, "scene MainScreen"}));
    EXPECT_EQ(icon(1)->textureFile(), row.musicIcon);
    EXPECT_EQ(icon(2)->textureFile(), row.soundIcon);
  }
}

TEST_F(MainScreenTest, TheTitleBoardHangsAboveTheCanvasAndSwings) {
  // Two window shapes show that heights scale by height / 768 and sideways distances by width /
  // 1024.
  for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
    engine::test::ensureGlContext(width, height);
    engine::Director::instance().reset();
    startMenu();
    engine::Sprite* board = sprite("title_bg.png");
    EXPECT_EQ(board->anchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    // At 1920 by 1080 the factor is 1.40625, so the board hangs from about 1195, above the
    // window's top at 1080.
    EXPECT_FLOAT_EQ(board->positionY(), height / 768.0f * 850);
    EXPECT_LT(board->boundingBox().origin.y, height) << "its lower edge shows";
    EXPECT_EQ(board->numberOfRunningActions(), 1);
    // Measured from the right edge: 1024 - 102 = 922 in the small window, and 1920 - 191.25 =
    // 1728.75 in the wide one.
    EXPECT_FLOAT_EQ(sprite("tree_right.png")->positionX(), width - width / 1024.0f * 102);
    const float scale = height / 768.0f;
    runFrames(29);
    EXPECT_NEAR(playButton()->scale(), 1.5f * scale, 0.01f) << "popped in over 0.5 s";
    runFrames(12);
    EXPECT_NEAR(playButton()->scale(), scale, 0.01f) << "settled at the base scale 0.2 s later";
    EXPECT_EQ(playButton()->numberOfRunningActions(), 1);
    // The frame runs add up: 29 + 12 + 109 = 150 frames, or 2.5 seconds at 60 a second. Changing
    // an earlier run shifts this check as well.
    runFrames(109);
    EXPECT_NEAR(board->rotation(), -2.5f, 0.1f) << "half way to -5 degrees after 2.5 s";
  }
  // Returns to the default window size, so the last size of the loop does not carry over into
  // later tests.
  engine::test::ensureGlContext();
}

TEST_F(MainScreenTest, PlayFadesToTheTopHubOnceForTwoQuickTaps) {
  startMenu();
  // Lets the play button finish popping in, which takes 0.7 seconds, before its centre is worked
  // out for the touches.
  runFrames(60);
  tapPlayTwiceInOneFrame(centreInView(*playButton()));
  EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
  EXPECT_EQ(playButton()->children().size(), 1u) << "one burst";
  // The target is already known while the fade runs; the scene event is looked for after 61 more
  // frames, and a second one would break the comparison.
  EXPECT_EQ(nextScreen(), "MainLevelScreen");
  runFrames(61);
  EXPECT_EQ(events("scene"), Lines{"scene MainLevelScreen"});
}

// Each switch is tapped off and on again. The click comes first in every list, and the volume
// changes after it.
TEST_F(MainScreenTest, TheSwitchesActThroughTheVolumesAndAreHeardGoingOff) {
  startMenu();
  auto& audio = engine::AudioPlayer::instance();
  tap(*button(1));
  EXPECT_FALSE(isMusic);
  EXPECT_EQ(icon(1)->textureFile(), "mainIcon_1_1.png");
  EXPECT_EQ(events(), (Lines{"sound btn_click.mp3", "music-volume 0"}));
  tap(*button(1));
  EXPECT_TRUE(isMusic);
  EXPECT_EQ(icon(1)->textureFile(), "mainIcon_1.png");
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.2f);
  // Drops the events of switching the music back on, so the next list belongs to the sound switch
  // alone.
  events();

  tap(*button(2));
  EXPECT_FALSE(isSound);
  EXPECT_EQ(icon(2)->textureFile(), "mainIcon_2_1.png");
  EXPECT_EQ(events(), (Lines{"sound btn_click.mp3", "effects-volume 0"}))
      << "the click starts before the switch";
  tap(*button(2));
  EXPECT_TRUE(isSound);
  EXPECT_EQ(events(), (Lines{"sound btn_click.mp3", "effects-volume 1"})) << "started, at volume 0";
  EXPECT_FALSE(std::filesystem::exists(storeFolder_)) << "the switches are not persisted";
}

TEST_F(MainScreenTest, StoreShareAndAboutGoToTheirPagesAndTheHostThroughTheGate) {
  startMenu();
  const std::pair<int, const char*> rows[] = {
      {3, "url https://plumvale.org/app"},
      {4, "host ShareAppLinkAndroidJNI"},
      {5, "url https://plumvale.org/about.html"},
  };
  // Each round depends on the one before having removed its gate, because the pop-up is found by a
  // tag that all the gates share.
  for (const auto& [index, effect] : rows) {
    tap(*button(index));
    // The exact list matters: a link or host call made before the riddle is solved would appear
    // here as an extra entry.
    EXPECT_EQ(events(), (Lines{"sound btn_click.mp3"})) << "button " << index << ": nothing leaves yet";
    auto* gate = dynamic_cast<ParentGate*>(screen()->getChildByTag(kPopupTag));
    ASSERT_NE(gate, nullptr) << "button " << index;
    // Solves the riddle by tapping the keys of its own answer in order, so the test works for
    // whatever riddle is drawn.
    for (int key : gate->riddle().answer()) tap(*gate->key(key));
    const Lines heard = events();
    ASSERT_FALSE(heard.empty());
    // Only the last event is compared, since the keys may log events of their own before the
    // effect.
    EXPECT_EQ(heard.back(), effect) << "button " << index;
    runFrames(1);
    EXPECT_EQ(screen()->getChildByTag(kPopupTag), nullptr);
  }
  EXPECT_EQ(std::string(kStorePageAddress), "https://plumvale.org/app");
  EXPECT_TRUE(std::string(kAboutPageAddress).ends_with("/about.html"));
}

TEST_F(MainScreenTest, TheExitPopUpSilencesTheMenuAndTheBackKeyClosesItThenLeaves) {
  startMenu();
  runFrames(60);
  tap(*sprite("mainButtonExit.png"));
  // The cast gives null for a node of another type, so the assertion checks the kind of pop-up as
  // well as its presence.
  auto* popup = dynamic_cast<ExitScreen*>(screen()->getChildByTag(kPopupTag));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->localZOrder(), kPopupTag);
  events();
  // These buttons lie under the open pop-up. The unchanged music flag, the same pop-up pointer,
  // the same screen and the empty log together show that no touch got through.
  for (const char* file : {"mainButton_1.png", "mainButton_3.png", "mainButtonExit.png"}) tap(*sprite(file));
  EXPECT_TRUE(isMusic);
  EXPECT_EQ(screen()->getChildByTag(kPopupTag), popup) << "no second pop-up";
  EXPECT_EQ(nextScreen(), "MainScreen");
  EXPECT_TRUE(events().empty()) << "a touch outside the board's buttons does nothing";

  pressBack();
  EXPECT_EQ(screen()->getChildByTag(kPopupTag), nullptr);
  EXPECT_TRUE(events("host").empty());
  // With the pop-up gone, the same key now asks the host to leave; the empty host log above shows
  // that the first press did not.
  pressBack();
  EXPECT_EQ(events("host"), Lines{"host exitGame"});
}

TEST_F(MainScreenTest, NoClosesThePopUpAndYesLeaves) {
  startMenu();
  tap(*sprite("mainButtonExit.png"));
  tap(*sprite("btn_no.png"));
  EXPECT_EQ(screen()->getChildByTag(kPopupTag), nullptr);
  EXPECT_TRUE(events("host").empty());
  tap(*sprite("mainButtonExit.png"));
  ASSERT_NE(screen()->getChildByTag(kPopupTag), nullptr) << "a fresh pop-up";
  // Clears the clicks of closing and reopening, so the final list holds just the answer yes: its
  // click, then the host call.
  events();
  tap(*sprite("btn_yes.png"));
  EXPECT_EQ(events(), (Lines{"sound btn_click.mp3", "host exitGame"}));
}

}  // namespace
