// The picture view as a child uses it: every picture of the category popping in one after the other, a
// tapped one enlarged over the blurred view with or without its word, every tap ignored meanwhile, and
// the ways out.
#include "spelling/test_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "toolkit/screen_frame.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;

// The last picture's pop-in ends within 0.6 s; an enlarged picture grows, stays and shrinks in 3.4 s.
constexpr int kPopInFrames = 40;
// Counted from the tap: after 13 frames, about 0.22 s, the picture must already stand at its full
// enlarged size.
constexpr int kGrowFrames = 13;
// Also counted from the tap, so a test that has already run kGrowFrames runs only the difference,
// 204 - 13 = 191 frames.
constexpr int kShownFrames = 3 * 60 + 24;

// What the view is expected to show for one category. Scales and points are in design units, so
// the tests multiply by baseScale() or go through layoutPoint() before comparing.
struct Category {
  const char* name;
  const char* pictures;  // printf format of the 1-based number
  // Both the number of words open() puts in the list and the grid size the view must report.
  int count;
  // The scale a small picture settles at; during its pop-in it goes beyond this and comes back.
  float itemScale;
  engine::Vec2 firstSlot;  // design point
  engine::Vec2 enlargedAt;
  // Decides only whether the word is visible: the label must exist in either case.
  bool worded;
};

// Later tests pick rows by index, for example [2] for the one that expects fruit_5.png, so the
// order matters.
constexpr Category kCategories[] = {
    {"animal", "level_animal_%d.png", 18, 0.23f, {499, 639}, {512, 384}, false},
    {"vegetable", "vegetable_%d.png", 20, 0.27f, {164, 626.5f}, {512, 484}, true},
    {"fruit", "fruit_%d.png", 10, 0.33f, {188, 645.5f}, {512, 484}, true},
};

class TestViewTest : public ShellTest {
 protected:
  // The word list is a global that outlives the fixture, so it is emptied here to keep one test's
  // words out of the next.
  void TearDown() override {
    spellingList.clear();
    ShellTest::TearDown();
  }
  // The category's words, WORD1 .. WORDn: the view reads nothing else of them.
  static TestView* open(const Category& category) {
    // Both globals are filled before createScene(), because the view takes its category and words
    // from them.
    spTest = category.name;
    spellingList.clear();
    for (int i = 1; i <= category.count; ++i) spellingList.push_back("WORD" + std::to_string(i));
    start(TestView::createScene());
    return screenAs<TestView>();
  }
  // The small pictures are tagged with their 1-based number. The result is null when the child
  // under that tag is not a sprite.
  static engine::Sprite* small(const TestView& view, int number) {
    return dynamic_cast<engine::Sprite*>(view.getChildByTag(number));
  }
};

TEST_F(TestViewTest, EveryWordIsASmallPictureInItsSlotPoppingInAfterThePreviousOne) {
  for (const Category& category : kCategories) {
    SCOPED_TRACE(category.name);
    // The fixture's set-up runs once for the whole test, not once per category, so each pass
    // resets the director itself before opening its scene.
    engine::Director::instance().reset();
    TestView* view = open(category);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->gridSize(), category.count);
    EXPECT_NE(find(view, "bg_1.png"), nullptr);
    EXPECT_EQ(view->backButton()->localZOrder(), 100);
    const float scale = baseScale();
    const engine::Sprite* first = small(*view, 1);
    const engine::Sprite* last = small(*view, category.count);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->textureFile(), fileName(category.pictures, 1));
    EXPECT_EQ(last->textureFile(), fileName(category.pictures, category.count));
    EXPECT_EQ(first->position(), layoutPoint(category.firstSlot.x, category.firstSlot.y));
    // A frame in, the first has grown further than the last, which waits its turn.
    EXPECT_GT(first->scale(), last->scale());
    // About 0.2 s in, the first picture is caught above its resting size; the equality check
    // further down shows that it comes back to it.
    runFrames(12);
    EXPECT_GT(first->scale(), category.itemScale * scale) << "overshoots";
    runFrames(kPopInFrames);
    for (int number = 1; number <= category.count; ++number)
      EXPECT_FLOAT_EQ(small(*view, number)->scale(), category.itemScale * scale) << number;
  }
}

