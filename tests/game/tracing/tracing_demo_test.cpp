// The demonstration hand: its cycle over a stroke, the switch to the next stroke wherever the cycle is,
// the small letters' lowered paths, and paths kept in window points.
#include <gtest/gtest.h>

#include "engine/action/cardinal_spline.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "toolkit/pixel_collision.h"
#include "tracing/letter_tracing.h"

namespace tracing::test {
namespace {

using DemoHandTest = engine::test::DirectorTest;

constexpr double kFrame = 1.0 / 60;

LetterTracing* startLetter(Kind kind, int n) {
  return dynamic_cast<LetterTracing*>(startItem(kind, n));
}

// A drawn point of the item where the scene shows it: the item is centred by its one offset.
engine::Vec2 shownAt(Kind kind, int item, float x, float y) {
  const PathPoint offset = centringOffset(kind, item);
  const float drop = kind == Kind::Small ? kSmallLetterDrop : 0;
  return layoutPoint(x + offset.x, y + offset.y - drop);
}

void expectAt(const engine::Node& hand, engine::Vec2 window, float tolerance = 0.01f) {
  EXPECT_NEAR(hand.position().x, window.x, tolerance);
  EXPECT_NEAR(hand.position().y, window.y, tolerance);
}

TEST_F(DemoHandTest, CapitalAStartsInTheCornerAndDrawsItsFirstStrokeAgainAndAgain) {
  LetterTracing* a = startLetter(Kind::Capital, 1);
  ASSERT_NE(a, nullptr);
  const engine::Sprite* hand = a->demonstration().hand();
  EXPECT_EQ(hand->textureFile(), "hand.png");
  EXPECT_EQ(hand->localZOrder(), 20);
  EXPECT_FLOAT_EQ(hand->scale(), baseScale());
  expectAt(*hand, layoutPoint(10, 10));
  // It fades in where it is, then jumps onto the stroke's start and follows it for 2 s.
  runTo(0.05);
  expectAt(*hand, layoutPoint(10, 10));
  runTo(0.1 + kFrame);
  expectAt(*hand, shownAt(Kind::Capital, 1, 568, 512), 2);
  runTo(1.1);
  expectAt(*hand, shownAt(Kind::Capital, 1, 488, 329.5f));
  runTo(2.1);
  expectAt(*hand, shownAt(Kind::Capital, 1, 408, 147));
  EXPECT_EQ(hand->opacity(), 255);
  runTo(2.15);
  EXPECT_LT(hand->opacity(), 255);
  EXPECT_GT(hand->opacity(), 0);
  runTo(2.2);
  EXPECT_EQ(hand->opacity(), 0);
  // The next cycle fades in at the end of the stroke before going back to its start.
  runTo(2.25);
  expectAt(*hand, shownAt(Kind::Capital, 1, 408, 147));
  EXPECT_GT(hand->opacity(), 0);
  runTo(2.3 + kFrame);
  expectAt(*hand, shownAt(Kind::Capital, 1, 568, 512), 2);
}

TEST_F(DemoHandTest, FinishingAStrokeCutsTheCycleWhereItIsAndDemonstratesTheNext) {
  LetterTracing* a = startLetter(Kind::Capital, 1);
  ASSERT_NE(a, nullptr);
  const engine::Sprite* hand = a->demonstration().hand();
  runTo(2.15);
  const engine::Vec2 cut = hand->position();
  const uint8_t fading = hand->opacity();
  ASSERT_GT(fading, 0);
  ASSERT_LT(fading, 255);
  drag(strokeTouches(Kind::Capital, 1, 1, 2));
  ASSERT_EQ(a->nextSegment(), 11);
  runTo(2.15 + 0.05);
  expectAt(*hand, cut);
  EXPECT_GT(hand->opacity(), fading);
  runTo(2.25 + kFrame);
  expectAt(*hand, shownAt(Kind::Capital, 1, 598, 542), 2);
  runTo(4.25);
  expectAt(*hand, shownAt(Kind::Capital, 1, 748, 148));
}

TEST_F(DemoHandTest, SmallIIsDemonstratedLowerAndItsDotHoldsTheHandStill) {
  LetterTracing* i = startLetter(Kind::Small, 9);
  ASSERT_NE(i, nullptr);
  const engine::Sprite* hand = i->demonstration().hand();
  runTo(0.1 + kFrame);
  expectAt(*hand, shownAt(Kind::Small, 9, 585, 381), 2);
  runTo(2.1);
  expectAt(*hand, shownAt(Kind::Small, 9, 585, 168));
  drag(strokeTouches(Kind::Small, 9, 1, 3));
  ASSERT_EQ(i->nextSegment(), 5);
  EXPECT_TRUE(i->guide(2)->isVisible());
  for (const double t : {2.2 + kFrame, 3.0, 4.1}) {
    runTo(t);
    expectAt(*hand, shownAt(Kind::Small, 9, 582, 494));
  }
}

// In a window wider than 4:3 the pictures keep their shape; the hand's paths must keep it too.
TEST_F(DemoHandTest, InAWideWindowEveryPathRunsOnItsStrokesInk) {
  engine::test::ensureGlContext(1920, 1080);
  for (const auto& [kind, n] :
       {std::pair{Kind::Capital, 1}, {Kind::Capital, 3}, {Kind::Small, 7}, {Kind::Small, 23}}) {
    LetterTracing* letter = startLetter(kind, n);
    ASSERT_NE(letter, nullptr);
    for (int s = 1; s <= strokeCount(kind, n); ++s) {
      for (int step = 0; step <= 20; ++step) {
        const engine::Vec2 at =
            engine::cardinalSplineAt(letter->demonstration().path(s)->points(), 1.0f, step / 20.0f);
        bool onInk = false;
        for (int k = strokeEnd(kind, n, s - 1) + 1; k <= strokeEnd(kind, n, s) && !onInk; ++k)
          onInk = PixelCollision::getInstance()->collidesWithPoint(letter->segment(k), at);
        EXPECT_TRUE(onInk) << "item " << n << " stroke " << s << " at " << step / 20.0;
      }
    }
  }
  engine::test::ensureGlContext();
}

TEST_F(DemoHandTest, PathsAreKeptInWindowPoints) {
  engine::test::ensureGlContext(2048, 1536);
  LetterTracing* a = startLetter(Kind::Capital, 1);
  ASSERT_NE(a, nullptr);
  const PathPoint offset = centringOffset(Kind::Capital, 1);
  EXPECT_EQ(a->demonstration().path(1)->at(0),
            (engine::Vec2{(568.0f + offset.x) * 2, (512.0f + offset.y) * 2}));
  EXPECT_EQ(a->demonstration().path(4)->count(), 0u);
  EXPECT_GE(a->demonstration().path(4)->capacity(), 250u);
  engine::test::ensureGlContext();
}

}  // namespace
}  // namespace tracing::test
