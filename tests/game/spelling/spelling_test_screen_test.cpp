// The spelling test on screen: the word's tiles and picture, filling the leftmost gap, a full wrong
// answer and clearing a tile, repeated letters, the ripple and the panel, and a screen without a word.
#include "spelling/spelling_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/base/clock.h"
#include "engine/scene/label.h"
#include "spelling/spelling_lists.h"
#include "spelling/test_level_screen.h"
#include "tests/game/support/shell_fixture.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;

// One second of frames, long enough for each tile of YAK to swell and return to scale 1. The wait
// for the panel subtracts it again, so the two stay in step if it changes.
constexpr int kRippleFrames = 60;

// One parameter of the word test: the category is the key stored in spTest, and the word must be
// in that category's list.
struct Word {
  const char* category;
  const char* word;
};

// GoogleTest finds this overload by argument lookup and prints the word in place of the struct's
// raw bytes.
void PrintTo(const Word& word, std::ostream* out) {
  *out << word.word;
}

// The shortest and the longest word of each list.
constexpr Word kShortestAndLongest[] = {{"animal", "ANT"},    {"animal", "ELEPHANT"},
                                        {"vegetable", "YAM"}, {"vegetable", "CAULIFLOWER"},
                                        {"fruit", "PEAR"},    {"fruit", "STRAWBERRY"}};

// The text of the first Label among the direct children, or an empty string when there is none, as
// on an empty tile.
std::string labelOf(const engine::Node& node) {
  for (const engine::Node* child : node.children())
    if (const auto* label = dynamic_cast<const engine::Label*>(child)) return label->text();
  return "";
}

// Drives the spelling screen through taps and reads it back through its accessors. The word is
// chosen by global state (spTest, the two spelling lists and whichNumber), which must be set
// before the scene is created. Every test therefore begins with startOn or sets those globals
// itself. Those that start a second time reset the director first.
class SpellingTestScreen : public ShellTest {
 protected:
  // The category's words in list order, and the spelling test on `word`.
  SpellingTest* startOn(const std::string& category, const std::string& word) {
    // The lists are cleared first because setSpellings leaves them untouched for an unknown
    // category, and words from an earlier test would then remain.
    spTest = category;
    spellingList.clear();
    spellingLevelList.clear();
    TestLevelScreen::setSpellings();
    whichGame = kSpellingTest;
    // setSpellings leaves the order unshuffled, so a word's index in the list is also its
    // position. A word not in the list would give the list's size, a position past the end, and so
    // a screen without a word.
    whichNumber = static_cast<int32_t>(std::find(spellingList.begin(), spellingList.end(), word) -
                                       spellingList.begin());
    start(SpellingTest::createScene());
    // Discards what was logged on the way in, so a test's first look at the sounds holds just its
    // own.
    events();
    return test();
  }
  // Looked up afresh on each call, so it follows a change of screen.
  static SpellingTest* test() { return screenAs<SpellingTest>(); }

  // The gaps' positions, left to right.
  static std::vector<size_t> gaps() {
    // Goes by the tile's tag and not by the answer, so a gap is told from a given letter by what
    // the tile is and not by what it holds.
    std::vector<size_t> found;
    for (size_t i = 0; i < test()->tileCount(); ++i)
      if (test()->tile(i)->tag() != SpellingTest::kGivenTag) found.push_back(i);
    return found;
  }
  // One letter per button, read from the button's name; the word test checks that the name agrees
  // with the visible label.
  static std::string choiceLetters() {
    std::string letters;
    for (size_t j = 0; j < spelling::kChoiceCount; ++j) letters += test()->choice(j)->name();
    return letters;
  }
  // The first choice showing the letter.
  static engine::Sprite* choiceOf(char letter) {
    // A letter offered twice yields the same button both times, which is what the test of repeated
    // letters relies on. When the letter is absent the failure is recorded and the first choice
    // returned, so that the caller still has a button to dereference.
    for (size_t j = 0; j < spelling::kChoiceCount; ++j)
      if (test()->choice(j)->name() == std::string(1, letter)) return test()->choice(j);
    ADD_FAILURE() << "no choice " << letter;
    return test()->choice(0);
  }
  // A choice that does not belong in tile `position`.
  static char wrongLetterFor(size_t position) {
    // Compares with the word's letter at that position only, so the result may well belong in
    // another gap.
    for (char letter : choiceLetters())
      if (letter != test()->word()[position]) return letter;
    ADD_FAILURE() << "every choice is " << test()->word()[position];
    return ' ';
  }
  // Goes from left to right because a choice lands in the leftmost empty gap; any other order
  // would put letters in the wrong tiles. Gaps already filled are skipped, so a wrong letter
  // placed earlier has to be cleared first.
  static void spellTheRest() {
    for (size_t position : gaps())
      if (test()->answer()[position] == spelling::kEmptyTile) tap(*choiceOf(test()->word()[position]));
  }
  // Null until the closing panel has been added to the screen.
  static engine::Node* panel() { return screen()->getChildByTag(kPopupTag); }
};

