// Word matching as a child plays it: the category's words on the left, fitted to their boards, their
// pictures on the right, the deal that reshuffles spellingLevelList in place on every round, a silent
// connection, the finish and the ways back to the category menu.
#include "matching/matching_word.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "tests/game/matching/matching_driver.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "toolkit/screen_frame.h"
#include "toolkit/spoken_words.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;
using matching::test::connectAll;
using matching::test::kFinishFrames;
using matching::test::kPopInFrames;

// Ten words, the fewest a category has; a word's picture is "fruit_<index + 1>.png".
const std::vector<std::string> kTenWords{"PEAR", "FIG",  "LIME",   "KIWI",  "PLUM",
                                         "DATE", "SLOE", "QUINCE", "MANGO", "GUAVA"};

// Fixture for the word-matching screen. The words and their order live in the globals spellingList
// and spellingLevelList, which the screen reads and reshuffles, so a test fills them with useWords
// before startBoard builds the scene.
class MatchingWordTest : public ShellTest {
 protected:
  // Empties the shared globals so that no words or order carry over into a later test.
  void TearDown() override {
    spellingList.clear();
    spellingLevelList.clear();
    ShellTest::TearDown();
  }
  // The words of a category, used in the order they stand.
  static void useWords(const char* category, const std::vector<std::string>& words) {
    spTest = category;
    spellingList = words;
    // The order list holds indices into spellingList: ten words give 0 to 9. Refilling it from
    // zero also undoes the shuffle an earlier round left behind.
    spellingLevelList.resize(words.size());
    std::iota(spellingLevelList.begin(), spellingLevelList.end(), 0);
  }
  static MatchingWord* startBoard() {
    whichGame = kWordMatching;
    start(MatchingWord::createScene());
    runFrames(kPopInFrames);
    // Drops what was logged during entry, so a later events("sound") lists only what the test
    // itself caused.
    events();
    return board();
  }
  static MatchingWord* board() { return screenAs<MatchingWord>(); }
  // Copies the head of the order list as it stands now; the list must hold at least kSlots
  // entries.
  static std::vector<int32_t> firstThree() {
    return {spellingLevelList.begin(), spellingLevelList.begin() + matching::kSlots};
  }
};

TEST_F(MatchingWordTest, WordsWiderThanTheBoardsFaceShrinkInsideItsFrameAndTheOthersKeepTheirSize) {
  // With three words all three are dealt.
  useWords("vegetable", {"CAULIFLOWER", "YAM", "STRAWBERRY"});
  MatchingWord* view = startBoard();
  int shrunk = 0;
  for (int slot = 0; slot < matching::kSlots; ++slot) {
    const auto i = static_cast<size_t>(slot);
    const engine::Label* label = view->leftLabel(slot);
    ASSERT_NE(label, nullptr);
    const engine::Sprite* board = view->leftBoard(slot);
    EXPECT_EQ(label->parent(), board);
    EXPECT_EQ(label->text(), spellingList[static_cast<size_t>(view->leftItems()[i])]);
    EXPECT_EQ(label->fontSize(), 50);
    EXPECT_EQ(label->color(), (engine::Color3B{255, 94, 8}));
    EXPECT_EQ(label->position(), (engine::Vec2{150, 112})) << "at the board's centre";
    SCOPED_TRACE(label->text());
    // Inside the board's 12-pixel frame, with as much again clear at each end.
    const float room = board->contentSize().width - 48;
    // The content size is the unscaled width and decides the case, while the bounding box includes
    // the scale and shows the result. The 48 is 12 of frame plus 12 clear, at both ends.
    if (label->contentSize().width > room) {
      ++shrunk;
      EXPECT_FLOAT_EQ(label->boundingBox().size.width, room);
    } else {
      EXPECT_EQ(label->scale(), 1);
    }
  }
  // Without this count the loop would also pass if no label ever took the shrinking branch. Since
  // every word is dealt, the shuffle cannot change it.
  EXPECT_EQ(shrunk, 2) << "CAULIFLOWER and STRAWBERRY are wider than the board, YAM is not";
}

TEST_F(MatchingWordTest, TheRightBoardsShowTheSameWordsAsPicturesOfTheCategoryFittedToTheirRoom) {
  useWords("fruit", kTenWords);
  MatchingWord* view = startBoard();
  // These are copies, so sorting them leaves the view's own slot order alone. Each side has its
  // own order, hence only the sets of items are compared.
  auto left = view->leftItems(), right = view->rightItems();
  std::ranges::sort(left);
  std::ranges::sort(right);
  EXPECT_EQ(left, right);
  for (int slot = 0; slot < matching::kSlots; ++slot) {
    const engine::Sprite* picture = view->rightPicture(slot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->parent(), view->rightBoard(slot));
    // Items count from 0 and files from 1, so item 9, GUAVA, is fruit_10.png.
    EXPECT_EQ(picture->textureFile(),
              fileName("fruit_%d.png", view->rightItems()[static_cast<size_t>(slot)] + 1));
    EXPECT_EQ(view->rightBoard(slot)->children().size(), 1u) << "a picture without a word";
    const engine::Size fitted = picture->boundingBox().size;
    EXPECT_LE(fitted.width, 265.5f);
    EXPECT_LE(fitted.height, 180.5f);
    // The upper limits alone would accept a tiny picture. One that keeps its proportions usually
    // reaches just one limit: 400 by 200 scales by 0.6625 to 265 by 132.5, so either side may be
    // the one that touches.
    EXPECT_TRUE(fitted.width > 264.5f || fitted.height > 179.5f) << "as large as the room lets it be";
  }
}

