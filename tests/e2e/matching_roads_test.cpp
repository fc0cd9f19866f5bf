// The three matching games played from launch on the real binary the way a child plays them: a finger down
// on a left card, along to its partner in small steps, up; three times to the level-complete panel, whose
// next, level and home buttons lead on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/road.h"
#include "toolkit/file_names.h"

namespace {

using e2e::Road;
using nlohmann::json;

// The cards pop in a second after the board comes and settle within half a second more.
constexpr int kPopIn = 100;
// A second before the finish, the panel's slide, and a little more.
constexpr int kFinish = 60 + 30;

struct Game {
  const char* name;
  const char* hub;     // the top hub's button
  const char* button;  // the section hub's button
  const char* left;    // the left card's picture of item n
  const char* right;   // its partner's
  const char* voice;   // heard when the two are joined
  const char* level;   // the screen of the panel's level button
};

constexpr Game kSmallLetters{"small letters", "levelBtn_1.png", "abcMenu_btn_5.png", "capital_%d.png",
                             "small_%d.png",  "sound_1_%d.mp3", "AbcLevelScreen"};
constexpr Game kPictures{"pictures",   "levelBtn_1.png", "abcMenu_btn_4.png", "capital_%d.png",
                         "img_%d.png", "sound_1_%d.mp3", "AbcLevelScreen"};
constexpr Game kNumbers{"numbers",    "levelBtn_2.png", "numberMenu_btn_2.png", "phonics_num_%d.png",
                        "obj_%d.png", "n_%d.mp3",       "NumberLevelScreen"};

// The item numbers of the left cards, top to bottom, read from their pictures.
std::vector<int> leftItems(const json& node, const Game& game, std::vector<int> found = {}) {
  for (const json& child : node.value("children", json::array())) {
    if (child.value("texture", "") == "m_bord.png" && !child["children"].empty()) {
      const std::string picture = child["children"][0].value("texture", "");
      for (int n = 1; n <= 26; ++n)
        if (picture == fileName(game.left, n)) found.push_back(n);
    }
    found = leftItems(child, game, found);
  }
  return found;
}

// Joins every left card to its partner, then waits for the panel.
void playToThePanel(Road& road, const Game& game) {
  road.step(kPopIn);
  const std::vector<int> items = leftItems(road.tree(), game);
  ASSERT_EQ(items.size(), 3u) << game.name;
  road.take("sound", "file");
  for (const int n : items) {
    road.drag(fileName(game.left, n), fileName(game.right, n));
    EXPECT_EQ(road.take("sound", "file"),
              (std::vector<json>{"btn_click.mp3", fileName(game.voice, n), "btn_click.mp3"}))
        << game.name << " item " << n;
  }
  EXPECT_FALSE(road.find("bg_completed.png")) << "the panel waits a second";
  road.step(kFinish);
  EXPECT_TRUE(road.find("bg_completed.png")) << game.name;
}

json openGame(Road& road, const Game& game) {
  EXPECT_EQ(road.tapInto(game.hub), game.level);
  return road.tapInto(game.button);
}

TEST(MatchingRoads, EachGameIsPlayedToThePanelWhoseButtonsLeadOn) {
  Road road;
  road.reachMenu();
  ASSERT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");

  ASSERT_EQ(openGame(road, kSmallLetters), "MatchingView");
  playToThePanel(road, kSmallLetters);
  EXPECT_EQ(road.tapInto("btn_next.png"), "MatchingView") << "a fresh board";
  playToThePanel(road, kSmallLetters);
  EXPECT_EQ(road.tapInto("btn_level.png"), "AbcLevelScreen");

  ASSERT_EQ(road.tapInto(kPictures.button), "MatchingView");
  playToThePanel(road, kPictures);
  EXPECT_EQ(road.tapInto("btn_home.png"), "MainLevelScreen");

  ASSERT_EQ(openGame(road, kNumbers), "MatchingView");
  playToThePanel(road, kNumbers);
  EXPECT_EQ(road.tapInto("btn_next.png"), "MatchingView");
  playToThePanel(road, kNumbers);
  EXPECT_EQ(road.tapInto("btn_level.png"), "NumberLevelScreen");
  EXPECT_EQ(road.game().quit(), 0);
}

}  // namespace