class SpellingWordScreen : public SpellingTestScreen, public ::testing::WithParamInterface<Word> {};

TEST_P(SpellingWordScreen, ShowsTheWordAsARowOfTilesInsideThePanelAndOffersEveryHiddenLetter) {
  const Word& word = GetParam();
  startOn(word.category, word.word);
  const std::string spelled = word.word;
  ASSERT_EQ(test()->word(), spelled);
  ASSERT_EQ(test()->tileCount(), spelled.size());
  EXPECT_EQ(gaps().size(), static_cast<size_t>(spelling::gapCount(spelled.size())));

  const engine::Size panel = test()->letterPanel()->contentSize();
  // Expected positions are worked out from the panel's real width, so this checks that the screen
  // applies the rules to the panel it shows. With a width of 1012, three letters sit at 415, 506
  // and 597.
  const int x0 = spelling::firstTileX(panel.width, spelled.size());
  const float spacing = 91 * spelling::tileScale(panel.width, spelled.size());
  const float inset = spelling::kPanelFrame + spelling::kRowMargin;
  std::map<char, int> hidden;
  for (size_t i = 0; i < spelled.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Sprite* tile = test()->tile(i);
    EXPECT_EQ(tile->parent(), test()->letterPanel());
    EXPECT_FLOAT_EQ(tile->positionX(), static_cast<float>(x0) + spacing * static_cast<float>(i));
    EXPECT_FLOAT_EQ(tile->positionY(), panel.height / 2);
    const engine::Rect box = tile->boundingBox();
    // A pixel of slack for the row's start, a whole panel pixel.
    EXPECT_GE(box.origin.x, inset - 1) << "clear of the panel's rounded end";
    EXPECT_LE(box.origin.x + box.size.width, panel.width - inset + 1) << "clear of the panel's rounded end";
    // A given tile shows its letter and already has it in the answer; a gap has another picture,
    // no children and an empty place in the answer. The letters of the gaps are counted for the
    // comparison with the choices below.
    if (tile->tag() == SpellingTest::kGivenTag) {
      EXPECT_EQ(tile->textureFile(), "btn_word.png");
      EXPECT_EQ(labelOf(*tile), std::string(1, spelled[i]));
      EXPECT_EQ(test()->answer()[i], spelled[i]);
    } else {
      EXPECT_EQ(tile->textureFile(), "btn_word_back.png");
      EXPECT_TRUE(tile->children().empty());
      EXPECT_EQ(test()->answer()[i], spelling::kEmptyTile);
      ++hidden[spelled[i]];
    }
  }
  std::map<char, int> offered;
  for (size_t j = 0; j < spelling::kChoiceCount; ++j) {
    const engine::Sprite* choice = test()->choice(j);
    EXPECT_EQ(labelOf(*choice), choice->name());
    ++offered[choice->name()[0]];
  }
  // Indexing the map gives 0 for a letter that isn't offered, so a missing one fails here without
  // a separate check.
  for (const auto& [letter, count] : hidden) EXPECT_GE(offered[letter], count) << letter;

  // The picture of the word, fitted to the board, fades in after 0.8 s.
  const engine::Sprite* picture = test()->picture();
  // Picture files are numbered from 1 in list order: STRAWBERRY, the first fruit, has fruit_1.png.
  const auto number = std::find(spellingList.begin(), spellingList.end(), spelled) - spellingList.begin() + 1;
  EXPECT_EQ(picture->textureFile(), std::string(word.category) + "_" + std::to_string(number) + ".png");
  EXPECT_EQ(picture->parent()->parent(), screen()) << "on the board";
  // The picture must fit within 450 by 300 after scaling; the extra half allows for rounding.
  EXPECT_LE(picture->contentSize().width * picture->scale(), 450.5f);
  EXPECT_LE(picture->contentSize().height * picture->scale(), 300.5f);
  EXPECT_EQ(picture->opacity(), 0);
  // 48 frames are 0.8 s, when the fade has hardly started, hence a small bound in place of exactly
  // 0. After 62 more, 1.83 s in all, it must be fully visible.
  runFrames(48);
  EXPECT_LT(picture->opacity(), 10);
  runFrames(62);
  EXPECT_EQ(picture->opacity(), 255);
}

