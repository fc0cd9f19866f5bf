// The matching board as a child plays it: what each game deals and shows, the line that follows the finger
// and snaps to its partner, a wrong release, closed boards, the finish with its panel, and the ways out.
#include "matching/matching_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/globals.h"
#include "engine/base/clock.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/scene/label.h"
#include "tests/game/matching/matching_driver.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "toolkit/level_complite.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;
using matching::Game;

using matching::test::dragTo;
using matching::test::kFinishFrames;
using matching::test::kPopInFrames;
using matching::test::touch;

// Puts the driver's helpers to work on the board now on screen. The board is looked up at each
// call, so the helpers keep working after a test has started another one.
class MatchingViewTest : public ShellTest {
 protected:
  void TearDown() override {
    // The clock is shared by the whole process, so a virtual time set by one test would otherwise
    // carry over into the next.
    engine::Clock::instance().useSystem();
    ShellTest::TearDown();
  }
  // The globals choose the game, so they are set before the scene is made. The frames then carry
  // the boards past their pop-in, so that touches and scale checks meet them at full size.
  MatchingView* startBoard(int32_t activity, bool words) {
    whichGame = activity;
    isWordMatching = words;
    start(MatchingView::createScene());
    runFrames(kPopInFrames);
    // Reading the events also empties them, so a test sees only what happens from here on.
    events();
    return board();
  }
  static MatchingView* board() { return screenAs<MatchingView>(); }

  static int partnerOf(int leftSlot) { return matching::test::partnerOf(*board(), leftSlot); }
  static void drawLine(int leftSlot, int rightSlot) {
    matching::test::drawLine(*board(), leftSlot, rightSlot);
  }
  static void connectAll() { matching::test::connectAll(*board()); }
  // Gives an empty name for null as well as for a node that is no sprite, so a missing picture
  // shows up as a failed comparison instead of a crash.
  static std::string textureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite ? sprite->textureFile() : "";
  }
};

TEST_F(MatchingViewTest, EachGameShowsItsItemsOnTheLeftAndTheirPartnersOnTheRight) {
  struct Row {
    int32_t activity;
    bool words;
    Game game;
    const char* left;
    float leftScale;
    const char* right;
    int items;
  };
  const Row rows[] = {
      {kLetterMatching, false, Game::SmallLetters, "capital_%d.png", 1, "small_%d.png", 26},
      {kLetterMatching, true, Game::PictureWords, "capital_%d.png", 1, "img_%d.png", 26},
      {kNumberMatching, false, Game::Numbers, "phonics_num_%d.png", 0.9f, "obj_%d.png", 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.right);
    engine::Director::instance().reset();
    MatchingView* view = startBoard(row.activity, row.words);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->game(), row.game);
    // These are copies: sorting them leaves the view's own slot order intact for the lookups in
    // the loop below.
    auto left = view->leftItems(), right = view->rightItems();
    std::ranges::sort(left);
    std::ranges::sort(right);
    EXPECT_EQ(left, right);
    EXPECT_GE(left.front(), 1);
    EXPECT_LE(left.back(), row.items);
    for (int slot = 0; slot < matching::kSlots; ++slot) {
      const auto i = static_cast<size_t>(slot);
      engine::Sprite* leftBoard = view->leftBoard(slot);
      engine::Sprite* rightBoard = view->rightBoard(slot);
      EXPECT_EQ(leftBoard->textureFile(), "m_bord.png");
      EXPECT_FLOAT_EQ(leftBoard->scale(), baseScale());
      EXPECT_FLOAT_EQ(rightBoard->scale(), baseScale());
      // Stops the test here if the board is empty, as the next lines index its first child.
      ASSERT_EQ(leftBoard->children().size(), 1u);
      // The slot's item number completes the name: item 8 in a left slot must show capital_8.png.
      EXPECT_EQ(textureOf(leftBoard->children()[0]), fileName(row.left, view->leftItems()[i]));
      EXPECT_FLOAT_EQ(leftBoard->children()[0]->scale(), row.leftScale);
      EXPECT_EQ(textureOf(rightBoard->children()[0]), fileName(row.right, view->rightItems()[i]));
      // Only the picture game prints words, and only under its pictures.
      ASSERT_EQ(rightBoard->children().size(), row.words ? 2u : 1u);
      if (!row.words) continue;
      const auto* word = dynamic_cast<const engine::Label*>(rightBoard->children()[1]);
      ASSERT_NE(word, nullptr);
      EXPECT_EQ(word->text(), matching::pictureWord(view->rightItems()[i]));
      const engine::Node* picture = rightBoard->children()[0];
      EXPECT_LE(picture->boundingBox().size.height, 150.5f);
      // Both boxes are in the coordinates of the board they hang on, where y grows upwards, so the
      // picture's lower edge has to lie above the word's upper edge.
      EXPECT_GT(picture->boundingBox().minY(), word->boundingBox().maxY())
          << "the word stands under its picture";
    }
  }
}

