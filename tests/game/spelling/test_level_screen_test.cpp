// The category menu: its pictures per category, the word lists each activity button loads, where the
// buttons lead, and a category the game does not know.
#include "spelling/test_level_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "app/globals.h"
#include "spelling/spelling_lists.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/file_names.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;

// Differs from the kWordMatching and kSpellingTest values the buttons set, so a button that leaves
// whichGame alone can be recognised.
constexpr int32_t kUntouchedGame = 3;
// Not zero, because the spelling button sets whichNumber to 0 and that change must show.
constexpr int32_t kUntouchedNumber = 5;

// The unshuffled order: identity(3) is 0, 1, 2.
std::vector<int32_t> identity(size_t count) {
  std::vector<int32_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// The expected words as strings, in a form that compares directly with spellingList.
std::vector<std::string> wordsOf(const std::string& category) {
  const auto words = spelling::wordsOf(category);
  return {words.begin(), words.end()};
}

// Enters the category menu with known values in the globals, taps a button and checks what it
// wrote there and which screen comes next. The parameter is the category; enter() has to run
// first, since button() builds file names from spTest.
class TestLevelScreenTest : public ShellTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Resets the director so that a test can enter several times. The stale word OLD shows whether a
  // button really replaced or emptied the lists, and the last call discards the events of
  // entering.
  void enter(const std::string& category) {
    engine::Director::instance().reset();
    spTest = category;
    whichGame = kUntouchedGame;
    whichNumber = kUntouchedNumber;
    // What an earlier category left behind.
    spellingList = {"OLD"};
    spellingLevelList = {0};
    start(TestLevelScreen::createScene());
    events();
  }
  // Puts the current category into the format's %s; formats without one are used as they stand. A
  // missing picture is recorded as a failure but null is still returned.
  engine::Sprite* button(const char* format) const {
    engine::Sprite* found = find(screen(), fileName(format, spTest.c_str()));
    EXPECT_NE(found, nullptr) << format;
    return found;
  }
};

TEST_P(TestLevelScreenTest, ShowsTheCategorysPictures) {
  enter(GetParam());
  for (const char* format : {"bg.jpg", "title_%s.png", "btn_back.png", "btn_test_%s.png", "test_title.png",
                             "btn_match_%s.png", "matching_title.png", "btn_%s.png", "%s_text.png"})
    button(format);
  EXPECT_EQ(button("btn_back.png")->localZOrder(), 100);
}

TEST_P(TestLevelScreenTest, TheSpellingButtonStartsAtTheFirstWordOfAFreshShuffle) {
  const std::string category = GetParam();
  std::vector<std::vector<int32_t>> orders;
  for (int visit = 0; visit < 3; ++visit) {
    enter(category);
    engine::Sprite* spelling = button("btn_test_%s.png");
    tap(*spelling);
    EXPECT_EQ(spellingList, wordsOf(category));
    // Sorted in a copy, as the order itself is kept for comparing the visits.
    std::vector<int32_t> sorted = spellingLevelList;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, identity(spellingList.size())) << "a permutation of the word indices";
    orders.push_back(spellingLevelList);
    EXPECT_EQ(whichNumber, 0);
    EXPECT_EQ(whichGame, kSpellingTest);
    EXPECT_EQ(nextScreen(), "SpellingTest");
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
    EXPECT_EQ(spelling->children().size(), 1u) << "the burst";
    runFrames(1);
  }
  // Fails only if all three orders are the same, so two equal shuffles by chance are tolerated.
  EXPECT_TRUE(orders[0] != orders[1] || orders[1] != orders[2]) << "each visit shuffles anew";
}

TEST_P(TestLevelScreenTest, WordMatchingAndThePictureViewKeepTheWordsInOrder) {
  const std::string category = GetParam();
  // Word matching's board, built as the fade starts, shuffles the order itself; the picture view keeps it.
  const struct {
    const char* button;
    int32_t whichGame;
    bool shuffledByTheActivity;
  } rows[] = {{"btn_match_%s.png", kWordMatching, true}, {"btn_%s.png", kUntouchedGame, false}};
  for (const auto& row : rows) {
    enter(category);
    tap(*button(row.button));
    EXPECT_EQ(spellingList, wordsOf(category)) << row.button;
    const std::vector<int32_t> inOrder = identity(spellingList.size());
    EXPECT_TRUE(std::ranges::is_permutation(spellingLevelList, inOrder));
    // Where the activity shuffles, the order must differ from the plain one; for the picture view
    // it must be equal.
    EXPECT_EQ(spellingLevelList != inOrder, row.shuffledByTheActivity);
    EXPECT_EQ(whichGame, row.whichGame);
    EXPECT_EQ(whichNumber, kUntouchedNumber);
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
  }
}

INSTANTIATE_TEST_SUITE_P(Categories, TestLevelScreenTest, ::testing::Values("animal", "vegetable", "fruit"));

using TestLevelMenuTest = TestLevelScreenTest;

// The alias gives the tests without a parameter their own suite name. They run once each and must
// not call GetParam().
TEST_F(TestLevelMenuTest, ACategoryWithoutWordsEmptiesTheListsAndStays) {
  for (const char* button : {"btn_test_%s.png", "btn_match_%s.png", "btn_%s.png"}) {
    // Names are case-sensitive, so "Animal" has no words. The lists end up empty although
    // setSpellings leaves them alone for such a name, so the button's own handling clears them.
    enter("Animal");
    tap(*this->button(button));
    EXPECT_TRUE(spellingList.empty()) << button;
    EXPECT_TRUE(spellingLevelList.empty());
    EXPECT_EQ(whichGame, kUntouchedGame);
    EXPECT_EQ(whichNumber, kUntouchedNumber);
    EXPECT_EQ(nextScreen(), "TestLevelScreen");
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"}) << "the button still answers the touch";
  }
}

// An unknown category must not disturb what is loaded, while a known one replaces both lists. The
// vegetables run from CORN to CHILLI, and their order is left unshuffled at 0 to 19.
TEST_F(TestLevelMenuTest, SetSpellingsLeavesTheListsAloneForAnUnknownCategory) {
  spTest = "vegetables";
  spellingList = {"KEPT"};
  spellingLevelList = {0};
  TestLevelScreen::setSpellings();
  EXPECT_EQ(spellingList, Lines{"KEPT"});
  EXPECT_EQ(spellingLevelList, std::vector<int32_t>{0});
  spTest = "vegetable";
  TestLevelScreen::setSpellings();
  EXPECT_EQ(spellingList.front(), "CORN");
  EXPECT_EQ(spellingList.back(), "CHILLI");
  EXPECT_EQ(spellingLevelList, identity(20));
}

TEST_F(TestLevelMenuTest, BackButtonAndBackKeyLeadToTheSectionHub) {
  enter("fruit");
  tap(*button("btn_back.png"));
  EXPECT_EQ(nextScreen(), "MainLevelScreen");
  EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
  // Entered again, because the back button has already led away from the menu.
  enter("fruit");
  pressBack();
  EXPECT_EQ(nextScreen(), "MainLevelScreen");
}

TEST_F(TestLevelMenuTest, ItsButtonsKeepQuietUnderAPopUp) {
  enter("animal");
  // The same constant serves as z-order and as tag. A bare layer with that tag is enough to
  // silence the buttons; it needs no content.
  screen()->addChild(engine::Layer::create(), kPopupTag, kPopupTag);
  tap(*button("btn_test_%s.png"));
  EXPECT_EQ(nextScreen(), "TestLevelScreen");
  EXPECT_TRUE(events("sound").empty());
}

}  // namespace