// GoogleTest wants unique, alphanumeric names within a suite, which these words are.
INSTANTIATE_TEST_SUITE_P(Words, SpellingWordScreen, ::testing::ValuesIn(kShortestAndLongest),
                         [](const auto& info) { return std::string(info.param.word); });

TEST_F(SpellingTestScreen, AChoiceGoesIntoTheLeftmostEmptyGapWhicheverTheChildLooksAt) {
  startOn("vegetable", "CAULIFLOWER");
  const std::vector<size_t> open = gaps();
  ASSERT_EQ(open.size(), 5u);
  // Wrong letters are used on purpose: a correctly spelled word would be finished and ignore the
  // touches that follow. Each tap fills the leftmost gap, so the letter picked for open[k] does
  // land in open[k].
  for (size_t k = 0; k < open.size(); ++k) tap(*choiceOf(wrongLetterFor(open[k])));
  EXPECT_EQ(std::count(test()->answer().begin(), test()->answer().end(), spelling::kEmptyTile), 0);
  // Drops the five clicks, leaving the two from the clearing taps to be checked.
  events();

  // Clearing the fourth gap and then the second: the next letter goes into the second.
  tap(*test()->tile(open[3]));
  tap(*test()->tile(open[1]));
  EXPECT_EQ(events("sound"), (Lines{"sound btn_click.mp3", "sound btn_click.mp3"}));
  EXPECT_EQ(test()->answer()[open[1]], spelling::kEmptyTile);
  EXPECT_EQ(test()->tile(open[1])->textureFile(), "btn_word_back.png");
  EXPECT_TRUE(test()->tile(open[1])->children().empty());

  const char letter = test()->word()[open[1]];
  tap(*choiceOf(letter));
  EXPECT_EQ(test()->answer()[open[1]], letter);
  EXPECT_EQ(test()->tile(open[1])->textureFile(), "btn_word_selected.png");
  EXPECT_EQ(labelOf(*test()->tile(open[1])), std::string(1, letter));
  // The gap cleared first is still empty, so the letter went by position and not by the order of
  // clearing.
  EXPECT_EQ(test()->answer()[open[3]], spelling::kEmptyTile);
}

TEST_F(SpellingTestScreen, AFullWrongAnswerWigglesItsWrongLetterOnceAndBlocksTheChoicesUntilATileIsCleared) {
  // Three letters have a single gap, so one wrong choice is enough to fill the answer.
  startOn("animal", "COW");
  const size_t gap = gaps().front();
  const char wrong = wrongLetterFor(gap);
  tap(*choiceOf(wrong));
  const std::string full = test()->answer();
  EXPECT_EQ(full[gap], wrong);
  EXPECT_FALSE(test()->isFinished());
  EXPECT_EQ(test()->tile(gap)->textureFile(), "btn_word_selected.png");

  // The wrong tile swings to and fro once, the given ones keep still, and nothing sounds but the click.
  float swing = 0;
  // The largest swing is gathered frame by frame, since a single look could catch the tile as it
  // passes through zero. The other tiles are checked in the same frames.
  for (int frame = 0; frame < 50; ++frame) {
    runFrames(1);
    swing = std::max(swing, std::abs(test()->tile(gap)->rotation()));
    for (size_t i = 0; i < test()->tileCount(); ++i) {
      if (i == gap) continue;
      EXPECT_EQ(test()->tile(i)->rotation(), 0) << i;
    }
  }
  EXPECT_GT(swing, 5) << "it wiggled";
  EXPECT_EQ(test()->tile(gap)->rotation(), 0) << "and came to rest";
  EXPECT_EQ(test()->tile(gap)->numberOfRunningActions(), 0) << "once";
  EXPECT_EQ(events("sound"), (Lines{"sound btn_click.mp3"}));

  // Tries all the buttons, the right letter among them: a full answer takes none, and only
  // clearing the tile makes room.
  for (size_t j = 0; j < spelling::kChoiceCount; ++j) tap(*test()->choice(j));
  EXPECT_EQ(test()->answer(), full) << "no room for another letter";
  EXPECT_EQ(labelOf(*test()->tile(gap)), std::string(1, wrong));
  EXPECT_EQ(events("sound").size(), spelling::kChoiceCount) << "each button still clicks";
  EXPECT_GE(test()->choice(0)->numberOfRunningActions(), 1) << "and pulses";

  tap(*test()->tile(gap));
  tap(*choiceOf(test()->word()[gap]));
  EXPECT_EQ(test()->answer(), "COW");
  EXPECT_TRUE(test()->isFinished());
}

