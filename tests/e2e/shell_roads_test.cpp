// The roads a child walks from launch, on the real plumvale binary: splash to menu, into the hubs and back
// out with the back key, the music and sound switches, the exit pop-up, and the first-launch flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/plumvale_process.h"
#include "e2e/road.h"
#include "tracing/stroke_paths.h"

namespace {

using e2e::kFade;
using e2e::Road;
using nlohmann::json;

// A file that cannot be opened reads as an empty string, so a search in it finds nothing and the
// expectation on it fails.
std::string readFile(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ShellRoads, TheSplashFadesToTheMenuAfterThreeSeconds) {
  Road road;
  // At 60 steps a second this is 179 steps, one short of three seconds, so the splash must still
  // be the one screen reported.
  road.step(3 * 60 - 1);
  EXPECT_EQ(road.screens(), std::vector<json>{"SplashScreen"});
  // The extra step completes the three seconds and kFade covers the fade. The list holds just the
  // screens that came since the last call, so the splash is not in it again.
  road.step(kFade + 1);
  EXPECT_EQ(road.screens(), std::vector<json>{"MainScreen"}) << "3.0 s of splash and 1.0 s of fade";
  EXPECT_EQ(road.game().quit(), 0);
}

TEST(ShellRoads, PlayLeadsIntoTheHubsAndBackKeysLeadAllTheWayOut) {
  Road road;
  road.reachMenu();
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtn_1.png"), "AbcLevelScreen");
  EXPECT_EQ(road.backInto(), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtnName_2.png"), "NumberLevelScreen");
  EXPECT_EQ(road.tapInto("btn_back.png"), "MainLevelScreen");
  EXPECT_EQ(road.backInto(), "MainScreen");
  road.back();
  // The game ends by itself here, so the test waits for its exit code instead of asking it to
  // quit, and reads the store after that.
  EXPECT_EQ(road.game().wait(), 0) << "the last back key leaves the app through exitGame";
  EXPECT_NE(readFile(road.game().dataDir() + "/store.json").find("isGameInstallOnce"), std::string::npos);
}

TEST(ShellRoads, FromLaunchALetterIsTracedAndTheNextOneComes) {
  constexpr int kM = 13;
  Road road;
  road.reachMenu();
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtn_1.png"), "AbcLevelScreen");
  EXPECT_EQ(road.tapInto("abcMenu_btn_1.png"), "AbcSelection");
  EXPECT_EQ(road.tapInto("capital_13.png"), "AbcdCapital");
  // M and N share the screen name AbcdCapital, so whichNumber has to tell which letter is open.
  json state = road.game().command("state")["state"];
  EXPECT_EQ(state["whichGame"], 1);
  EXPECT_EQ(state["whichNumber"], kM);

  for (const tracing::StrokePath stroke : tracing::strokePaths(tracing::Kind::Capital, kM))
    road.traceStroke(stroke);
  // The finish: a second's pause, the reward with its three voices, then the fade to N.
  std::vector<json> screens;
  // Looks every 30 steps, half a second, for at most 60 turns (1800 steps, 30 s), and stops at the
  // first screen reported. If none comes, the list stays empty and the comparison below fails.
  for (int waited = 0; waited < 30 * 60 && screens.empty(); waited += 30) {
    road.step(30);
    screens = road.screens();
  }
  EXPECT_EQ(screens, std::vector<json>{"AbcdCapital"});
  state = road.game().command("state")["state"];
  EXPECT_EQ(state["whichNumber"], kM + 1) << "N";

  // Each back key must land one level up the path walked in; after MainScreen one more ends the
  // game.
  for (const char* parent : {"AbcSelection", "AbcLevelScreen", "MainLevelScreen", "MainScreen"})
    EXPECT_EQ(road.backInto(), parent);
  road.back();
  EXPECT_EQ(road.game().wait(), 0) << "the last back key leaves the app";
}

TEST(ShellRoads, FromLaunchTheLetterSoundsOpenAtMAndStepOn) {
  Road road;
  road.reachMenu();
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtn_1.png"), "AbcLevelScreen");
  EXPECT_EQ(road.tapInto("abcMenu_btn_3.png"), "AbcPhonicLevelScreen");
  // Throws away the sounds of the way here, so that the exact list below holds just the click and
  // the letter's sound.
  road.take("sound", "file");
  EXPECT_EQ(road.tapInto("p_level_alpha_13.png"), "AbcPhoniceScreen");
  EXPECT_EQ(road.game().command("state")["state"]["whichNumber"], 13);
  EXPECT_EQ(road.take("sound", "file"), (std::vector<json>{"btn_click.mp3", "sound_1_13.mp3"}));
  EXPECT_TRUE(road.find("phonice_13_1.png"));
  // The screen name stays the same from letter to letter, so the sound and the picture have to
  // prove the step: 14, then 15.
  for (const int letter : {14, 15}) {
    EXPECT_EQ(road.tapInto("btn_next.png"), "AbcPhoniceScreen");
    EXPECT_EQ(road.take("sound", "file"),
              (std::vector<json>{"btn_click.mp3", "sound_1_" + std::to_string(letter) + ".mp3"}));
    EXPECT_TRUE(road.find("phonice_" + std::to_string(letter) + ".png"));
  }
  // A null json is what backInto gives when no new screen has come.
  EXPECT_EQ(road.backInto(), json()) << "the back key does nothing on a letter";
  // The back button is the first of the two arrows pointing left; the other is previous.
  EXPECT_EQ(road.tapInto("btn_back.png"), "AbcPhonicLevelScreen");
  for (const char* parent : {"AbcLevelScreen", "MainLevelScreen", "MainScreen"})
    EXPECT_EQ(road.backInto(), parent);
  EXPECT_EQ(road.game().quit(), 0);
}

TEST(ShellRoads, FromLaunchTheNumberSoundsGoRoundFromNineToOne) {
  Road road;
  road.reachMenu();
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtn_2.png"), "NumberLevelScreen");
  EXPECT_EQ(road.tapInto("numberMenu_btn_4.png"), "NumberPhonicLevelScreen");
  road.take("sound", "file");
  EXPECT_EQ(road.tapInto("phonicNumber_9.png"), "NumberPhoniceScreen");
  EXPECT_EQ(road.take("sound", "file"), (std::vector<json>{"btn_click.mp3", "n_9.mp3"}));
  EXPECT_TRUE(road.find("phonics_img_9.png"));
  // Next goes round from 9 to 1 instead of on to 10; the state, the sound and the picture must all
  // agree on it.
  EXPECT_EQ(road.tapInto("btn_next.png"), "NumberPhoniceScreen");
  EXPECT_EQ(road.game().command("state")["state"]["whichNumber"], 1);
  EXPECT_EQ(road.take("sound", "file"), (std::vector<json>{"btn_click.mp3", "n_1.mp3"}));
  EXPECT_TRUE(road.find("phonics_num_1.png"));
  EXPECT_EQ(road.tapInto("btn_back.png"), "NumberPhonicLevelScreen");
  EXPECT_EQ(road.backInto(), "NumberLevelScreen");
  EXPECT_EQ(road.game().quit(), 0);
}

TEST(ShellRoads, MusicSwitchedOffStaysOffThroughTheHub) {
  Road road;
  road.reachMenu();
  // Both records are emptied first, or what the game started and set on the way to the menu could
  // turn up in the exact lists below.
  road.take("music", "file");
  road.take("music-volume", "value");
  road.tap("mainButton_1.png");
  EXPECT_EQ(road.take("music-volume", "value"), std::vector<json>{0.0});
  EXPECT_TRUE(road.find("mainIcon_1_1.png"));
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("btn_home.png"), "MainScreen");
  // Coming home starts the track even with the music off, so the volume has to be set to 0 once
  // more: the switch works by volume, not by holding the track back.
  EXPECT_EQ(road.take("music", "file"), std::vector<json>{"bgm.mp3"}) << "the track starts again";
  EXPECT_EQ(road.take("music-volume", "value"), std::vector<json>{0.0});
  EXPECT_TRUE(road.find("mainIcon_1_1.png")) << "the icon shows the music off";
  EXPECT_FALSE(road.find("mainIcon_1.png"));
  EXPECT_EQ(road.game().quit(), 0);
}

TEST(ShellRoads, SoundSwitchedOffStillStartsTheClicksAtVolumeZero) {
  Road road;
  road.reachMenu();
  road.take("sound", "file");
  road.tap("mainButton_2.png");
  EXPECT_EQ(road.take("effects-volume", "value"), std::vector<json>{0.0});
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  road.tap("levelBtn_6.png");
  // The three clicks are the sound switch itself, btn_play.png and levelBtn_6.png: effects still
  // start while switched off, but at volume 0.
  EXPECT_EQ(road.take("sound", "file"),
            (std::vector<json>{"btn_click.mp3", "btn_click.mp3", "btn_click.mp3"}));
  EXPECT_EQ(road.tapInto("btn_home.png"), "MainScreen");
  EXPECT_TRUE(road.find("mainIcon_2_1.png"));
  road.tap("mainButton_2.png");
  // The earlier take removed the 0.0, so the list holds just the change back to full volume.
  EXPECT_EQ(road.take("effects-volume", "value"), std::vector<json>{1.0});
  EXPECT_EQ(road.game().quit(), 0);
}

TEST(ShellRoads, TheExitPopUpsNoClosesItAndYesLeaves) {
  Road road;
  road.reachMenu();
  road.tap("mainButtonExit.png");
  ASSERT_TRUE(road.find("bg_exit_popup.png"));
  road.tap("btn_no.png");
  road.step(1);
  EXPECT_FALSE(road.find("bg_exit_popup.png"));
  // No has closed the pop-up, so it must be opened again before yes can be tapped.
  road.tap("mainButtonExit.png");
  road.tap("btn_yes.png");
  EXPECT_EQ(road.game().wait(), 0) << "yes leaves through exitGame";
}

TEST(ShellRoads, ShareFromTheMenuPutsTheLinkOnTheClipboard) {
  Road road;
  road.reachMenu();
  road.tap("mainButton_4.png");
  // The tap alone must not reach the host; the one call is expected after answerTheGate.
  EXPECT_TRUE(road.take("host", "method").empty()) << "not before a grown-up has answered the gate";
  road.answerTheGate();
  EXPECT_EQ(road.take("host", "method"), std::vector<json>{"ShareAppLinkAndroidJNI"});
  EXPECT_EQ(road.game().quit(), 0);
  EXPECT_NE(road.game().errorOutput().find("link is on the clipboard: https://plumvale.org/app"),
            std::string::npos)
      << road.game().errorOutput();
}

TEST(ShellRoads, OnlyTheFirstLaunchMarksTheInstallation) {
  // Declared outside the loop, so both launches share one data directory and it outlives them.
  // Each Road ends with its turn of the loop, so the second launch starts after the first has
  // quit.
  e2e::TempDir data;
  for (const bool first : {true, false}) {
    Road road(data.path());
    road.step(1);
    const auto writes = road.take("store-set", "key");
    const auto flushes = road.take("store-flush", "type");
    if (first) {
      EXPECT_EQ(writes, std::vector<json>{"isGameInstallOnce"});
      EXPECT_EQ(flushes.size(), 1u);
    } else {
      EXPECT_TRUE(writes.empty()) << "the second launch finds the flag";
      EXPECT_TRUE(flushes.empty());
    }
    EXPECT_EQ(road.game().quit(), 0);
  }
}

}  // namespace
