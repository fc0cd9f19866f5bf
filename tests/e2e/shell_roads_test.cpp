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
#include "tracing/stroke_paths.h"

namespace {

using e2e::PlumvaleProcess;
using nlohmann::json;

// The whole frames of the splash (3.0 s) and of a fade (1.0 s), and a little more.
constexpr int kSplashAndFade = 4 * 60 + 2;
constexpr int kFade = 60 + 2;
// A finger's pace along a stroke: design units between two touch moves, and moves within one frame.
constexpr double kTraceStep = 4;
constexpr int kMovesPerFrame = 3;

// A walk through the game: remembers every event it has read, and finds nodes by their picture.
class Road {
 public:
  explicit Road(const std::string& dataDir = "") : game_({}, dataDir) {}

  PlumvaleProcess& game() { return game_; }

  // Runs frames and collects what happened, unless the game has left by then.
  void step(int frames) {
    game_.command("step " + std::to_string(frames));
    const json answer = game_.command("events");
    if (answer.is_object())
      for (const json& event : answer["events"]) seen_.push_back(event);
  }
  // The `field` values of the events of `type` since the last look at that type.
  std::vector<json> take(const std::string& type, const std::string& field) {
    std::vector<json> values;
    for (size_t i = read_[type]; i < seen_.size(); ++i)
      if (seen_[i]["type"] == type) values.push_back(seen_[i].value(field, json()));
    read_[type] = seen_.size();
    return values;
  }
  // The screens that started since the last look.
  std::vector<json> screens() { return take("scene", "class"); }

  json tree() { return game_.command("tree")["tree"]; }
  // The first node drawn from `texture`, depth first.
  std::optional<json> find(const std::string& texture) { return find(tree(), texture); }
  void tap(const std::string& texture) {
    const auto node = find(texture);
    ASSERT_TRUE(node) << texture;
    const json& box = (*node)["box"];
    const double x = box[0].get<double>() + box[2].get<double>() / 2;
    const double y = box[1].get<double>() + box[3].get<double>() / 2;
    game_.command("tap " + std::to_string(x) + " " + std::to_string(y));
    step(1);
  }
  void back() {
    game_.command("key back");
    step(1);
  }

  // From launch to the main menu.
  void reachMenu() {
    step(kSplashAndFade);
    ASSERT_EQ(screens(), (std::vector<json>{"SplashScreen", "MainScreen"}));
  }
  // Taps, then lets the fade end; the screen that came.
  json tapInto(const std::string& texture) {
    tap(texture);
    step(kFade);
    const auto started = screens();
    return started.empty() ? json() : started.back();
  }
  // Down at the stroke's first point, moves every few design units along it, up at its last point. The
  // window is 1024 x 768, so design and window points agree but for y, which grows downwards here.
  void traceStroke(tracing::StrokePath stroke) {
    const auto at = [](double x, double y) { return std::to_string(x) + " " + std::to_string(768 - y); };
    game_.command("down " + at(stroke[0].x, stroke[0].y));
    int moves = 0;
    for (size_t i = 1; i < stroke.size(); ++i) {
      const double dx = stroke[i].x - stroke[i - 1].x;
      const double dy = stroke[i].y - stroke[i - 1].y;
      const int steps = std::max(1, static_cast<int>(std::hypot(dx, dy) / kTraceStep));
      for (int k = 1; k <= steps; ++k) {
        game_.command("move " + at(stroke[i - 1].x + dx * k / steps, stroke[i - 1].y + dy * k / steps));
        if (++moves % kMovesPerFrame == 0) step(1);
      }
    }
    game_.command("up " + at(stroke.back().x, stroke.back().y));
    step(1);
  }

  json backInto() {
    back();
    step(kFade);
    const auto started = screens();
    return started.empty() ? json() : started.back();
  }

 private:
  static std::optional<json> find(const json& node, const std::string& texture) {
    if (node.value("texture", "") == texture) return node;
    for (const json& child : node.value("children", json::array()))
      if (auto found = find(child, texture)) return found;
    return std::nullopt;
  }

  PlumvaleProcess game_;
  std::vector<json> seen_;
  std::map<std::string, size_t> read_;
};

std::string readFile(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ShellRoads, TheSplashFadesToTheMenuAfterThreeSeconds) {
  Road road;
  road.step(3 * 60 - 1);
  EXPECT_EQ(road.screens(), std::vector<json>{"SplashScreen"});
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
  json state = road.game().command("state")["state"];
  EXPECT_EQ(state["whichGame"], 1);
  EXPECT_EQ(state["whichNumber"], kM);

  for (const tracing::StrokePath stroke : tracing::strokePaths(tracing::Kind::Capital, kM))
    road.traceStroke(stroke);
  // The finish: a second's pause, the reward with its three voices, then the fade to N.
  std::vector<json> screens;
  for (int waited = 0; waited < 30 * 60 && screens.empty(); waited += 30) {
    road.step(30);
    screens = road.screens();
  }
  EXPECT_EQ(screens, std::vector<json>{"AbcdCapital"});
  state = road.game().command("state")["state"];
  EXPECT_EQ(state["whichNumber"], kM + 1) << "N";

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
  road.take("sound", "file");
  EXPECT_EQ(road.tapInto("p_level_alpha_13.png"), "AbcPhoniceScreen");
  EXPECT_EQ(road.game().command("state")["state"]["whichNumber"], 13);
  EXPECT_EQ(road.take("sound", "file"), (std::vector<json>{"btn_click.mp3", "sound_1_13.mp3"}));
  EXPECT_TRUE(road.find("phonice_13_1.png"));
  for (const int letter : {14, 15}) {
    EXPECT_EQ(road.tapInto("btn_next.png"), "AbcPhoniceScreen");
    EXPECT_EQ(road.take("sound", "file"),
              (std::vector<json>{"btn_click.mp3", "sound_1_" + std::to_string(letter) + ".mp3"}));
    EXPECT_TRUE(road.find("phonice_" + std::to_string(letter) + ".png"));
  }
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
  road.take("music", "file");
  road.take("music-volume", "value");
  road.tap("mainButton_1.png");
  EXPECT_EQ(road.take("music-volume", "value"), std::vector<json>{0.0});
  EXPECT_TRUE(road.find("mainIcon_1_1.png"));
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("btn_home.png"), "MainScreen");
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
  EXPECT_EQ(road.take("sound", "file"),
            (std::vector<json>{"btn_click.mp3", "btn_click.mp3", "btn_click.mp3"}));
  EXPECT_EQ(road.tapInto("btn_home.png"), "MainScreen");
  EXPECT_TRUE(road.find("mainIcon_2_1.png"));
  road.tap("mainButton_2.png");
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
  road.tap("mainButtonExit.png");
  road.tap("btn_yes.png");
  EXPECT_EQ(road.game().wait(), 0) << "yes leaves through exitGame";
}

TEST(ShellRoads, ShareFromTheMenuPutsTheLinkOnTheClipboard) {
  Road road;
  road.reachMenu();
  road.tap("mainButton_4.png");
  EXPECT_EQ(road.take("host", "method"), std::vector<json>{"ShareAppLinkAndroidJNI"});
  EXPECT_EQ(road.game().quit(), 0);
  EXPECT_NE(road.game().errorOutput().find("link is on the clipboard: https://plumvale.org/app"),
            std::string::npos)
      << road.game().errorOutput();
}

TEST(ShellRoads, OnlyTheFirstLaunchMarksTheInstallation) {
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
