// The tracing rule at its edges: only the next segment counts, joints, lifting the finger, the drawing
// sound's pace, the finish that nothing repeats, the guards and exits, and nothing kept once a screen goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "toolkit/pixel_collision.h"
#include "tracing/abc_selection.h"
#include "tracing/letter_tracing.h"
#include "tracing/number_selection.h"

namespace tracing::test {
namespace {

using TracingRule = engine::test::DirectorTest;

// Capital A's first stroke runs straight from (568, 512) to (408, 147) in ten equal segments.
// A point along the A's first stroke, drawn from (568, 512) to (408, 147) and shown centred.
engine::Vec2 alongAStroke1(double fraction) {
  const PathPoint offset = centringOffset(Kind::Capital, 1);
  return windowPointOf(Kind::Capital, 568 + offset.x + (408 - 568) * fraction,
                       512 + offset.y + (147 - 512) * fraction);
}

int played(const std::string& file) {
  const auto files = soundsPlayed();
  return static_cast<int>(std::count(files.begin(), files.end(), file));
}

TEST_F(TracingRule, OnlyTheNextSegmentCounts) {
  TracingLayer* a = startItem(Kind::Capital, 1);
  ASSERT_NE(a, nullptr);
  // Off the ink: between the legs, inside every segment picture's box, and far from the letter.
  tap(windowPointOf(Kind::Capital, 575, 330));
  tap(windowPointOf(Kind::Capital, 900, 120));
  // A later stroke first.
  drag(strokeTouches(Kind::Capital, 1, 2, 3));
  drag(strokeTouches(Kind::Capital, 1, 3, 3));
  EXPECT_EQ(a->nextSegment(), 1);
  EXPECT_EQ(played("draw.mp3"), 0);
  EXPECT_TRUE(eventsOf("log").empty());

  drag(strokeTouches(Kind::Capital, 1, 1, 3));
  EXPECT_EQ(a->nextSegment(), 11);
  const size_t logged = eventsOf("log").size();
  // Over the covered segments again, both ways.
  auto back = strokeTouches(Kind::Capital, 1, 1, 3);
  drag(back);
  std::reverse(back.begin(), back.end());
  drag(back);
  EXPECT_EQ(a->nextSegment(), 11);
  EXPECT_EQ(eventsOf("log").size(), logged);
}

TEST_F(TracingRule, AScreenThatHasGoneTakesItsPicturesAndTheHitTestsTargetWithIt) {
  engine::Director& director = engine::Director::instance();
  PixelCollision::destroyInstance();
  engine::Texture::white();
  director.runWithScene(engine::Scene::create());
  runFrames(2);
  const size_t before = engine::Texture::liveBytes();
  for (const Kind kind : {Kind::Capital, Kind::Number}) {
    whichNumber = 13;
    director.replaceScene(sceneOf(kind), 0);
    runFrames(2);
    const TracingLayer* layer = runningLayer<TracingLayer>();
    ASSERT_NE(layer, nullptr);
    drag(strokeTouches(kind, 13, 1, 3));
    EXPECT_GT(layer->nextSegment(), 1);
    director.replaceScene(engine::Scene::create(), 0);
    runFrames(2);
    EXPECT_EQ(engine::Texture::liveBytes(), before);
  }
}

TEST_F(TracingRule, AJointCoversBothSegmentsAndLiftingKeepsTheProgress) {
  auto* a = dynamic_cast<LetterTracing*>(startItem(Kind::Capital, 1));
  ASSERT_NE(a, nullptr);
  tap(alongAStroke1(0.1));
  EXPECT_EQ(a->nextSegment(), 3);
  ASSERT_EQ(eventsOf("log").size(), 2u);
  EXPECT_EQ(field(eventsOf("log")[1], "text"), "3");

  std::vector<engine::Vec2> middle;
  for (double f = 0.2; f <= 0.7 + 1e-9; f += 0.02) middle.push_back(alongAStroke1(f));
  drag(middle);
  EXPECT_EQ(a->nextSegment(), 9);
  EXPECT_FALSE(a->guide(2)->isVisible());
  // Put down again on the joint of 9 and 10, the end of the stroke: the next stroke begins in this event.
  touch(engine::TouchPhase::Began, alongAStroke1(0.9));
  EXPECT_EQ(a->nextSegment(), 11);
  EXPECT_TRUE(a->guide(2)->isVisible());
  EXPECT_FALSE(a->guide(3)->isVisible());
  touch(engine::TouchPhase::Ended, alongAStroke1(0.9));
  runTo(1.1);
  const engine::Vec2 hand = a->demonstration().hand()->position();
  const engine::Vec2 expected = engine::cardinalSplineAt(a->demonstration().path(2)->points(), 1.0f, 0.5f);
  EXPECT_NEAR(hand.x, expected.x, 0.5f);
  EXPECT_NEAR(hand.y, expected.y, 0.5f);
}

TEST_F(TracingRule, TheDrawingSoundStartsAtMostEvery034SecondsUnlessTheFingerLifts) {
  TracingLayer* a = startItem(Kind::Capital, 1);
  ASSERT_NE(a, nullptr);
  const auto points = strokeTouches(Kind::Capital, 1, 1, 4);
  drag(points, [] { engine::Director::instance().drawFrame(1.0 / 60); });
  EXPECT_EQ(a->nextSegment(), 11);
  std::vector<double> starts;
  for (const engine::Event& event : eventsOf("sound"))
    if (field(event, "file") == "draw.mp3") starts.push_back(event.time);
  ASSERT_GE(starts.size(), 2u);
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 0.34 - 1e-6);
  // Lifting the finger lets the next segment sound at once, even within 0.34 s.
  runTo(engine::Director::instance().gameTime() + 0.5);
  const auto stroke2 = strokeTouches(Kind::Capital, 1, 2, 3);
  touch(engine::TouchPhase::Began, stroke2[0]);
  for (size_t k = 1; k <= 3; ++k) touch(engine::TouchPhase::Moved, stroke2[k]);
  const int covered = a->nextSegment();
  touch(engine::TouchPhase::Ended, stroke2[3]);
  ASSERT_EQ(played("draw.mp3"), static_cast<int>(starts.size()) + 1);
  touch(engine::TouchPhase::Began, stroke2[6]);
  EXPECT_GT(a->nextSegment(), covered);
  EXPECT_EQ(played("draw.mp3"), static_cast<int>(starts.size()) + 2);
}

TEST_F(TracingRule, ASecondFingerNeitherTracesNorLeavesWhileTheFirstTraces) {
  TracingLayer* a = startItem(Kind::Capital, 1);
  ASSERT_NE(a, nullptr);
  constexpr int kFirst = 0, kSecond = 1;
  touch(engine::TouchPhase::Began, alongAStroke1(0.1), kFirst);
  ASSERT_EQ(a->nextSegment(), 3);
  // The second finger lands on the back button, then slides along the rest of the stroke and lifts.
  touch(engine::TouchPhase::Began, a->backButton()->position(), kSecond);
  for (double f = 0.2; f <= 1.0 + 1e-9; f += 0.05)
    touch(engine::TouchPhase::Moved, alongAStroke1(f), kSecond);
  touch(engine::TouchPhase::Ended, alongAStroke1(1.0), kSecond);
  EXPECT_EQ(a->nextSegment(), 3);
  // The first finger carries on where it was.
  for (double f = 0.15; f <= 0.7 + 1e-9; f += 0.02)
    touch(engine::TouchPhase::Moved, alongAStroke1(f), kFirst);
  touch(engine::TouchPhase::Ended, alongAStroke1(0.7), kFirst);
  EXPECT_EQ(a->nextSegment(), 9);
  EXPECT_EQ(a->backButton()->numberOfRunningActions(), 0) << "the back button heard the second finger";
}

TEST_F(TracingRule, BackDuringTheFinishLeavesForTheChooserAndNoNextLetterFollows) {
  TracingLayer* i = startItem(Kind::Capital, 9);
  ASSERT_NE(i, nullptr);
  for (int s = 1; s <= 3; ++s) drag(strokeTouches(Kind::Capital, 9, s, 2));
  ASSERT_TRUE(i->isFinished());
  runTo(1.5);
  EXPECT_EQ(whichNumber, 10);
  tap(i->backButton()->position());
  EXPECT_EQ(i->backButton()->numberOfRunningActions(), 1);
  EXPECT_EQ(soundsPlayed().back(), "btn_click.mp3");
  runTo(1.5 + 1.0 / 60);
  runTo(9.0);
  EXPECT_NE(runningLayer<AbcSelection>(), nullptr);
  EXPECT_EQ(whichNumber, 10);
}

TEST_F(TracingRule, APopUpQuietensALetterUntilTheBackKeyTakesItAway) {
  TracingLayer* a = startItem(Kind::Capital, 1);
  ASSERT_NE(a, nullptr);
  a->addChild(engine::Layer::create(), 5000, 5000);
  drag(strokeTouches(Kind::Capital, 1, 1, 3));
  tap(a->backButton()->position());
  EXPECT_EQ(a->nextSegment(), 1);
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
  pressBack();
  EXPECT_EQ(a->getChildByTag(5000), nullptr);
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
  drag(strokeTouches(Kind::Capital, 1, 1, 3));
  EXPECT_EQ(a->nextSegment(), 11);
  pressBack();
  runTo(1.0 / 60);
  EXPECT_NE(runningLayer<AbcSelection>(), nullptr);
}

TEST_F(TracingRule, ANumbersButtonsWorkUnderAPopUpAndItsNextButtonOnlyAfterTheFinish) {
  TracingLayer* one = startItem(Kind::Number, 1);
  ASSERT_NE(one, nullptr);
  for (int s = 1; s <= 2; ++s) drag(strokeTouches(Kind::Number, 1, s, 2));
  ASSERT_TRUE(one->isFinished());
  runTo(0.5);
  tap(layoutPoint(950, 70));
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
  one->addChild(engine::Layer::create(), 5000, 5000);
  pressBack();
  EXPECT_EQ(one->getChildByTag(5000), nullptr);
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
  one->addChild(engine::Layer::create(), 5000, 5000);
  tap(one->backButton()->position());
  runTo(0.5 + 1.0 / 60);
  EXPECT_NE(runningLayer<NumberSelection>(), nullptr);
}

}  // namespace
}  // namespace tracing::test
