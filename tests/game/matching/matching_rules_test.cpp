// The matching board's rules without a screen: the game the globals choose, the deal, the words under the
// pictures, the partner rule and the aim of the line.
#include "matching/matching_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "app/globals.h"
#include "tracing/letter_tracing.h"

namespace {

using matching::Column;
using matching::Game;

// The word flag matters for letters only: both number rows expect Game::Numbers, whichever way the
// flag stands.
TEST(MatchingRulesTest, TheHubsGlobalsChooseTheGame) {
  struct Row {
    int32_t activity;
    bool wordMatching;
    Game game;
    int items;
  };
  const Row rows[] = {
      {kLetterMatching, false, Game::SmallLetters, 26},
      {kLetterMatching, true, Game::PictureWords, 26},
      {kNumberMatching, false, Game::Numbers, 9},
      {kNumberMatching, true, Game::Numbers, 9},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(matching::gameFor(row.activity, row.wordMatching), row.game) << row.activity;
    EXPECT_EQ(matching::itemCount(row.game), row.items);
  }
}

// The expected columns are written out, so a change in how the seeds feed the shuffles fails here
// even when it still deals valid boards.
TEST(MatchingRulesTest, KnownSeedsDealKnownBoards) {
  struct Row {
    int count;
    uint32_t itemsSeed, rightSeed;
    Column left, right;
  };
  // The first three of the shuffled items, and those three shuffled again.
  const Row rows[] = {
      {26, 123456789, 2147483647, {8, 12, 26}, {26, 12, 8}},
      {9, 42, 2147483647, {4, 9, 8}, {8, 9, 4}},
  };
  for (const Row& row : rows) {
    const matching::Deal deal = matching::dealItemsWithSeeds(row.count, row.itemsSeed, row.rightSeed);
    EXPECT_EQ(deal.left, row.left) << row.itemsSeed;
    EXPECT_EQ(deal.right, row.right) << row.rightSeed;
  }
}

TEST(MatchingRulesTest, TheRightColumnAlwaysHoldsTheLeftColumnsThreeItems) {
  for (const int count : {26, 9}) {
    std::set<int> dealt;
    int sameOrder = 0;
    // Three items have six orders, so 3000 deals should match the left order about 500 times; the
    // check after the loop allows 100 either way.
    constexpr uint32_t kDeals = 3000;
    for (uint32_t seed = 1; seed <= kDeals; ++seed) {
      // The two factors turn one counter into different seeds for the two shuffles. The unsigned
      // product may wrap: seed 2 gives 5308871522 - 4294967296 = 1013904226.
      const matching::Deal deal = matching::dealItemsWithSeeds(count, seed * 2654435761u, seed * 40503u);
      // Copies are sorted, because the dealt order is still needed for the comparison of the
      // columns below.
      Column left = deal.left, right = deal.right;
      std::ranges::sort(left);
      std::ranges::sort(right);
      ASSERT_EQ(left, right) << "seed " << seed;
      // Equal items are neighbours once sorted, so one pass finds a duplicate. The columns are
      // known to be equal by now, so this and the range checks hold for the right one too.
      ASSERT_EQ(std::ranges::adjacent_find(left), left.end()) << "three different items, seed " << seed;
      ASSERT_GE(left.front(), 1);
      ASSERT_LE(left.back(), count);
      dealt.insert(deal.left.begin(), deal.left.end());
      sameOrder += deal.left == deal.right;
    }
    // The items were held to 1..count above, so a set of that size can only be the full range.
    EXPECT_EQ(dealt.size(), static_cast<size_t>(count)) << "every item comes up";
    // An independent order: the same as the left one about one time in six.
    EXPECT_NEAR(sameOrder, kDeals / 6, kDeals / 30) << count;
  }
}

TEST(MatchingRulesTest, EveryWordNamesWhatTheLettersPictureShows) {
  EXPECT_EQ(matching::pictureWord(2), "BALL");
  for (int letter = 1; letter <= 26; ++letter) {
    // The tracing reward shows the same picture with its caption, "B for Ball".
    std::string thing = tracing::letterCaption(letter, false).substr(std::string("B for ").size());
    // The cut takes six characters whatever the letter, so "B for Ball" leaves "Ball" and becomes
    // "BALL". The lambda takes an unsigned char because toupper is undefined for negative values.
    std::ranges::transform(thing, thing.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(matching::pictureWord(letter), thing) << letter;
  }
}

TEST(MatchingRulesTest, OnlyThePartnersBoxConnects) {
  // The boxes and the right column run in step: box 1 spans y 300 to 450 and holds item 3. Gaps of
  // 50 separate the boxes, which is where the point at y 275 falls.
  const engine::Rect boxes[] = {{600, 500, 200, 150}, {600, 300, 200, 150}, {600, 100, 200, 150}};
  const Column right{7, 3, 12};
  struct Row {
    const char* what;
    engine::Vec2 point;
    int selected;
    int slot;
  };
  // The answer is the slot of the selected item, or -1 when the point is in no box or in the box
  // of another item. The edge counts as inside: {600, 450} is a corner of box 1.
  const Row rows[] = {
      {"inside the partner", {700, 375}, 3, 1},     {"on the partner's edge", {600, 450}, 3, 1},
      {"inside the top partner", {650, 600}, 7, 0}, {"on a wrong board", {700, 575}, 3, -1},
      {"between two boards", {700, 275}, 3, -1},    {"far from every board", {100, 100}, 12, -1},
  };
  for (const Row& row : rows)
    EXPECT_EQ(matching::partnerSlot(boxes, right, row.selected, row.point), row.slot) << row.what;
}

TEST(MatchingRulesTest, TheLineHangsFromItsStartAndSwingsToTheTarget) {
  struct Row {
    const char* what;
    engine::Vec2 target;
    float rotation;
    float scaleY;
  };
  const engine::Vec2 start{300, 400};
  // The scale is the distance over 768: straight down covers 400 - 16 = 384, hence 0.5. The
  // rotation runs on from 0 to -270 and does not jump to positive angles. A target on the start
  // has no direction, yet must still give a definite angle, with no length.
  const Row rows[] = {
      {"straight down", {300, 16}, 0, 0.5f},
      {"to the right", {1068, 400}, -90, 1},
      {"straight up", {300, 592}, -180, 0.25f},
      {"to the left", {108, 400}, -270, 0.25f},
      {"down to the right", {600, 100}, -45, 424.26407f / 768},
      {"at the start", {300, 400}, -90, 0},
  };
  for (const Row& row : rows) {
    const matching::LineAim aim = matching::aimLine(start, row.target);
    EXPECT_NEAR(aim.rotation, row.rotation, 1e-3) << row.what;
    EXPECT_NEAR(aim.scaleY, row.scaleY, 1e-5) << row.what;
  }
}

}  // namespace
