// The train game's rules without a screen: the choices, the blocks one after another, and the drop rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "app/globals.h"
#include "sequence/sequence_rules.h"

namespace {

using sequence::Variant;

// Walks both pools value by value, with 40 runs of seeds for each missing value. The seed source
// passed to dealChoices counts its own calls, which lets the test tell a plain deal from one that
// shuffled again without looking inside it.
TEST(SequenceRules, TheDistractorsAreNeverTheMissingValue) {
  int reshuffled = 0;
  std::array<int, sequence::kChoices> missingAt{};
  for (const Variant variant : {Variant::Letters, Variant::Numbers}) {
    const int pool = sequence::tableOf(variant).poolSize;
    for (int missing = 1; missing <= pool; ++missing) {
      for (uint32_t first = 1; first <= 40; ++first) {
        // Seeds start at a multiple of 7919 and rise by one per request, so the deals are the same
        // on every run and a failure can be repeated.
        uint32_t seed = first * 7919;
        int seeds = 0;
        const sequence::Choices choices = sequence::dealChoices(pool, missing, [&] {
          ++seeds;
          return seed++;
        });
        EXPECT_EQ(std::count(choices.begin(), choices.end(), missing), 1) << missing;
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 3u) << "three different cards";
        for (const int value : choices) {
          EXPECT_GE(value, 1);
          EXPECT_LE(value, pool);
        }
        missingAt[static_cast<size_t>(std::find(choices.begin(), choices.end(), missing) -
                                      choices.begin())]++;
        // More than two seed requests count as a repeated shuffle. The threshold therefore depends
        // on how many seeds dealChoices takes for a deal that succeeds at once.
        if (seeds > 2) ++reshuffled;
      }
    }
  }
  EXPECT_GT(reshuffled, 0) << "some deals drew the missing value first and shuffled again";
  for (const int count : missingAt) EXPECT_GT(count, 0) << "the right card lies in every place";
}

// No seed source is passed here, so the default one is used. The set holds ordered lists, so the
// same three cards in another order count as a different deal, and two distinct deals among the
// twenty are enough.
TEST(SequenceRules, TheClockDealsDifferentChoicesEveryTime) {
  std::set<std::vector<int>> deals;
  for (int i = 0; i < 20; ++i) {
    const sequence::Choices choices = sequence::dealChoices(26, 5);
    deals.insert({choices.begin(), choices.end()});
  }
  EXPECT_GT(deals.size(), 1u);
}

// One walk through a variant's blocks. Neighbouring entries are checked as pairs, so the seven
// letter entries give six steps, the last from 21 back to 1.
struct Road {
  Variant variant;
  std::vector<int> starts;  // the blocks' first values, back to the first
};

TEST(SequenceRules, BlocksAdvanceByFourAndBeginAgainAfterTheLast) {
  const Road roads[] = {
      {Variant::Letters, {1, 5, 9, 13, 17, 21, 1}},
      {Variant::Numbers, {1, 5, 9, 13, 1}},
  };
  for (const Road& road : roads)
    for (size_t i = 0; i + 1 < road.starts.size(); ++i)
      EXPECT_EQ(sequence::nextBlockStart(road.variant, road.starts[i]), road.starts[i + 1]);
  EXPECT_EQ(sequence::blockValues(21), (sequence::Block{21, 22, 23, 24})) << "U to X, never Y or Z";
  EXPECT_EQ(sequence::blockValues(13), (sequence::Block{13, 14, 15, 16}));
}

TEST(SequenceRules, TheHubsActivityChoosesTheVariant) {
  EXPECT_EQ(sequence::variantFor(kLetterSequence), Variant::Letters);
  EXPECT_EQ(sequence::variantFor(kNumberSequence), Variant::Numbers);
  EXPECT_EQ(sequence::tableOf(Variant::Letters).parent, Route::AbcLevelScreen);
  EXPECT_EQ(sequence::tableOf(Variant::Numbers).parent, Route::NumberLevelScreen);
}

struct Drop {
  const char* what;
  engine::Vec2 draggedCentre;
  int trainValue;
  int draggedValue;
  bool correct;
};

TEST(SequenceRules, OnlyTheMissingValueOnItsWagonIsACorrectDrop) {
  // Block 5 to 8 with 7 missing; the wagon's card stands on (600, 380) and is 96 units square.
  constexpr int kMissing = 7;
  // The point is the middle of the card's bottom edge: x begins at 600 - 48 = 552 and y stays 380,
  // which puts the card's centre at (600, 428).
  const engine::Rect target = sequence::trainCardTarget({600, 380}, {96, 96});
  EXPECT_EQ(target, engine::Rect(552, 380, 96, 96)) << "standing on its bottom centre";
  // The corner case spans 632 to 728 by 462 to 558 against a target of 552 to 648 by 380 to 476,
  // so they share 16 by 14 units. In the last row both cards show 6, yet the drop is wrong because
  // 7 is missing.
  const Drop drops[] = {
      {"the right card on its wagon", {600, 428}, 7, 7, true},
      {"overlapping the wagon's card by a corner", {680, 510}, 7, 7, true},
      {"the right card far from the wagon", {200, 114}, 7, 7, false},
      {"the right card on another wagon's card", {600, 428}, 6, 7, false},
      {"a distractor on its visible twin", {600, 428}, 6, 6, false},
  };
  for (const Drop& drop : drops) {
    // Turns the centre into the rectangle's lower left corner; 48 is half of the card's 96 units.
    const engine::Rect dragged(drop.draggedCentre.x - 48, drop.draggedCentre.y - 48, 96, 96);
    EXPECT_EQ(sequence::isCorrectDrop(target, dragged, drop.trainValue, drop.draggedValue, kMissing),
              drop.correct)
        << drop.what;
  }
}

}  // namespace