TEST_F(SpellingTestScreen, GivenLettersNeverReactAndAnEmptyGapOnlyPulses) {
  startOn("fruit", "APRICOT");
  // APRICOT has seven letters and four gaps, so three are given and the search for one ends inside
  // the row.
  size_t given = 0;
  while (test()->tile(given)->tag() != SpellingTest::kGivenTag) ++given;
  tap(*test()->tile(given));
  EXPECT_TRUE(events("sound").empty());
  EXPECT_EQ(test()->tile(given)->numberOfRunningActions(), 0);
  EXPECT_EQ(labelOf(*test()->tile(given)), std::string(1, test()->word()[given]));

  const std::string before = test()->answer();
  engine::Sprite* empty = test()->tile(gaps().front());
  tap(*empty);
  // Tapping a gap that is already empty gives the click and one pulse but clears nothing, so
  // picture and answer stay as they were.
  EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
  EXPECT_EQ(empty->numberOfRunningActions(), 1);
  EXPECT_EQ(empty->textureFile(), "btn_word_back.png");
  EXPECT_EQ(test()->answer(), before);
}

TEST_F(SpellingTestScreen, RepeatedLettersAreInterchangeable) {
  // A clock that hides two of BANANA's A or N, so that one letter fills two gaps.
  bool repeated = false;
  // Three of BANANA's six letters are hidden, and only the set B, A, N has no repeat. Each try
  // resets the director, moves the virtual clock and builds the screen again until a repeat comes
  // up.
  for (int64_t start = 1; start < 400 && !repeated; ++start) {
    engine::Director::instance().reset();
    engine::Clock::instance().useVirtual(start * 1000);
    startOn("fruit", "BANANA");
    std::string hidden;
    for (size_t position : gaps()) hidden += test()->word()[position];
    // Sorting brings equal letters side by side, which is all that adjacent_find can detect.
    std::sort(hidden.begin(), hidden.end());
    repeated = std::adjacent_find(hidden.begin(), hidden.end()) != hidden.end();
  }
  // The system clock goes back before the assertion, because a failing ASSERT leaves the test at
  // once and the virtual clock would stay on for later ones.
  engine::Clock::instance().useSystem();
  ASSERT_TRUE(repeated);
  // The same button each time a letter is asked for.
  spellTheRest();
  EXPECT_EQ(test()->answer(), "BANANA");
  EXPECT_TRUE(test()->isFinished());
}

TEST_F(SpellingTestScreen, ASpelledWordIsSaidRipplesIgnoresTouchesAndBringsThePanelTwoSecondsLater) {
  startOn("animal", "YAK");
  spellTheRest();
  ASSERT_TRUE(test()->isFinished());
  const Lines heard = events("sound");
  ASSERT_FALSE(heard.empty());
  // The click of the last tap comes first, so the spoken word is looked for at the end.
  EXPECT_EQ(heard.back(), "sound say_yak.mp3");
  std::vector<float> peaks(test()->tileCount(), 0);
  std::vector<int> peakFrames(test()->tileCount(), 0);
  for (int frame = 0; frame < kRippleFrames; ++frame) {
    runFrames(1);
    for (size_t j = 0; j < test()->tileCount(); ++j) {
      EXPECT_EQ(test()->tile(j)->textureFile(), "btn_word.png");
      // Strictly greater, so the frame kept is the first one at which a tile reached its peak; a
      // later equal value doesn't move it.
      if (test()->tile(j)->scale() > peaks[j]) {
        peaks[j] = test()->tile(j)->scale();
        peakFrames[j] = frame;
      }
    }
  }
  for (size_t j = 0; j < test()->tileCount(); ++j) {
    EXPECT_NEAR(peaks[j], 1.2f, 0.02f) << j;
    EXPECT_FLOAT_EQ(test()->tile(j)->scale(), 1) << j;
    if (j > 0) {
      // Six frames at 60 to the second are a tenth; one frame of slack covers rounding to whole
      // frames.
      EXPECT_NEAR(peakFrames[j] - peakFrames[j - 1], 6, 1) << "a tenth of a second apart";
    }
  }

  const std::string answer = test()->answer();
  // A choice, a tile and the back button are each tried once after the end; all must be silent and
  // leave the answer and the screen alone.
  tap(*test()->choice(0));
  tap(*test()->tile(0));
  tap(*test()->backButton());
  EXPECT_TRUE(events("sound").empty());
  EXPECT_EQ(test()->answer(), answer);
  EXPECT_EQ(nextScreen(), "SpellingTest");

  // Two seconds after the last letter; the taps above took six frames.
  runFrames(120 - kRippleFrames - 6 - 2);
  // By now 60 + 6 + 52 = 118 frames have passed, two short of two seconds. The next three make it
  // 121, so the panel has to arrive in between.
  EXPECT_EQ(panel(), nullptr);
  runFrames(3);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(engine::className(*panel()), "LevelComplite");
  EXPECT_EQ(panel()->localZOrder(), 5000);
  EXPECT_EQ(events("sound").size(), 1u) << "a praise";
}

