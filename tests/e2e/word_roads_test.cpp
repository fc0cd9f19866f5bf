// The category menu's word matching and picture view played from launch on the real binary, for each of
// the three categories: every word joined to its picture up to the panel (and once more after the panel's
// next), then two pictures opened one after the other in the picture view, and the ways back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "e2e/road.h"
#include "toolkit/spoken_words.h"

namespace {

using e2e::Road;
using nlohmann::json;

// The boards pop in a second after the board comes and settle within half a second more.
constexpr int kPopIn = 100;
// A second before the finish, the panel's slide, and a little more.
constexpr int kFinish = 60 + 30;
// The small pictures' pop-in; an enlarged picture's growing, three seconds and shrinking.
constexpr int kPicturesIn = 40;
constexpr int kEnlarged = 3 * 60 + 24 + 2;

struct Category {
  const char* name;
  const char* hubButton;  // on the top hub
  const char* small;      // the picture view's picture of word number n
  bool worded;            // the enlarged picture has its word under it
};

constexpr Category kCategories[] = {
    {"animal", "levelBtn_3.png", "level_animal_%d.png", false},
    {"vegetable", "levelBtn_4.png", "vegetable_%d.png", true},
    {"fruit", "levelBtn_5.png", "fruit_%d.png", true},
};

std::string numbered(const char* format, size_t n) {
  char name[64];
  std::snprintf(name, sizeof name, format, static_cast<int>(n));
  return name;
}

json state(Road& road) {
  return road.game().command("state")["state"];
}

// The screen layer's boards: those with a word, and those with a picture.
struct Boards {
  std::vector<json> words;
  std::vector<json> pictures;
};

Boards boardsOf(const json& tree) {
  Boards boards;
  for (const json& child : tree["children"][0]["children"]) {
    if (child.value("texture", "") != "m_bord.png" || child["children"].empty()) continue;
    const json& piece = child["children"][0];
    (piece.contains("text") ? boards.words : boards.pictures).push_back(child);
  }
  return boards;
}

// Joins every word to its picture, then waits for the panel.
void matchToThePanel(Road& road, const Category& category) {
  road.step(kPopIn);
  const Boards boards = boardsOf(road.tree());
  ASSERT_EQ(boards.words.size(), 3u);
  ASSERT_EQ(boards.pictures.size(), 3u);
  const std::vector<std::string> words = state(road)["spellingList"];
  road.take("sound", "file");
  for (const json& wordBoard : boards.words) {
    const std::string word = wordBoard["children"][0]["text"];
    const auto index = static_cast<size_t>(std::ranges::find(words, word) - words.begin());
    ASSERT_LT(index, words.size()) << word;
    const std::string picture = numbered((std::string(category.name) + "_%d.png").c_str(), index + 1);
    const auto partner = std::ranges::find_if(boards.pictures, [&](const json& board) {
      return board["children"][0].value("texture", "") == picture;
    });
    ASSERT_NE(partner, boards.pictures.end()) << word << " has its picture " << picture;
    road.dragNode(wordBoard, *partner);
    EXPECT_EQ(road.take("sound", "file"),
              (std::vector<json>{"btn_click.mp3", spokenWordFile(word), "btn_click.mp3"}))
        << word << ": the click of the start, the word and the click of the join";
  }
  EXPECT_FALSE(road.find("bg_completed.png")) << "the panel waits a second";
  road.step(kFinish);
  EXPECT_TRUE(road.find("bg_completed.png")) << category.name;
}

// The enlarged picture: the one drawn from `file` that lies above the back button's z-order.
std::optional<json> enlarged(const json& tree, const std::string& file) {
  for (const json& child : tree["children"][0]["children"])
    if (child.value("texture", "") == file && child["z"] == 100) return child;
  return std::nullopt;
}

// Opens the picture of word number n and waits until it has gone again.
void openPicture(Road& road, const Category& category, size_t n) {
  const std::string file = numbered(category.small, n);
  road.take("sound", "file");
  road.tap(file);
  EXPECT_EQ(road.take("sound", "file"), (std::vector<json>{"btn_click.mp3"})) << file;
  road.step(20);
  const auto shown = enlarged(road.tree(), file);
  ASSERT_TRUE(shown) << file;
  ASSERT_EQ((*shown)["children"].size(), 1u);
  const json& word = (*shown)["children"][0];
  EXPECT_EQ(word["text"], state(road)["spellingList"][n - 1]);
  EXPECT_EQ(word["visible"], category.worded) << file;

  // Meanwhile the back button does nothing; afterwards the enlarged picture has gone.
  road.tap("btn_back.png");
  road.step(kEnlarged);
  EXPECT_TRUE(road.screens().empty());
  EXPECT_FALSE(enlarged(road.tree(), file)) << file;
}

TEST(WordRoads, EachCategoryIsMatchedToThePanelAndItsPicturesOpened) {
  Road road;
  road.reachMenu();
  ASSERT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  for (const Category& category : kCategories) {
    SCOPED_TRACE(category.name);
    ASSERT_EQ(road.tapInto(category.hubButton), "TestLevelScreen");
    ASSERT_EQ(road.tapInto(std::string("btn_match_") + category.name + ".png"), "MatchingWord");
    matchToThePanel(road, category);
    // Once is enough for the panel's next: a fresh board on a reshuffled order.
    if (&category == &kCategories[0]) {
      const json afterFirst = state(road);
      EXPECT_EQ(road.tapInto("btn_next.png"), "MatchingWord");
      EXPECT_NE(state(road)["spellingLevelList"], afterFirst["spellingLevelList"]) << "reshuffled";
      matchToThePanel(road, category);
    }
    EXPECT_EQ(road.tapInto("btn_level.png"), "TestLevelScreen");

    ASSERT_EQ(road.tapInto(std::string("btn_") + category.name + ".png"), "TestView");
    road.step(kPicturesIn);
    openPicture(road, category, 1);
    openPicture(road, category, 4);
    road.back();
    road.step(e2e::kFade);
    EXPECT_TRUE(road.screens().empty()) << "the back key does nothing here";
    EXPECT_EQ(road.tapInto("btn_back.png"), "TestLevelScreen");
    EXPECT_EQ(road.backInto(), "MainLevelScreen");
  }
  EXPECT_EQ(road.game().quit(), 0);
}

}  // namespace