// The scene is started directly, because startBoard would already have played the pop-in that is
// measured here.
TEST_F(MatchingViewTest, BoardsPopInAfterASecondOneSlotAfterTheOther) {
  whichGame = kLetterMatching;
  start(MatchingView::createScene());
  MatchingView* view = board();
  // At 60 frames a second this is about 0.97 s, just short of the first pop-in, so the boards
  // still have no size.
  runFrames(58);
  for (int slot = 0; slot < matching::kSlots; ++slot) EXPECT_EQ(view->leftBoard(slot)->scale(), 0) << slot;
  // 66 frames in all, or 1.1 s: the slots are in the middle of their staggered growth, so the
  // first is ahead of the last, while the two boards of one slot grow together.
  runFrames(8);
  EXPECT_GT(view->leftBoard(0)->scale(), view->leftBoard(2)->scale());
  EXPECT_EQ(view->leftBoard(0)->scale(), view->rightBoard(0)->scale());
  // Brings the total to 96 frames, the same as kPopInFrames, by which time the last slot has
  // settled.
  runFrames(30);
  for (int slot = 0; slot < matching::kSlots; ++slot)
    EXPECT_FLOAT_EQ(view->rightBoard(slot)->scale(), baseScale());
}

TEST_F(MatchingViewTest, TheLineFollowsTheFingerAcrossWrongBoardsAndSnapsToThePartner) {
  MatchingView* view = startBoard(kLetterMatching, false);
  const int partner = partnerOf(1);
  // The slot after the partner, wrapping round: partner 2 gives slot 0. With three slots it can
  // never be the partner itself.
  const int wrong = (partner + 1) % matching::kSlots;
  const engine::Vec2 from = centreInView(*view->leftBoard(1));
  touch(engine::TouchPhase::Began, from);
  ASSERT_EQ(view->lines().size(), 1u);
  // The pointer is used after the line has left lines(). It stays good because a joined line
  // remains a child of the view, which the last check confirms.
  engine::Sprite* line = view->lines().front();
  EXPECT_EQ(line->position(), view->leftBoard(1)->position());
  EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});

  // Over a wrong board the line only follows.
  const engine::Vec2 overWrong = centreInView(*view->rightBoard(wrong));
  dragTo(from, overWrong);
  EXPECT_EQ(view->lines().size(), 1u);
  EXPECT_EQ(view->leftBoard(1)->tag(), MatchingView::kOpenTag);
  // Touches are window points counted from the top left, while the line lives in layer coordinates
  // counted from the bottom, so the finger has to be converted before measuring.
  const engine::Vec2 fingerInLayer = engine::Director::instance().convertToGL(overWrong);
  // The length follows the finger, not a board: a finger 384 units from the start gives a scale of
  // 0.5.
  EXPECT_NEAR(line->scaleY(), line->position().distance(fingerInLayer) / 768, 1e-4);
  EXPECT_EQ(events("sound"), Lines{});

  // The partner's edge is enough: the line snaps to its centre without a release.
  const engine::Rect partnerBox = view->rightBoard(partner)->boundingBox();
  // Two units inside the upper edge is within the partner's box but far from its centre, so a line
  // that merely followed the finger would fail the aim checks below.
  const engine::Vec2 edge =
      engine::Director::instance().convertToUI({partnerBox.midX(), partnerBox.maxY() - 2});
  dragTo(overWrong, edge);
  // lines() holds only the lines still being drawn: the joined one is gone from it although it
  // stays on the board.
  EXPECT_TRUE(view->lines().empty());
  EXPECT_EQ(view->leftBoard(1)->tag(), MatchingView::kConnectedTag);
  EXPECT_EQ(view->matchedCount(), 1);
  // The expected aim runs to the partner's position and not to the finger's last point.
  const matching::LineAim snapped =
      matching::aimLine(line->position(), view->rightBoard(partner)->position());
  EXPECT_FLOAT_EQ(line->rotation(), snapped.rotation);
  EXPECT_FLOAT_EQ(line->scaleY(), snapped.scaleY);
  // The order counts: the sound of the item comes first, then the click. Item 12 would give "sound
  // sound_1_12.mp3".
  EXPECT_EQ(events("sound"),
            (Lines{fileName("sound sound_1_%d.mp3", view->rightItems()[static_cast<size_t>(partner)]),
                   "sound btn_click.mp3"}));
  EXPECT_EQ(view->rightBoard(partner)->numberOfRunningActions(), 1) << "the partner pulses";

  // Lifting the finger leaves the snapped line on the board.
  touch(engine::TouchPhase::Ended, edge);
  EXPECT_EQ(line->parent(), view);
}