TEST_F(TestViewTest, ATappedPictureComesUpOverTheBlurredViewWithItsWordForVegetablesAndFruits) {
  for (const Category& category : kCategories) {
    SCOPED_TRACE(category.name);
    engine::Director::instance().reset();
    TestView* view = open(category);
    runFrames(kPopInFrames);
    // Calling events() empties the log, so the sound check after the tap sees that tap's click
    // alone.
    events();
    // Compared again at the end, so any node the enlarging leaves behind shows up as a higher
    // count.
    const size_t children = view->children().size();
    tap(*small(*view, 2));
    EXPECT_TRUE(view->showing());
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});

    const engine::Sprite* blurred = view->blurred();
    ASSERT_NE(blurred, nullptr);
    EXPECT_EQ(blurred->parent(), view);
    EXPECT_EQ(blurred->tag(), TestView::kBlurTag);
    EXPECT_EQ(blurred->localZOrder(), 0);
    EXPECT_LT(blurred->localZOrder(), view->backButton()->localZOrder()) << "the back button stays clear";
    const engine::Sprite* enlarged = view->enlarged();
    ASSERT_NE(enlarged, nullptr);
    EXPECT_EQ(enlarged->textureFile(), fileName(category.pictures, 2));
    EXPECT_EQ(enlarged->localZOrder(), 100);
    EXPECT_EQ(enlarged->position(), layoutPoint(category.enlargedAt.x, category.enlargedAt.y));
    runFrames(kGrowFrames);
    EXPECT_FLOAT_EQ(enlarged->scale(), 0.7f * baseScale());

    const engine::Label* word = view->enlargedWord();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text(), "WORD2");
    EXPECT_EQ(word->isVisible(), category.worded);
    // Both box checks are in the picture's own coordinates: a top edge below 0 lies beneath its
    // lower edge, and half its width is its middle.
    EXPECT_LT(word->boundingBox().maxY(), 0) << "it hangs under the picture";
    EXPECT_FLOAT_EQ(word->boundingBox().midX(), enlarged->contentSize().width / 2);

    // Three seconds later it has shrunk away, and the blurred copy with it.
    runFrames(kShownFrames - kGrowFrames);
    // The view is asked afresh from here on, since the nodes behind the earlier pointers have been
    // removed.
    EXPECT_FALSE(view->showing());
    EXPECT_EQ(view->enlarged(), nullptr);
    EXPECT_EQ(view->blurred(), nullptr);
    EXPECT_EQ(view->children().size(), children) << "the blurred copy and the enlarged picture are gone";
  }
}

TEST_F(TestViewTest, WhileAPictureIsEnlargedNeitherPicturesNorTheBackButtonAnswer) {
  TestView* view = open(kCategories[2]);
  runFrames(kPopInFrames);
  tap(*small(*view, 1));
  // Frame 30 lies between the end of the growth at 13 and the end of the show at 204, so the next
  // taps meet a picture that is still up.
  runFrames(30);
  events();
  const size_t children = view->children().size();
  tap(*small(*view, 5));
  tap(*view->backButton());
  EXPECT_EQ(events("sound"), Lines{});
  EXPECT_EQ(view->children().size(), children);
  EXPECT_EQ(nextScreen(), "TestView");

  // Once it has gone both answer again.
  runFrames(kShownFrames);
  // By now 30 + 204 = 234 frames have passed since the first tap, beyond the 204 it takes to
  // clear.
  tap(*small(*view, 5));
  EXPECT_TRUE(view->showing());
  EXPECT_EQ(view->enlarged()->textureFile(), "fruit_5.png");
}

TEST_F(TestViewTest, APictureOpensDuringThePopIn) {
  TestView* view = open(kCategories[0]);
  // Four frames are about 0.07 s, well before the last pop-in ends.
  runFrames(4);
  tap(*small(*view, 1));
  EXPECT_TRUE(view->showing());
}

TEST_F(TestViewTest, TheBackButtonLeadsToTheCategoryMenuAndTheBackKeyDoesNothing) {
  TestView* view = open(kCategories[1]);
  runFrames(kPopInFrames);
  // The key is tried before the button, because the button leaves the screen and would hide what
  // the key did.
  pressBack();
  EXPECT_EQ(nextScreen(), "TestView");
  events();
  tap(*view->backButton());
  EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
  EXPECT_EQ(nextScreen(), "TestLevelScreen");
}

TEST_F(TestViewTest, ACategoryTheGameDoesNotKnowShowsNoPictures) {
  spTest = "planet";
  start(TestView::createScene());
  EXPECT_EQ(screenAs<TestView>()->gridSize(), 0);
}

}  // namespace
