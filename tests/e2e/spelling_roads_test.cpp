// The spelling test played from launch on the real binary: the animal menu, three words spelled one after
// another (the first with a wrong letter put right on the way), and the panel's next, level and home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/road.h"

namespace {

using e2e::Road;
using nlohmann::json;

// The ripple and the two seconds before the finish, the panel's slide, and a little more.
constexpr int kFinish = 2 * 60 + 30;

// What the screen shows of the word: its tiles, left to right, and the seven choices.
struct Board {
  std::vector<json> tiles;
  std::vector<json> choices;
};

Board boardOf(const json& tree) {
  Board board;
  const json& screen = tree["children"][0];
  for (const json& child : screen["children"]) {
    if (child.value("texture", "") == "s_panal.png") board.tiles = child["children"].get<std::vector<json>>();
    if (child.value("texture", "") == "btn_word.png") board.choices.push_back(child);
  }
  return board;
}

std::string letterOn(const json& tile) {
  return tile["children"].empty() ? "" : tile["children"][0].value("text", "");
}

std::string wordBeingSpelled(Road& road) {
  const json state = road.game().command("state")["state"];
  const int position = state["whichNumber"];
  return state["spellingList"][state["spellingLevelList"][position].get<size_t>()];
}

// Taps the letter for every gap, left to right; with `mistake`, first a wrong letter into the leftmost gap,
// which is then cleared. Then waits for the panel.
void spell(Road& road, bool mistake) {
  road.step(2);
  const std::string word = wordBeingSpelled(road);
  Board board = boardOf(road.tree());
  ASSERT_EQ(board.tiles.size(), word.size());
  ASSERT_EQ(board.choices.size(), 7u);
  std::vector<size_t> gaps;
  for (size_t i = 0; i < board.tiles.size(); ++i)
    if (board.tiles[i].value("texture", "") == "btn_word_back.png") gaps.push_back(i);
  ASSERT_FALSE(gaps.empty()) << word;
  const auto choiceFor = [&](auto fits) -> const json& {
    for (const json& choice : board.choices)
      if (fits(choice.value("name", "")[0])) return choice;
    ADD_FAILURE() << "no fitting choice for " << word;
    return board.choices.front();
  };

  if (mistake) {
    const char right = word[gaps.front()];
    road.tapNode(choiceFor([right](char letter) { return letter != right; }));
    json tile = boardOf(road.tree()).tiles[gaps.front()];
    EXPECT_EQ(tile.value("texture", ""), "btn_word_selected.png");
    EXPECT_NE(letterOn(tile), std::string(1, right));
    road.tapNode(tile);
    tile = boardOf(road.tree()).tiles[gaps.front()];
    EXPECT_EQ(tile.value("texture", ""), "btn_word_back.png") << "cleared";
    EXPECT_EQ(letterOn(tile), "");
  }
  for (size_t gap : gaps) {
    const char right = word[gap];
    road.tapNode(choiceFor([right](char letter) { return letter == right; }));
  }
  std::string shown;
  for (const json& tile : boardOf(road.tree()).tiles) {
    EXPECT_EQ(tile.value("texture", ""), "btn_word.png") << "every tile given once the word is spelled";
    shown += letterOn(tile);
  }
  EXPECT_EQ(shown, word);
  EXPECT_FALSE(road.find("bg_completed.png")) << "the panel waits two seconds";
  road.step(kFinish);
  EXPECT_TRUE(road.find("bg_completed.png")) << word;
}

TEST(SpellingRoads, ThreeAnimalsAreSpelledAndThePanelLeadsOnToTheNextWordTheMenuAndHome) {
  Road road;
  road.reachMenu();
  ASSERT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  ASSERT_EQ(road.tapInto("levelBtn_3.png"), "TestLevelScreen");
  ASSERT_TRUE(road.find("title_animal.png"));
  ASSERT_EQ(road.tapInto("btn_test_animal.png"), "SpellingTest");
  json state = road.game().command("state")["state"];
  EXPECT_EQ(state["spTest"], "animal");
  EXPECT_EQ(state["whichGame"], 9);
  EXPECT_EQ(state["whichNumber"], 0);
  EXPECT_EQ(state["spellingList"].size(), 18u);

  const std::string first = wordBeingSpelled(road);
  spell(road, true);
  EXPECT_EQ(road.tapInto("btn_next.png"), "SpellingTest");
  EXPECT_EQ(road.game().command("state")["state"]["whichNumber"], 1);
  EXPECT_NE(wordBeingSpelled(road), first);
  spell(road, false);
  EXPECT_EQ(road.tapInto("btn_level.png"), "TestLevelScreen");

  ASSERT_EQ(road.tapInto("btn_test_animal.png"), "SpellingTest");
  EXPECT_EQ(road.game().command("state")["state"]["whichNumber"], 0) << "a fresh start";
  spell(road, false);
  EXPECT_EQ(road.tapInto("btn_home.png"), "MainLevelScreen");
  EXPECT_EQ(road.game().quit(), 0);
}

}  // namespace