// What the window shows inside a node's box, the whole window drawn afresh.
std::vector<uint8_t> shownOver(const engine::Node& node) {
  engine::RefPtr<engine::Image> shot(engine::Director::instance().screenshot());
  const engine::Size size = node.contentSize();
  // The node's full transform is applied, so the scale and place of the board it hangs on are
  // included. The box is then used as pixels directly, which needs a window of one pixel a unit.
  const engine::Rect box = node.nodeToWorldTransform().apply(engine::Rect({0, 0}, size));
  std::vector<uint8_t> shown;
  // One pixel is left out on every side, where the node's edge may blend with what lies behind it.
  // A box from 100 to 200 is read from row 101 to 198. Nothing clips the box, so the node must lie
  // wholly inside the window.
  for (int y = static_cast<int>(box.minY()) + 1; y < static_cast<int>(box.maxY()) - 1; ++y) {
    // The image stores its top row first while y counts from the bottom, so y 0 is the last row.
    // Each pixel takes four bytes.
    const uint8_t* row = shot->pixels() + static_cast<size_t>(shot->height() - 1 - y) * shot->width() * 4;
    shown.insert(shown.end(), row + (static_cast<int>(box.minX()) + 1) * 4,
                 row + (static_cast<int>(box.maxX()) - 1) * 4);
  }
  return shown;
}

TEST_F(MatchingViewTest, TheLineHidesNoLetterWhileDraggedAcrossAWrongBoardNorOnceJoined) {
  MatchingView* view = startBoard(kLetterMatching, false);
  const int partner = partnerOf(0);
  const int wrong = (partner + 1) % matching::kSlots;
  // The first child is the letter picture, so the comparison leaves out the rest of the board,
  // where the line may well show.
  const engine::Node& start = *view->leftBoard(0)->children().front();
  const engine::Node& passed = *view->rightBoard(wrong)->children().front();
  // Taken before the first touch and after the pop-in, so the line is the only thing that can
  // change these pixels later.
  const std::vector<uint8_t> startBefore = shownOver(start), passedBefore = shownOver(passed);

  const engine::Vec2 from = centreInView(*view->leftBoard(0));
  const engine::Vec2 overWrong = centreInView(passed);
  touch(engine::TouchPhase::Began, from);
  dragTo(from, overWrong);
  ASSERT_EQ(view->lines().size(), 1u);
  // Compared inside EXPECT_TRUE, so that a failure does not print thousands of bytes.
  EXPECT_TRUE(shownOver(start) == startBefore) << "the letter the line starts from";
  EXPECT_TRUE(shownOver(passed) == passedBefore) << "the letter under the finger";

  dragTo(overWrong, centreInView(*view->rightBoard(partner)));
  touch(engine::TouchPhase::Ended, centreInView(*view->rightBoard(partner)));
  ASSERT_EQ(view->matchedCount(), 1);
  // The partner's letter is not compared, because its board pulses after the connection and its
  // pixels change by themselves.
  EXPECT_TRUE(shownOver(start) == startBefore) << "the joined letter";
  EXPECT_TRUE(shownOver(passed) == passedBefore);
}