TEST_F(MatchingWordTest, EveryRoundReshufflesTheCategoryOrderInPlaceAndDealsItsFirstThree) {
  useWords("fruit", kTenWords);
  // Taken before the board exists, because building it shuffles the global in place.
  const std::vector<int32_t> identity = spellingLevelList;
  MatchingWord* first = startBoard();
  const std::vector<int32_t> firstOrder = spellingLevelList;
  EXPECT_NE(firstOrder, identity);
  EXPECT_TRUE(std::ranges::is_permutation(firstOrder, identity));
  EXPECT_TRUE(std::ranges::equal(first->leftItems(), firstThree()));

  // The panel's next button opens the next round on the order this one left.
  connectAll(*first);
  runFrames(kFinishFrames + 30);
  tap(*find(first, "btn_next.png"));
  // Lets the change of screen finish, so that board() returns the new round and not the old one.
  runFrames(62);
  MatchingWord* second = board();
  ASSERT_NE(second, first);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(spellingLevelList, firstOrder);
  // After two shuffles in place each index must still occur exactly once; a lost or doubled one
  // would drop or repeat a word.
  EXPECT_TRUE(std::ranges::is_permutation(spellingLevelList, identity));
  EXPECT_TRUE(std::ranges::equal(second->leftItems(), firstThree()));
}

TEST_F(MatchingWordTest, AWordReachingItsPictureIsJoinedAndSaid) {
  useWords("animal", kTenWords);
  MatchingWord* view = startBoard();
  // The partner has to be looked up, as the picture for left slot 0 may stand in any right slot.
  matching::test::drawLine(*view, 0, matching::test::partnerOf(*view, 0));
  EXPECT_EQ(view->matchedCount(), 1);
  EXPECT_EQ(view->leftBoard(0)->tag(), MatchingBoard::kConnectedTag);
  const std::string& word = spellingList[static_cast<size_t>(view->leftItems()[0])];
  // The comparison covers order as well as content: the word is said between the two clicks.
  EXPECT_EQ(events("sound"),
            (Lines{"sound btn_click.mp3", "sound " + spokenWordFile(word), "sound btn_click.mp3"}));
}

TEST_F(MatchingWordTest, ThreeWordsFinishOnThePanelUnderWhichTheBoardIsQuiet) {
  useWords("fruit", kTenWords);
  MatchingWord* view = startBoard();
  connectAll(*view);
  runFrames(kFinishFrames + 30);
  // Stops the test here if the panel is missing, since the silence checked below is meant to be
  // silence under the panel.
  ASSERT_NE(view->getChildByTag(kLevelCompleteTag), nullptr);
  // Clears the sounds of the joins and the finish, so that only the tap can add to the log.
  events();
  tap(*view->leftBoard(0));
  EXPECT_TRUE(view->lines().empty());
  EXPECT_EQ(events("sound"), Lines{});
}

TEST_F(MatchingWordTest, BackButtonAndBackKeyLeadToTheCategoryMenu) {
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    // Each pass starts from a fresh director, and useWords then restores the order that the
    // previous pass shuffled.
    engine::Director::instance().reset();
    useWords("fruit", kTenWords);
    MatchingWord* view = startBoard();
    if (key)
      pressBack();
    else
      tap(*view->backButton());
    EXPECT_EQ(nextScreen(), "TestLevelScreen");
  }
}

TEST_F(MatchingWordTest, SlotsWithoutAWordStayEmptyAndClosed) {
  // Two words, and an order that names a third the list does not hold.
  useWords("fruit", {"PEAR", "FIG"});
  // The order is now 0, 1, 7 while only indices 0 and 1 have words. All three entries are dealt,
  // so exactly one slot per side gets the 7, wherever the shuffle puts it.
  spellingLevelList.push_back(7);
  MatchingWord* view = startBoard();
  const auto closed = std::ranges::count_if(std::array{0, 1, 2}, [view](int slot) {
    return view->leftBoard(slot)->tag() == MatchingBoard::kConnectedTag;
  });
  EXPECT_EQ(closed, 1);
  for (int slot = 0; slot < matching::kSlots; ++slot) {
    // Comparing the two conditions checks both directions: a slot without a label must be closed,
    // and a slot with one must still be open.
    EXPECT_EQ(view->leftLabel(slot) == nullptr, view->leftBoard(slot)->tag() == MatchingBoard::kConnectedTag);
    EXPECT_EQ(view->rightPicture(slot) == nullptr,
              view->rightItems()[static_cast<size_t>(slot)] == matching::kNoItem);
  }
}

}  // namespace
