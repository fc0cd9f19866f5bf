// The spelling test's rules without a screen: the gaps of each word length, where the tile row starts, the
// seven choices, the leftmost gap, the picture's fit and the word a position names.
#include "spelling/spelling_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "spelling/spelling_lists.h"

namespace {

using namespace spelling;

// The panel picture's width; its middle is 506.
constexpr float kPanelWidth = 1012;

// How often each letter occurs, so that repeated letters can be compared by number and not just by
// presence.
std::map<char, int> letterCounts(std::string_view letters) {
  std::map<char, int> counts;
  for (char letter : letters) ++counts[letter];
  return counts;
}

// The steps the table fixes: 3 letters hide 1, 4 and 5 hide 2, 6 hide 3, 7 and 8 hide 4, and 9 or
// more hide 5. The two alphabet rows cover a length of 9 and one of 13, where the count stays at
// 5.
TEST(SpellingRulesTest, ShortWordsHideOneLetterAndTheLongestFive) {
  const struct {
    std::string_view word;
    int gaps;
  } rows[] = {
      {"ANT", 1},       {"COW", 1},           {"YAK", 1},      {"YAM", 1},        {"BEAR", 2},
      {"PEAS", 2},      {"HORSE", 2},         {"IGUANA", 3},   {"CHILLI", 3},     {"OCTOPUS", 4},
      {"APRICOT", 4},   {"ELEPHANT", 4},      {"BROCCOLI", 4}, {"STRAWBERRY", 5}, {"CAULIFLOWER", 5},
      {"ABCDEFGHI", 5}, {"ABCDEFGHIJKLM", 5},
  };
  for (const auto& row : rows) EXPECT_EQ(gapCount(row.word.size()), row.gaps) << row.word;
}

// The start is the panel's middle less half the distance between the first and the last tile, cut
// down to a whole number. At full size tiles are 91 apart, so five letters give 506 − 2 × 91 = 324
// and six give 506 − 227.5 = 278.5, which becomes 278.
TEST(SpellingRulesTest, TheRowStartsSoThatItIsCentredOnThePanel) {
  const struct {
    float panelWidth;
    size_t length;
    int x0;
  } rows[] = {
      {kPanelWidth, 3, 415},  // 506 − 91
      {kPanelWidth, 4, 369},  // 506 − 91 − 45.5, truncated
      {kPanelWidth, 5, 324}, {kPanelWidth, 6, 278},
      {kPanelWidth, 10, 96}, {kPanelWidth, 11, 64},  // 506 − 5 × 88.27: smaller tiles, closer together
      {1013, 3, 415},                                // 415.5, truncated
      {100, 11, 25},                                 // 50 − 5 × 4.9: shrunk to fit the narrow panel
  };
  for (const auto& row : rows)
    EXPECT_EQ(firstTileX(row.panelWidth, row.length), row.x0) << row.length << " on " << row.panelWidth;

  // Odd rows put their middle tile on the panel's middle; even ones straddle it by half a tile.
  for (size_t length = 3; length <= 11; ++length) {
    // The spacing shrinks together with the tiles, so the middle has to be worked out with the
    // same scale that firstTileX used. For four letters it is 369 + 136.5 = 505.5; truncation
    // moves the row left by less than one, hence the tolerance of 1.
    const float spacing = kTileSpacing * tileScale(kPanelWidth, length);
    const float middle = firstTileX(kPanelWidth, length) + spacing * static_cast<float>(length - 1) / 2;
    EXPECT_NEAR(middle, kPanelWidth / 2, 1) << length << ", its start truncated to a whole pixel";
  }
}

// A full-size row is 91 for each step plus 86 for the last tile: ten letters take 9 × 91 + 86 =
// 905, eleven take 996. The room is the panel's width less 46, so 1012 leaves 966 and 500 leaves
// 454. A row that fits keeps scale 1 and is not enlarged, and so does a row of no letters.
TEST(SpellingRulesTest, ARowTooLongForThePanelsFrameIsMadeSmallerToFitWithItsMargins) {
  const struct {
    float panelWidth;
    size_t length;
    float scale;
  } rows[] = {
      {kPanelWidth, 3, 1},
      {kPanelWidth, 10, 1},             // 905 of the 966 inside the frame
      {kPanelWidth, 11, 966.0f / 996},  // CAULIFLOWER: 996 wide at full size
      {500, 11, 454.0f / 996},
      {kPanelWidth, 0, 1},
  };
  for (const auto& row : rows)
    EXPECT_FLOAT_EQ(tileScale(row.panelWidth, row.length), row.scale)
        << row.length << " on " << row.panelWidth;
}

// Runs the three steps in the order a puzzle needs them: pick the gaps, hide those letters, then
// build the choices from the hidden ones. Fixed seeds make a failure repeatable, and the trace
// names the word and seed that caused it.
TEST(SpellingRulesTest, EveryWordHidesItsGapCountOfLettersAndTheChoicesHoldThemAll) {
  for (const Category& category : kCategories) {
    for (const std::string_view word : category.words) {
      for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(std::string(word) + " seed " + std::to_string(seed));
        const std::vector<bool> gaps = pickGapsWithSeed(word.size(), seed * 7919);
        ASSERT_EQ(gaps.size(), word.size());
        ASSERT_EQ(std::count(gaps.begin(), gaps.end(), true), gapCount(word.size()));

        const Puzzle puzzle = hideLetters(word, gaps);
        ASSERT_EQ(puzzle.answer.size(), word.size());
        ASSERT_EQ(puzzle.hidden.size(), static_cast<size_t>(gapCount(word.size())));

        // Two different seeds go in. The choices must come to exactly kChoiceCount whether one
        // letter or five are hidden.
        const std::string choices = choiceLettersWithSeeds(puzzle.hidden, seed, seed * 31 + 5);
        ASSERT_EQ(choices.size(), kChoiceCount);
        const auto offered = letterCounts(choices);
        // The comparison is by count, so a letter hidden twice must be offered at least twice. The
        // map is const and at() throws for a missing key, so an absent letter is turned into 0
        // first.
        for (const auto& [letter, count] : letterCounts(puzzle.hidden))
          ASSERT_GE(offered.count(letter) ? offered.at(letter) : 0, count) << "letter " << letter;
        for (char letter : choices) ASSERT_TRUE(letter >= 'A' && letter <= 'Z');
      }
    }
  }
}