// The colour of a chooser tile's face, left of its letter halfway up.
std::tuple<uint8_t, uint8_t, uint8_t> faceColour(const std::string& file) {
  engine::Image image;
  EXPECT_TRUE(image.initWithFile((std::filesystem::path(PLUMVALE_RESOURCES) / file).string())) << file;
  // Column 10 of the middle row, at four bytes a pixel: in a picture of 200 by 100 this is byte
  // (50 * 200 + 10) * 4 = 40040.
  const uint8_t* pixel = image.pixels() + (static_cast<size_t>(image.height() / 2) * image.width() + 10) * 4;
  return {pixel[0], pixel[1], pixel[2]};
}

// If two capitals of one colour also had small letters of one colour, or a pair shared its colour,
// a child could learn to match by colour instead of by letter.
TEST(MatchingTiles, ACapitalsColourSaysNothingOfItsSmallLettersColour) {
  std::map<std::tuple<uint8_t, uint8_t, uint8_t>, std::set<std::tuple<uint8_t, uint8_t, uint8_t>>>
      smallColours;
  std::map<std::tuple<uint8_t, uint8_t, uint8_t>, size_t> capitals;
  for (int letter = 1; letter <= 26; ++letter) {
    const auto capital = faceColour(fileName("capital_%d.png", letter));
    const auto small = faceColour(fileName("small_%d.png", letter));
    EXPECT_NE(capital, small) << "letter " << letter << " wears one colour as capital and as small letter";
    // Gathers the different small-letter colours met under each capital colour, while the counter
    // beside it counts the capitals themselves.
    smallColours[capital].insert(small);
    ++capitals[capital];
  }
  // A set drops repeats, so the sizes agree only if no small colour comes twice under one capital
  // colour. Three capitals of one colour with small letters in blue, green and blue give 2 against
  // 3 and fail.
  for (const auto& [capital, count] : capitals)
    EXPECT_EQ(smallColours[capital].size(), count) << "capitals of one colour have small letters of as many";
}

TEST_F(MatchingViewTest, AWrongReleaseTakesTheLineAwayAndChangesNothingElse) {
  for (const bool onBoard : {true, false}) {
    SCOPED_TRACE(onBoard ? "on a wrong board" : "on empty space");
    engine::Director::instance().reset();
    MatchingView* view = startBoard(kNumberMatching, false);
    const int wrong = (partnerOf(0) + 1) % matching::kSlots;
    const engine::Vec2 from = centreInView(*view->leftBoard(0));
    // The empty spot is a window point, so 10 means just under the top edge of the window.
    const engine::Vec2 to = onBoard ? centreInView(*view->rightBoard(wrong)) : engine::Vec2{layoutX(480), 10};
    // Counted before the touch, so a line that left lines() but stayed on the board would still be
    // noticed.
    const size_t children = view->children().size();
    touch(engine::TouchPhase::Began, from);
    dragTo(from, to);
    touch(engine::TouchPhase::Ended, to);
    runFrames(1);
    EXPECT_TRUE(view->lines().empty());
    EXPECT_EQ(view->children().size(), children);
    EXPECT_EQ(view->leftBoard(0)->tag(), MatchingView::kOpenTag);
    EXPECT_EQ(view->matchedCount(), 0);
    // The one click comes from picking up the line; the wrong release itself stays silent.
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
  }
}

TEST_F(MatchingViewTest, AConnectedBoardStartsNothing) {
  MatchingView* view = startBoard(kLetterMatching, true);
  drawLine(2, partnerOf(2));
  ASSERT_EQ(view->leftBoard(2)->tag(), MatchingView::kConnectedTag);
  // Drops the sounds of the connection just made, so that the silence checked at the end belongs
  // to the second touch.
  events();
  const size_t children = view->children().size();
  const engine::Vec2 from = centreInView(*view->leftBoard(2));
  touch(engine::TouchPhase::Began, from);
  // The drag goes to the board's own partner, the one place where a line would connect, so a count
  // still at 1 shows that the pair cannot be scored twice.
  dragTo(from, centreInView(*view->rightBoard(partnerOf(2))));
  EXPECT_TRUE(view->lines().empty());
  EXPECT_EQ(view->children().size(), children);
  EXPECT_EQ(view->matchedCount(), 1);
  EXPECT_EQ(events("sound"), Lines{});
}

