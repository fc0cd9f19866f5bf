// The game from launch: the first-launch flag, the music, the splash and the main menu 4 s later, the
// globals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/plumvale_process.h"

namespace {

using e2e::PlumvaleProcess;
using nlohmann::json;

// The events as "type detail" lines: "scene SplashScreen", "music bgm.mp3", "store-set isGameInstallOnce".
std::vector<std::string> eventLines(PlumvaleProcess& game) {
  std::vector<std::string> lines;
  // The answer needs a name of its own: looping straight over `command("events")["events"]` would
  // leave the range pointing into a destroyed temporary before C++23.
  const json answer = game.command("events");
  for (const json& event : answer["events"]) {
    std::string line = event["type"];
    // An event with none of these keys stays a bare type, as "music-stop" does, so other details
    // are not compared.
    for (const char* key : {"class", "file", "key"})
      if (event.contains(key)) line += " " + event[key].get<std::string>();
    lines.push_back(line);
  }
  return lines;
}

TEST(Launch, TheSplashComesFirstThenTheMainMenu) {
  PlumvaleProcess game;
  // The whole list is compared, so an extra, missing or reordered event fails. The flag is written
  // because a process given no data folder gets a fresh one.
  EXPECT_EQ(eventLines(game),
            (std::vector<std::string>{"store-set isGameInstallOnce", "store-flush", "music-stop",
                                      "music bgm.mp3", "music-volume", "scene SplashScreen"}));
  EXPECT_EQ(game.command("tree")["tree"]["children"][0]["class"], "SplashScreen");
  // Neither the tap nor the back key may shorten the splash or end the run: the menu is still due
  // at 4 s.
  game.command("tap 500 400");
  game.command("key back");
  // At 60 frames a second, 236 frames are about 3.93 s; the 4 below bring the run to 240, exactly
  // 4 s.
  game.command("step 236");
  EXPECT_EQ(game.command("tree")["tree"]["children"][0]["class"], "MainScreen") << "fading in";
  const std::vector<std::string> early = eventLines(game);
  EXPECT_EQ(std::count(early.begin(), early.end(), "scene MainScreen"), 0) << "the fade is not over";
  game.command("step 4");
  const json events = game.command("events")["events"];
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["type"], "scene");
  EXPECT_EQ(events.back()["class"], "MainScreen");
  // The tolerance is just over one frame (0.0167 s).
  EXPECT_NEAR(events.back()["t"].get<double>(), 4.0, 0.02);
  EXPECT_EQ(game.quit(), 0);
}

TEST(Launch, TheSecondLaunchFindsTheFlagAndWritesNothing) {
  // Declared before both processes so that the folder outlives them.
  e2e::TempDir data;
  {
    // The first run must have ended before the second opens the same store.
    PlumvaleProcess first({}, data.path());
    EXPECT_EQ(first.quit(), 0);
  }
  PlumvaleProcess second({}, data.path());
  const std::vector<std::string> lines = eventLines(second);
  // On a first launch two store events come before this one.
  EXPECT_EQ(lines.front(), "music-stop");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "store-flush"), 0);
  EXPECT_EQ(second.quit(), 0);
}

TEST(Launch, TheStateCommandShowsTheGlobalsAtTheirStartValues) {
  PlumvaleProcess game;
  // Objects compare whole, whatever the key order: a global added to the answer fails here until
  // it is listed.
  EXPECT_EQ(game.command("state")["state"], json({{"whichGame", 1},
                                                  {"whichNumber", 1},
                                                  {"isSound", true},
                                                  {"isMusic", true},
                                                  {"randStartNo", 1},
                                                  {"isWordMatching", false},
                                                  {"spTest", ""},
                                                  {"spellingList", json::array()},
                                                  {"spellingLevelList", json::array()},
                                                  {"leftHanded", false},
                                                  {"writeFromMemory", false},
                                                  {"child", "Child 1"}}));
  EXPECT_EQ(game.quit(), 0);
}

}  // namespace