TEST_F(SpellingTestScreen, TheBackButtonLeavesUntilTheEndAndTheBackKeyAlways) {
  startOn("fruit", "MANGO");
  tap(*test()->backButton());
  EXPECT_EQ(nextScreen(), "TestLevelScreen");
  EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});

  // The second half needs a new screen, as the first has already left for the menu.
  engine::Director::instance().reset();
  startOn("fruit", "MANGO");
  spellTheRest();
  // 130 frames are more than the 120 the panel waits for.
  runFrames(130);
  ASSERT_NE(panel(), nullptr);
  pressBack();
  EXPECT_EQ(nextScreen(), "TestLevelScreen") << "the panel is not a pop-up the key takes away";
}

TEST_F(SpellingTestScreen, ThePanelsNextSpellsTheFollowingWordAndWrapsToTheFirst) {
  // GUAVA is at index 5 of the ten fruits, so the next is 6. BANANA is the last, at 9, and wraps
  // to 0.
  const struct {
    const char* word;
    int32_t next;
    const char* nextWord;
  } rows[] = {{"GUAVA", 6, "GRAPES"}, {"BANANA", 0, "STRAWBERRY"}};
  for (const auto& row : rows) {
    engine::Director::instance().reset();
    startOn("fruit", row.word);
    spellTheRest();
    runFrames(130);
    ASSERT_NE(panel(), nullptr);
    tap(*find(panel(), "btn_next.png"));
    EXPECT_EQ(whichNumber, row.next) << row.word;
    EXPECT_EQ(nextScreen(), "SpellingTest");
    // Gives the change of screen time to end before the new word is read.
    runFrames(70);
    ASSERT_NE(test(), nullptr);
    EXPECT_EQ(test()->word(), row.nextWord);
  }
}

// Each row makes the position name no word in a different way: nothing loaded, past the end of the
// order, negative, or an order entry of 1 with just one word in the list. The globals are set by
// hand because startOn would load complete lists.
TEST_F(SpellingTestScreen, WithoutAWordThereIsNothingToSpellAndNothingBreaks) {
  const struct {
    const char* why;
    std::vector<std::string> words;
    std::vector<int32_t> order;
    int32_t position;
  } rows[] = {
      {"no lists", {}, {}, 0},
      {"past the order", {"ANT", "COW"}, {1, 0}, 2},
      {"before the order", {"ANT", "COW"}, {1, 0}, -1},
      {"past the words", {"ANT"}, {0, 1}, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    engine::Director::instance().reset();
    spTest = "animal";
    spellingList = row.words;
    spellingLevelList = row.order;
    whichNumber = row.position;
    start(SpellingTest::createScene());
    ASSERT_NE(test(), nullptr);
    // The screen itself is still made, but it has no tiles, and choice() and picture() return
    // null, so code that uses them must allow for that.
    EXPECT_EQ(test()->tileCount(), 0u);
    EXPECT_EQ(test()->choice(0), nullptr);
    EXPECT_EQ(test()->picture(), nullptr);
    tap(*test()->letterPanel());
    tapAt({140, 690});
    // Longer than the two seconds after which a finished word brings its panel, so a panel that
    // came by mistake would be seen.
    runFrames(150);
    EXPECT_FALSE(test()->isFinished());
    EXPECT_EQ(panel(), nullptr);
  }
}

}  // namespace