// Five hidden letters leave two of the seven choices to be filled. Only the two fillers are
// compared with each other here.
TEST(SpellingRulesTest, TheFillersAreDistinctAndARepeatedHiddenLetterIsOfferedOncePerGap) {
  for (uint32_t seed = 1; seed <= 500; ++seed) {
    const std::string hidden = "PPEPR";  // PEPPER with five gaps would need all three P
    const std::string choices = choiceLettersWithSeeds(hidden, seed, seed + 1);
    std::string fillers = choices;
    // Takes out one occurrence for each hidden letter, three of them P, so what remains are the
    // fillers. Were a letter missing, find would return npos and erase would throw, which also
    // fails the test.
    for (char letter : hidden) fillers.erase(fillers.find(letter), 1);
    ASSERT_EQ(fillers.size(), 2u);
    EXPECT_NE(fillers[0], fillers[1]) << "seed " << seed;
  }
}

// Positions 0, 3 and 5 are hidden: their letters turn into spaces in the answer and are collected
// from left to right as B, A, A.
TEST(SpellingRulesTest, HidingKeepsTheGivenLettersInPlace) {
  const Puzzle puzzle = hideLetters("BANANA", {true, false, false, true, false, true});
  EXPECT_EQ(puzzle.answer, " AN N ");
  EXPECT_EQ(puzzle.hidden, "BAA");
}

// The function changes the answer in place and returns the index it filled. With no space left, or
// no tiles at all, it returns nullopt and leaves the string as it was.
TEST(SpellingRulesTest, AChosenLetterGoesIntoTheLeftmostEmptyTile) {
  const struct {
    std::string answer;
    char letter;
    std::optional<size_t> filled;
    std::string after;
  } rows[] = {
      {"A T", 'N', 1, "ANT"},      {" A N ", 'X', 0, "XA N "},
      {"XA N ", 'B', 2, "XABN "},  {"ANX", 'T', std::nullopt, "ANX"},  // full, though wrong: nothing changes
      {"", 'A', std::nullopt, ""},
  };
  for (const auto& row : rows) {
    // A copy, because the table is const and the call writes into its argument.
    std::string answer = row.answer;
    EXPECT_EQ(fillLeftmostGap(answer, row.letter), row.filled) << row.answer;
    EXPECT_EQ(answer, row.after);
  }
}

// An empty result has two meanings: the word is right, or a gap is still open. "X T" shows the
// second, its X being wrong yet not reported, so callers can't take an empty list alone as a sign
// of success.
TEST(SpellingRulesTest, OnlyAFullAnswerHasWrongLettersAndTheyAreWhereItDiffersFromTheWord) {
  const struct {
    std::string_view answer;
    std::vector<size_t> wrong;
  } rows[] = {
      {"ANT", {}}, {"ANX", {2}}, {"XNY", {0, 2}}, {"A T", {}}, {"X T", {}},  // a gap left: nothing to say yet
  };
  for (const auto& row : rows) EXPECT_EQ(wrongLetters(row.answer, "ANT"), row.wrong) << row.answer;
}

// The lookup goes through two lists, position to order entry and then order entry to word, and
// both steps are checked. Position 2 leads to entry 1, a valid word; position 3 is inside the
// order but leads to 7, which is outside three words.
TEST(SpellingRulesTest, APositionNamesAWordOnlyInsideBothLists) {
  const std::vector<int32_t> order = {2, 0, 1, 7};
  const struct {
    std::vector<int32_t> order;
    size_t words;
    int32_t position;
    std::optional<size_t> index;
  } rows[] = {
      {order, 3, 0, 2},
      {order, 3, 2, 1},
      {order, 3, 3, std::nullopt},  // names word 7 of 3
      {order, 3, 4, std::nullopt},
      {order, 3, -1, std::nullopt},
      {{}, 0, 0, std::nullopt},
  };
  for (const auto& row : rows)
    EXPECT_EQ(wordIndexAt(row.order, row.words, row.position), row.index) << "position " << row.position;
}

// Category names must match exactly, including case and trailing spaces. An unknown name gives an
// empty list.
TEST(SpellingListsTest, OnlyTheThreeCategoriesHaveWords) {
  EXPECT_EQ(wordsOf("animal").size(), 18u);
  EXPECT_EQ(wordsOf("vegetable").size(), 20u);
  EXPECT_EQ(wordsOf("fruit").size(), 10u);
  for (const char* unknown : {"", "Animal", "fruits", "animal "})
    EXPECT_TRUE(wordsOf(unknown).empty()) << unknown;
}

}  // namespace