TEST_F(MatchingViewTest, ThreeConnectionsFinishASecondLaterOnThePanelWhichSilencesTheBoard) {
  MatchingView* view = startBoard(kNumberMatching, false);
  drawLine(0, partnerOf(0));
  drawLine(1, partnerOf(1));
  // The third line jumps onto its partner, so that the connection falls in a known frame.
  touch(engine::TouchPhase::Began, centreInView(*view->leftBoard(2)));
  // drawLine would not do here: it takes twelve moves and a release, and the line may join in any
  // of those moves, which blurs the frame count that follows.
  touch(engine::TouchPhase::Moved, centreInView(*view->rightBoard(partnerOf(2))));
  EXPECT_EQ(view->matchedCount(), 3);
  // 58 frames, about 0.97 s after the connection, are still short of the second the panel waits;
  // the 4 frames after the check carry it past.
  runFrames(kFinishFrames - 4);
  EXPECT_EQ(view->getChildByTag(kLevelCompleteTag), nullptr);
  runFrames(4);
  auto* panel = dynamic_cast<LevelComplite*>(view->getChildByTag(kLevelCompleteTag));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->localZOrder(), 5000);
  runFrames(30);
  // Empties the events again, so that sounds of the finish and the panel do not count against the
  // tap below.
  events();

  // The back button under the panel does nothing.
  tap(*view->backButton());
  EXPECT_EQ(nextScreen(), "MatchingView");
  EXPECT_EQ(events("sound"), Lines{});
}

TEST_F(MatchingViewTest, TheBackButtonStillLeavesBeforeThePanelComes) {
  MatchingView* view = startBoard(kLetterMatching, false);
  connectAll();
  // Ten frames are well inside the second before the panel, so all pairs are joined but nothing
  // covers the button yet.
  runFrames(10);
  tap(*view->backButton());
  EXPECT_EQ(nextScreen(), "AbcLevelScreen");
}

TEST_F(MatchingViewTest, BackButtonAndBackKeyLeadToTheGamesHubAlsoUnderThePanel) {
  struct Row {
    int32_t activity;
    bool words;
    bool finished;
    bool key;
    const char* hub;
  };
  // Both finished rows use the key, because the panel silences the button. The hub depends on the
  // activity alone, not on the word flag.
  const Row rows[] = {
      {kLetterMatching, false, false, false, "AbcLevelScreen"},
      {kLetterMatching, true, false, true, "AbcLevelScreen"},
      {kNumberMatching, false, false, false, "NumberLevelScreen"},
      {kNumberMatching, false, false, true, "NumberLevelScreen"},
      {kLetterMatching, true, true, true, "AbcLevelScreen"},
      {kNumberMatching, false, true, true, "NumberLevelScreen"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.hub) + (row.finished ? " finished" : "") + (row.key ? " key" : " button"));
    engine::Director::instance().reset();
    MatchingView* view = startBoard(row.activity, row.words);
    if (row.finished) {
      connectAll();
      // Runs past the moment the panel appears and gives it half a second more, so the key is
      // pressed with the panel in place.
      runFrames(kFinishFrames + 30);
      ASSERT_NE(view->getChildByTag(kLevelCompleteTag), nullptr);
    }
    if (row.key)
      pressBack();
    else
      tap(*view->backButton());
    EXPECT_EQ(nextScreen(), row.hub);
  }
}

TEST_F(MatchingViewTest, TheBackKeyFirstTakesAPopUpAway) {
  MatchingView* view = startBoard(kLetterMatching, false);
  // An empty layer is enough, as the pop-up is found by its tag. The tag's value serves as the
  // z-order too.
  view->addChild(engine::Layer::create(), kPopupTag, kPopupTag);
  // One press takes away one thing: the pop-up goes and the board stays, so leaving would need a
  // second press.
  pressBack();
  EXPECT_EQ(view->getChildByTag(kPopupTag), nullptr);
  EXPECT_EQ(nextScreen(), "MatchingView");
}

TEST_F(MatchingViewTest, TheVirtualClockDealsTheSameBoardAgain) {
  engine::Clock::instance().useVirtual(777);
  MatchingView* first = startBoard(kLetterMatching, false);
  // The columns are copied, since the first board is not to be used once the director has been
  // reset.
  const matching::Column left = first->leftItems(), right = first->rightItems();
  engine::Director::instance().reset();
  // The deal takes its seeds from the clock, so the clock is set to the same time again before the
  // second board is built.
  engine::Clock::instance().useVirtual(777);
  MatchingView* second = startBoard(kLetterMatching, false);
  EXPECT_EQ(second->leftItems(), left);
  EXPECT_EQ(second->rightItems(), right);
}

}  // namespace
