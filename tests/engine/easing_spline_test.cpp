// Easing curves against Penner's published values, and the cardinal-spline path: the curve at piece
// boundaries and mid-piece, its tension, the control-point list, and the path action on a node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/action/cardinal_spline.h"
#include "engine/action/composite_actions.h"
#include "engine/action/easing.h"
#include "engine/action/interval_actions.h"
#include "tests/engine/action_fixture.h"

namespace engine::test {
namespace {

// A named curve. std::function lets plain functions and lambdas stand in one table.
struct Curve {
  const char* name;
  std::function<float(float)> ease;
};

// The elastic curves need lambdas because a default argument is not part of a function's type:
// called through a pointer, elasticIn would have to be given its period.
const Curve kCurves[] = {
    {"back in", easing::backIn},
    {"back out", easing::backOut},
    {"back in-out", easing::backInOut},
    {"sine in", easing::sineIn},
    {"sine out", easing::sineOut},
    {"elastic in", [](float t) { return easing::elasticIn(t); }},
    {"elastic out", [](float t) { return easing::elasticOut(t); }},
    {"elastic out, period 0.45", [](float t) { return easing::elasticOut(t, 0.45f); }},
};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (const Curve& curve : kCurves) {
    // The start may be off by rounding, but the end must be exactly 1, or an eased action would
    // stop just short of its target.
    EXPECT_NEAR(curve.ease(0), 0, 1e-6f) << curve.name;
    EXPECT_EQ(curve.ease(1), 1) << curve.name;
  }
}

TEST(EasingTest, CurvesMatchPublishedValues) {
  // Elastic out is 1 plus 2^(-10t) times a sine. With the period of 0.3 the sine reaches 1 at t =
  // 0.15, half a period in, where the decay is 2^-1.5, so the value is about 1.35355. With period
  // 0.6 the same happens at t = 0.3: 1 + 2^-3 = 1.125.
  const float crest = 1 + std::pow(2.0f, -1.5f);  // elastic: the first crest of the decaying sine
  const struct {
    const char* name;
    float value;
    float expected;
  } kValues[] = {
      {"back out at 0.5", easing::backOut(0.5f), 1.0876975f},
      {"back in at 0.5", easing::backIn(0.5f), -0.0876975f},
      {"back in-out at 0.5", easing::backInOut(0.5f), 0.5f},
      {"back in-out at 0.2", easing::backInOut(0.2f), -0.0925557f},
      {"sine out at 0.5", easing::sineOut(0.5f), 0.7071068f},
      {"sine in at 0.5", easing::sineIn(0.5f), 0.2928932f},
      {"elastic out at 0.15", easing::elasticOut(0.15f), crest},
      {"elastic in at 0.85", easing::elasticIn(0.85f), 1 - crest},
      {"elastic out, period 0.6, at 0.3", easing::elasticOut(0.3f, 0.6f), 1.125f},
      {"elastic out, no period falls back", easing::elasticOut(0.15f, 0), crest},
  };
  // The name is printed with a failure, since all rows share this one check.
  for (const auto& v : kValues) EXPECT_NEAR(v.value, v.expected, 1e-6f) << v.name;
}

TEST(EasingTest, BackCurvesOvershootByTenPercent) {
  float highest = 0, lowest = 0, inOutLowest = 0, inOutHighest = 0, elasticHighest = 0;
  // Finds the extremes by sampling 10001 points, both ends included, which is fine enough for the
  // tolerances below.
  for (int i = 0; i <= 10000; ++i) {
    const float t = i / 10000.0f;
    highest = std::max(highest, easing::backOut(t));
    lowest = std::min(lowest, easing::backIn(t));
    inOutLowest = std::min(inOutLowest, easing::backInOut(t));
    inOutHighest = std::max(inOutHighest, easing::backInOut(t));
    elasticHighest = std::max(elasticHighest, easing::elasticOut(t));
  }
  EXPECT_NEAR(highest, 1.1f, 1e-3f);
  EXPECT_NEAR(lowest, -0.1f, 1e-3f);
  EXPECT_NEAR(inOutLowest, -0.1f, 2e-3f);
  EXPECT_NEAR(inOutHighest, 1.1f, 2e-3f);
  // Only a lower bound: the true maximum lies slightly before the crest at 0.15, because the decay
  // is still stronger there than the sine's gain.
  EXPECT_GT(elasticHighest, 1.35f);
}

TEST(EasingTest, InAndOutCurvesMirrorEachOther) {
  // What reversing an eased action relies on: in(t) = 1 − out(1 − t).
  const struct {
    const char* name;
    // Both halves of a pair must use the same period, as the elastic row does with 0.4. The in-out
    // curve is its own mirror image.
    std::function<float(float)> in, out;
  } kPairs[] = {
      {"back", easing::backIn, easing::backOut},
      {"sine", easing::sineIn, easing::sineOut},
      {"elastic", [](float t) { return easing::elasticIn(t, 0.4f); },
       [](float t) { return easing::elasticOut(t, 0.4f); }},
      {"back in-out", easing::backInOut, easing::backInOut},
  };
  for (const auto& pair : kPairs) {
    // Steps of 0.05 from 0 to 1, so the two ends are compared as well.
    for (int i = 0; i <= 20; ++i) {
      const float t = i / 20.0f;
      EXPECT_NEAR(pair.in(t), 1 - pair.out(1 - t), 1e-5f) << pair.name << " at " << t;
    }
  }
}

// Compares both coordinates within a tolerance. A failure is reported at the lines in here, so
// `what` has to tell which case it was.
void expectNear(Vec2 actual, Vec2 expected, const std::string& what, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Three pieces: right 100, up 50, left 60.
const std::vector<Vec2> kBend = {{0, 0}, {100, 0}, {100, 50}, {40, 50}};

TEST(CardinalSplineTest, TensionOneIsTheSmoothStepLineBetweenPoints) {
  const struct {
    float fraction;
    Vec2 expected;
  } kCases[] = {
      {0, {0, 0}},       {1 / 3.0f, {100, 0}}, {2 / 3.0f, {100, 50}},
      {1, {40, 50}},     {1 / 6.0f, {50, 0}},  {1 / 12.0f, {15.625f, 0}},  // u = 0.25: 3u² − 2u³ = 0.15625
      {0.5f, {100, 25}}, {5 / 6.0f, {70, 50}}, {0.75f, {100 - 60 * 0.15625f, 50}},
  };
  for (const auto& c : kCases) {
    expectNear(cardinalSplineAt(kBend, 1.0f, c.fraction), c.expected, "at " + std::to_string(c.fraction));
  }
  EXPECT_EQ(cardinalSplineAt(kBend, 1.0f, 1), kBend.back());  // exactly, not nearly
}

TEST(CardinalSplineTest, TensionZeroIsCatmullRom) {
  const std::vector<Vec2> points = {{0, 0}, {30, 80}, {90, 60}, {120, -10}, {200, 40}};
  // The textbook formula, written out separately so that the engine's curve is checked against
  // something independent. It runs from p1 at u = 0 to p2 at u = 1.
  const auto catmullRom = [](Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
  };
  // Five points make four pieces, so piece 1 at u = 0.5 is fraction 1.5 / 4 = 0.375. u stays below
  // 1 because 1 already belongs to the next piece.
  for (float u : {0.0f, 0.2f, 0.5f, 0.9f}) {
    expectNear(cardinalSplineAt(points, 0.0f, (1 + u) / 4),
               catmullRom(points[0], points[1], points[2], points[3], u), "piece 1 at " + std::to_string(u));
    // The first piece uses its first point as the missing neighbour before it.
    expectNear(cardinalSplineAt(points, 0.0f, u / 4),
               catmullRom(points[0], points[0], points[1], points[2], u), "piece 0 at " + std::to_string(u));
  }
  // Tension changes only the tangents, so the curve must pass through every point whatever its
  // value.
  for (float tension : {-0.5f, 0.0f, 0.5f}) {
    for (size_t i = 0; i < points.size(); ++i) {
      expectNear(cardinalSplineAt(points, tension, i / 4.0f), points[i],
                 "through point " + std::to_string(i));
    }
  }
}

TEST(CardinalSplineTest, OnePointHoldsAndNoPointsGiveTheOrigin) {
  // With fewer than two points there is no piece to divide the time into, so the fraction must
  // make no difference.
  for (float fraction : {0.0f, 0.3f, 1.0f}) {
    EXPECT_EQ(cardinalSplineAt({{582, 426}}, 1.0f, fraction), Vec2(582, 426));
    EXPECT_EQ(cardinalSplineAt({}, 1.0f, fraction), Vec2());
  }
}

TEST(ControlPointsTest, AppendChangeInPlaceAndReverse) {
  auto* points = ControlPoints::create(250);
  // The argument only reserves room; the list still starts empty.
  EXPECT_GE(points->capacity(), 250u);
  EXPECT_EQ(points->count(), 0u);
  points->append({568, 512});
  points->append({408, 147});
  points->replace(1, {408, 147 - 68});
  points->replace(5, {1, 1});  // past the end: nothing
  EXPECT_EQ(points->points(), (std::vector<Vec2>{{568, 512}, {408, 79}}));
  // Reading past the end gives a zero vector instead of failing, the counterpart of the ignored
  // replace above.
  EXPECT_EQ(points->at(9), Vec2());
  EXPECT_EQ(points->reversed()->points(), (std::vector<Vec2>{{408, 79}, {568, 512}}));
  // No frame runs in this test to drain the pool, so the lists created here are released by hand.
  ReleasePool::instance().drain();
}

class PathActionTest : public ActionTest {};

TEST_F(PathActionTest, StartsOnTheFirstPointAndEndsExactlyOnTheLast) {
  auto* points = ControlPoints::createWithPoints({{568, 512}, {408, 147}});
  node_->setPosition(10, 10);
  node_->runAction(CardinalSplineTo::create(2.0f, points, 1.0f));
  EXPECT_EQ(node_->position(), Vec2(568, 512));  // at once, before any frame
  runFrames(30);
  // 30 of 120 frames is u = 0.25, hence 0.15625 of the way: about (543, 454.97).
  expectNear(node_->position(), Vec2(568, 512) + (Vec2(408, 147) - Vec2(568, 512)) * 0.15625f, "a quarter");
  runFrames(30);
  expectNear(node_->position(), {488, 329.5f}, "half way");
  // The count includes the 60 frames already run, so 120 means the path took its full two seconds.
  EXPECT_EQ(frameWhenIdle(node_), 120);
  EXPECT_EQ(node_->position(), Vec2(408, 147));
}

TEST_F(PathActionTest, ManyPointsShareTheTimeEqually) {
  std::vector<Vec2> line;
  for (int i = 0; i < 76; ++i) line.push_back({static_cast<float>(i * 10), 0});
  node_->runAction(CardinalSplineTo::create(2.0f, ControlPoints::createWithPoints(line), 1.0f));
  // 60 of 120 frames is 37.5 of 75 pieces. Piece 37 runs from 370 to 380, so its middle is 375.
  runFrames(60);  // half of 75 pieces: the middle of piece 37
  EXPECT_NEAR(node_->positionX(), 375, 1e-2f);
  EXPECT_EQ(frameWhenIdle(node_), 120);
  EXPECT_EQ(node_->positionX(), 750);
}

TEST_F(PathActionTest, TheListIsSharedUntilTheActionStarts) {
  auto* points = ControlPoints::createWithPoints({{0, 0}, {100, 0}});
  auto* path = CardinalSplineTo::create(1.0f, points, 1.0f);
  // Changed after the action was created but before it runs, and the node still ends on the new
  // point: creation takes no snapshot.
  points->replace(1, {100, -68});
  node_->runAction(path);
  EXPECT_EQ(frameWhenIdle(node_), 60);
  EXPECT_EQ(node_->position(), Vec2(100, -68));
}

// The hand's demonstration: fade in where it is, follow the stroke, fade out, for ever.
Action* demonstration(ControlPoints* stroke) {
  // One cycle lasts 0.1 + 2 + 0.1 = 2.2 s, or 132 frames. The fades leave the position alone, so
  // from the second cycle on the node fades in at the stroke's last point and jumps to the first
  // only when the path begins.
  return RepeatForever::create(Sequence::create(
      {FadeIn::create(0.1f), CardinalSplineTo::create(2.0f, stroke, 1.0f), FadeOut::create(0.1f)}));
}

TEST_F(PathActionTest, DemonstrationCycleFadesInWhereTheHandIs) {
  node_->setPosition(10, 10);
  node_->setOpacity(0);
  node_->runAction(demonstration(ControlPoints::createWithPoints({{568, 512}, {408, 147}})));
  runFrames(3);
  EXPECT_EQ(node_->position(), Vec2(10, 10));
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(node_->opacity(), 128);
  runFrames(3);  // 0.1 s: opaque, and on the stroke's first point
  EXPECT_EQ(node_->opacity(), 255);
  // The fade's last frame also starts the path, so a rounding remainder of time may already have
  // moved the node a little.
  expectNear(node_->position(), {568, 512}, "first point");
  runFrames(120);
  EXPECT_EQ(node_->position(), Vec2(408, 147));
  runFrames(6);  // 2.2 s: faded out at the last point
  EXPECT_EQ(node_->opacity(), 0);
  runFrames(3);
  EXPECT_EQ(node_->position(), Vec2(408, 147));
  EXPECT_EQ(node_->opacity(), 128);
  runFrames(3);
  expectNear(node_->position(), {568, 512}, "back to the first point");
  // The endless cycle counts as one action on the node, whatever step it is in.
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
}

TEST_F(PathActionTest, StrokeChangeCutsTheCycleWhereItIs) {
  node_->setOpacity(0);
  node_->runAction(demonstration(ControlPoints::createWithPoints({{568, 512}, {408, 147}})));
  // 6 frames of fading in and 60 of the path's 120, so the cut comes in mid-stroke.
  runFrames(66);
  const Vec2 cut = node_->position();
  // Stops the old cycle without moving the node. If it ran on, both would set the position and
  // opacity.
  node_->stopAllActions();
  node_->runAction(demonstration(ControlPoints::createWithPoints({{598, 542}, {748, 148}})));
  runFrames(5);
  EXPECT_EQ(node_->position(), cut);
  // The sixth frame completes the fade-in and lets the second stroke take the position.
  runFrames(1);
  expectNear(node_->position(), {598, 542}, "second stroke");
}

TEST_F(PathActionTest, OnePointPathHoldsTheHandForTheWholeCycle) {
  node_->runAction(demonstration(ControlPoints::createWithPoints({{582, 426}})));
  // Skips the fade-in; the loop then covers the path's 120 frames, which a single point does not
  // shorten.
  runFrames(6);
  for (int i = 0; i < 120; i += 10) {
    EXPECT_EQ(node_->position(), Vec2(582, 426)) << "frame " << frame_;
    runFrames(10);
  }
  EXPECT_EQ(node_->position(), Vec2(582, 426));
}

}  // namespace
}  // namespace engine::test
