// Timed actions frame by frame: each action against its formula, exact end frames, sequences, spawns,
// repeats, stopping, the running-action count through pulses, and eased actions with their tags.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/action/action_manager.h"
#include "engine/action/composite_actions.h"
#include "engine/action/ease_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/base/log.h"
#include "tests/engine/action_fixture.h"

namespace engine::test {
namespace {

using Log = Probe::Log;

constexpr Vec2 kStart{100, 50};

// None of these are a fresh node's values, so an action that ignores its start or mixes up "to"
// and "by" gives a wrong reading: scaling by 1.5 from 2 ends at 3, scaling to 1.5 would end at
// 1.5.
void prepare(Node* node) {
  node->setPosition(kStart);
  node->setScale(2);
  node->setRotation(10);
  node->setOpacity(200);
}

// One row of the table: run the action for that many frames on a prepared node, then compare a
// single property. The row holds a function that makes the action, so nothing is created until its
// turn comes.
struct Reading {
  const char* name;
  std::function<Action*()> make;
  std::function<float(const Node&)> read;
  int frame;
  float expected;
};

// These small readers give the table one signature for every property, whatever type the node's
// getter returns.
float x(const Node& node) {
  return node.positionX();
}
float y(const Node& node) {
  return node.positionY();
}
float scaleX(const Node& node) {
  return node.scaleX();
}
float scaleY(const Node& node) {
  return node.scaleY();
}
float rotation(const Node& node) {
  return node.rotation();
}
float opacity(const Node& node) {
  return node.opacity();
}

// Every action lasts 2 s (120 frames) and starts from position (100, 50), scale 2, 10°, opacity 200.
// Jumps: 2 jumps of height 40, one per 60 frames; a quarter of a jump is 0.75 × 40 above the line.
const Reading kReadings[] = {
    {"move to, x at a quarter",
     [] {
       // Frame 30 of 120 is a quarter of the way: 100 + 120 × 0.25 = 130.
       return MoveTo::create(2, {220, 110});
     },
     x, 30, 130},
    {"move to, y at a half",
     [] {
       return MoveTo::create(2, {220, 110});
     },
     y, 60, 80},
    {"move to, x at the end",
     [] {
       return MoveTo::create(2, {220, 110});
     },
     x, 120, 220},
    {"move by, x at a half",
     [] {
       // The offset counts from the start: 100 − 40 × 0.5 = 80.
       return MoveBy::create(2, {-40, 20});
     },
     x, 60, 80},
    {"move by, y at the end",
     [] {
       return MoveBy::create(2, {-40, 20});
     },
     y, 120, 70},
    {"jump to, quarter of jump 1",
     [] {
       // Frame 15 is a quarter of the first 60-frame jump. The height there is 4 × 0.25 × 0.75 ×
       // 40 = 30, which over the level line at 50 gives 80.
       return JumpTo::create(2, {220, 50}, 40, 2);
     },
     y, 15, 80},
    {"jump to, half of jump 1",
     [] {
       return JumpTo::create(2, {220, 50}, 40, 2);
     },
     y, 30, 90},
    {"jump to, end of jump 1",
     [] {
       return JumpTo::create(2, {220, 50}, 40, 2);
     },
     y, 60, 50},
    {"jump to, quarter of jump 2",
     [] {
       // Frame 75 is 15 frames into the second jump, so the height is that of frame 15 again.
       return JumpTo::create(2, {220, 50}, 40, 2);
     },
     y, 75, 80},
    {"jump to, half of jump 2",
     [] {
       return JumpTo::create(2, {220, 50}, 40, 2);
     },
     y, 90, 90},
    {"jump to, x moves evenly",
     [] {
       return JumpTo::create(2, {220, 50}, 40, 2);
     },
     x, 30, 130},
    {"jump to, lands",
     [] {
       return JumpTo::create(2, {220, 50}, 40, 2);
     },
     x, 120, 220},
    {"jump by, half of jump 1",
     [] {
       // The line itself rises here: 60 × 30 / 120 = 15, and the top of the jump adds 40.
       return JumpBy::create(2, {0, 60}, 40, 2);
     },
     y, 30, 50 + 15 + 40},
    {"jump by, quarter of jump 2",
     [] {
       // After 75 frames the line has risen 60 × 75 / 120 = 37.5, and a quarter of the second jump
       // adds 30.
       return JumpBy::create(2, {0, 60}, 40, 2);
     },
     y, 75, 50 + 37.5f + 30},
    {"jump by, end of jump 1",
     [] {
       // Between the jumps nothing is added to the line, which is half way up: 50 + 30 = 80.
       return JumpBy::create(2, {0, 60}, 40, 2);
     },
     y, 60, 80},
    {"jump by, lands",
     [] {
       return JumpBy::create(2, {0, 60}, 40, 2);
     },
     y, 120, 110},
    {"one jump in place, top",
     [] {
       // A single jump takes all 120 frames, so its top comes at frame 60 and not at 30.
       return JumpBy::create(2, {0, 0}, 20, 1);
     },
     y, 60, 70},
    {"scale to, both axes", [] { return ScaleTo::create(2, 3); }, scaleY, 60, 2.5f},
    {"scale to, x alone", [] { return ScaleTo::create(2, 1, 4); }, scaleX, 60, 1.5f},
    {"scale to, y alone", [] { return ScaleTo::create(2, 1, 4); }, scaleY, 60, 3},
    {"scale by, both axes", [] { return ScaleBy::create(2, 1.5f); }, scaleX, 120, 3},
    {"scale by, x alone", [] { return ScaleBy::create(2, 0.5f, 2); }, scaleX, 60, 1.5f},
    {"scale by, y alone", [] { return ScaleBy::create(2, 0.5f, 2); }, scaleY, 120, 4},
    {"rotate to, half", [] { return RotateTo::create(2, -5); }, rotation, 60, 2.5f},
    {"rotate to, end", [] { return RotateTo::create(2, -5); }, rotation, 120, -5},
    {"rotate by, quarter", [] { return RotateBy::create(2, 90); }, rotation, 30, 32.5f},
    {"fade to, half", [] { return FadeTo::create(2, 100); }, opacity, 60, 150},
    {"fade in, half (rounded)", [] { return FadeIn::create(2); }, opacity, 60, 228},
    {"fade in, end", [] { return FadeIn::create(2); }, opacity, 120, 255},
    {"fade out, quarter", [] { return FadeOut::create(2); }, opacity, 30, 150},
    {"fade out, end", [] { return FadeOut::create(2); }, opacity, 120, 0},
    {"delay leaves the node", [] { return DelayTime::create(2); }, x, 60, 100},
};

class ActionTimingTest : public ActionTest {};

TEST_F(ActionTimingTest, EachActionFollowsItsFormula) {
  for (const Reading& reading : kReadings) {
    // A node for each row keeps one action's result out of the next row's start values.
    Node* node = runningNode();
    prepare(node);
    node->runAction(reading.make());
    runFrames(reading.frame);
    EXPECT_NEAR(reading.read(*node), reading.expected, 2e-3f) << reading.name;
    // Most rows read before the two seconds are over, so the action is stopped here instead of
    // running on through the later rows.
    node->stopAllActions();
  }
}

TEST_F(ActionTimingTest, AnActionEndsOnTheFrameItsDurationIsReached) {
  // Durations of whole frames end on that frame, whatever the float rounding of 1/60 s and of the
  // duration; others on the frame that passes them.
  for (int frames = 1; frames <= 600; ++frames) {
    // Every whole number of frames up to ten seconds is tried, as rounding in the sum of the 1/60
    // s steps could end some of them a frame early or late.
    Node* node = runningNode();
    // The frame counter is shared and frameWhenIdle returns it as it stands, so it must restart at
    // 0 for the result to be this action's own length.
    frame_ = 0;
    node->runAction(DelayTime::create(frames / 60.0f));
    ASSERT_EQ(frameWhenIdle(node), frames) << frames << " frames";
  }
  constexpr struct {
    float duration;
    // The end frame is 60 times the duration, rounded up: 0.34 s is 20.4 frames and ends on 21,
    // 0.81 s is 48.6 and ends on 49. A duration of zero still takes one frame.
    int frame;
  } kOdd[] = {{0.0f, 1}, {0.005f, 1}, {0.34f, 21}, {0.81f, 49}, {0.97f, 59}, {1.01f, 61}};
  for (const auto& odd : kOdd) {
    Node* node = runningNode();
    frame_ = 0;
    node->runAction(MoveBy::create(odd.duration, {10, 0}));
    EXPECT_EQ(frameWhenIdle(node), odd.frame) << odd.duration;
    // The last frame passes the end, as 21 / 60 = 0.35 s does for 0.34 s, yet the move stops at
    // its full distance.
    EXPECT_FLOAT_EQ(node->positionX(), 10) << odd.duration;
  }
}

TEST_F(ActionTimingTest, SequenceHandsOverInTheFrameThePartEnds) {
  Log log;
  node_->runAction(Sequence::create(
      {Probe::create(0.81f, "voice", &log, &frame_), Probe::create(2.0f, "next", &log, &frame_)}));
  // Together 2.81 s, or 168.6 frames, so the sequence ends on frame 169.
  EXPECT_EQ(frameWhenIdle(node_), 169);
  // The first part starts with runAction itself, at frame 0. At frame 49 the old part stops before
  // the new one starts, with no idle frame between them.
  EXPECT_EQ(log, (Log{"voice start 0", "voice stop 49", "next start 49", "next stop 169"}));
}

TEST_F(ActionTimingTest, SequenceCarriesTheLeftOverTimeIntoTheNextPart) {
  node_->runAction(Sequence::create({DelayTime::create(0.81f), MoveBy::create(1.0f, {60, 0})}));
  // 48 frames are 0.8 s, just short of the delay's 0.81 s, so the move hasn't begun.
  runFrames(48);
  EXPECT_FLOAT_EQ(node_->positionX(), 0);
  runFrames(1);  // 49/60 s: 0.00667 s into the move
  EXPECT_NEAR(node_->positionX(), 0.4f, 1e-4f);
  runFrames(59);  // 1.8 s
  // At 1.8 s the move is 0.99 s old, and 60 × 0.99 = 59.4. Had it started from zero at frame 49,
  // it would be at 59.
  EXPECT_NEAR(node_->positionX(), 59.4f, 1e-3f);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  runFrames(1);  // 1.8167 s: past 1.81, the end
  EXPECT_FLOAT_EQ(node_->positionX(), 60);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, InstantPartsHappenInTheFrameTheirTurnComes) {
  std::vector<int> calls;
  node_->runAction(Sequence::create({Place::create({5, 5}), DelayTime::create(0.5f),
                                     CallFunc::create([&] { calls.push_back(frame_); }), Hide::create(),
                                     DelayTime::create(0.5f), Show::create(), Place::create({9, 9})}));
  // The leading Place takes no time of its own and is done after the first frame, while the delay
  // behind it is already running.
  runFrames(1);
  EXPECT_EQ(node_->position(), Vec2(5, 5));
  runFrames(29);
  // The delay ends on frame 30. The callback and the Hide behind it both run in that same frame,
  // since instant parts don't use one up.
  EXPECT_EQ(calls, std::vector<int>{30});
  EXPECT_FALSE(node_->isVisible());
  // Show and the last Place come in frame 60 together with the end of the second delay, so they
  // add no frame.
  EXPECT_EQ(frameWhenIdle(node_), 60);
  EXPECT_TRUE(node_->isVisible());
  EXPECT_EQ(node_->position(), Vec2(9, 9));
}

TEST_F(ActionTimingTest, SpawnRunsItsPartsTogetherAndStopsEachAtItsEnd) {
  Log log;
  node_->runAction(
      Spawn::create({Probe::create(0.5f, "short", &log, &frame_), Probe::create(1.0f, "long", &log, &frame_),
                     MoveBy::create(1.0f, {60, 0})}));
  runFrames(30);
  EXPECT_NEAR(node_->positionX(), 30, 1e-3f);
  // A spawn lasts as long as its longest part, here 60 frames. The shorter part is stopped at its
  // own end, frame 30, and not held until the others finish.
  EXPECT_EQ(frameWhenIdle(node_), 60);
  EXPECT_FLOAT_EQ(node_->positionX(), 60);
  EXPECT_EQ(log, (Log{"short start 0", "long start 0", "short stop 30", "long stop 60"}));
}

TEST_F(ActionTimingTest, RepeatRestartsItsActionEachRound) {
  Log log;
  node_->runAction(Repeat::create(Probe::create(0.5f, "round", &log, &frame_), 3));
  EXPECT_EQ(frameWhenIdle(node_), 90);
  // Each round stops and the next starts in the same frame, so three rounds of 30 frames take 90
  // and no start follows the last stop.
  EXPECT_EQ(log, (Log{"round start 0", "round stop 30", "round start 30", "round stop 60", "round start 60",
                      "round stop 90"}));

  Node* swinging = runningNode();
  swinging->runAction(
      Repeat::create(Sequence::create({MoveBy::create(0.25f, {10, 0}), MoveBy::create(0.25f, {-10, 0})}), 3));
  // A round is 15 frames out and 15 back, so frame 15 is the far point of the first round.
  runFrames(15);
  EXPECT_NEAR(swinging->positionX(), 10, 1e-4f);
  // 15 + 60 = 75 is the far point of the third round. A position still at 10 shows that the
  // earlier rounds left no drift behind.
  runFrames(60);
  EXPECT_NEAR(swinging->positionX(), 10, 1e-4f);
  runFrames(15);
  EXPECT_EQ(swinging->numberOfRunningActions(), 0);
  EXPECT_NEAR(swinging->positionX(), 0, 1e-4f);
}

TEST_F(ActionTimingTest, RepeatForeverNeverFinishes) {
  Log log;
  Action* forever = node_->runAction(RepeatForever::create(Probe::create(0.5f, "pulse", &log, &frame_)));
  runFrames(600);
  EXPECT_FALSE(forever->isDone());
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  // Frame 600 ends round 20, and round 21 must start in that very frame.
  EXPECT_EQ(std::count(log.begin(), log.end(), "pulse start 600"), 1);
  EXPECT_EQ(log.size(), 41u);  // 21 starts, 20 stops, one every 30 frames
  node_->stopAllActions();
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, StoppingMidWayLeavesTheNodeWhereItIs) {
  const struct {
    const char* how;
    std::function<void(Node*, Action*)> stop;
  } kWays[] = {
      {"all", [](Node* node, Action*) { node->stopAllActions(); }},
      {"one", [](Node* node, Action* action) { node->stopAction(action); }},
      {"by tag", [](Node* node, Action*) { node->stopActionByTag(7); }},
  };
  // Each way of stopping gets its own node with the same two actions, so the rows can be compared.
  for (const auto& way : kWays) {
    Node* node = runningNode();
    Action* move = MoveTo::create(1.0f, {60, 0});
    // The tag serves the third way of stopping, and the check at the end, which must find the move
    // gone in all three.
    move->setTag(7);
    node->runAction(move);
    // A second action that is far from done, so stopping one action is tried on a node that has
    // others.
    node->runAction(FadeOut::create(10.0f));
    runFrames(30);
    way.stop(node, move);
    // The move would reach 60 in these frames. Staying at 30, half of the way, shows that stopping
    // neither finishes nor rewinds it.
    runFrames(30);
    EXPECT_NEAR(node->positionX(), 30, 1e-3f) << way.how;
    EXPECT_EQ(node->getActionByTag(7), nullptr) << way.how;
  }
}

TEST_F(ActionTimingTest, StopByTagTakesOnlyTheTaggedAction) {
  Action* move = node_->runAction(MoveBy::create(1.0f, {60, 0}));
  Action* fade = FadeOut::create(1.0f);
  fade->setTag(3);
  node_->runAction(fade);
  EXPECT_EQ(node_->getActionByTag(3), fade);
  node_->stopActionByTag(3);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  // An action that was given no tag carries kNoTag and can be looked up by it, which shows that
  // the one left is the move.
  EXPECT_EQ(node_->getActionByTag(Action::kNoTag), move);
}

// The tap pulse: scale up, then back, 0.25 s each.
Sequence* pulse() {
  return Sequence::create({ScaleTo::create(0.25f, 1.1f), ScaleTo::create(0.25f, 1.0f)});
}

TEST_F(ActionTimingTest, RunningCountFollowsOverlappingPulses) {
  // A pulse lasts 0.5 s, so this one runs from frame 0 to 30, and the one started at frame 6 ends
  // at 36.
  node_->runAction(pulse());
  runFrames(6);  // a second tap 0.1 s later
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  node_->runAction(pulse());
  EXPECT_EQ(node_->numberOfRunningActions(), 2);
  // 6 + 23 = frame 29, the last one on which both pulses run.
  runFrames(23);
  EXPECT_EQ(node_->numberOfRunningActions(), 2);
  runFrames(1);  // frame 30: the first pulse ends and is no longer counted
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  // Frame 35, one before the second pulse ends; the next frame takes the count to 0.
  runFrames(5);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  runFrames(1);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(node_->scale(), 1.0f);  // the last pulse to end leaves the base scale
}

TEST_F(ActionTimingTest, PopInAndEndlessPulseIsOneRunningAction) {
  // Starts from nothing, as a picture that pops in does.
  node_->setScale(0);
  node_->runAction(Sequence::create(
      {ScaleTo::create(0.5f, 1.5f), ScaleTo::create(0.2f, 1.0f),
       Repeat::create(Sequence::create({ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.0f)}),
                      std::numeric_limits<unsigned>::max())}));
  runFrames(30);
  EXPECT_FLOAT_EQ(node_->scale(), 1.5f);
  // The settling takes 12 frames and the first half of a pulse 30, so frame 72 is the pulse's
  // first peak.
  runFrames(12 + 30);
  EXPECT_FLOAT_EQ(node_->scale(), 1.2f);
  runFrames(1000);
  // The count is of actions given to the node. The parts nested in the sequence don't add to it,
  // so the endless pulse keeps it at 1.
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  node_->runAction(pulse());
  EXPECT_EQ(node_->numberOfRunningActions(), 2);
  // The tap pulse ends after its 30 frames and the endless one is left. Code that waits for a
  // count of 0 would never go on here.
  runFrames(30);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
}

TEST_F(ActionTimingTest, EasedMoveOvershootsEndsExactlyAndKeepsItsTag) {
  auto* eased = EaseBackOut::create(MoveTo::create(1.0f, {100, 0}));
  // The tag sits on the ease and not on the move inside it, and the lookup must return the
  // wrapper.
  eased->setTag(5555);
  node_->runAction(eased);
  EXPECT_EQ(node_->getActionByTag(5555), eased);
  float farthest = 0;
  // Stops one frame before the end, so the farthest point is measured while the move is under way
  // and the last frame is checked by itself.
  for (int i = 0; i < 59; ++i) {
    runFrames(1);
    farthest = std::max(farthest, node_->positionX());
    if (frame_ == 30) {
      EXPECT_NEAR(node_->positionX(), 100 * easing::backOut(0.5f), 1e-3f);
    }
  }
  EXPECT_GT(farthest, 109.0f);
  EXPECT_LT(farthest, 110.0f);
  runFrames(1);
  // Compared exactly, without a tolerance: after passing 109 the move must land on its target with
  // no rounding left over.
  EXPECT_EQ(node_->positionX(), 100);
  // A finished action is dropped by the node, so its tag finds nothing any more.
  EXPECT_EQ(node_->getActionByTag(5555), nullptr);
}

TEST_F(ActionTimingTest, EasedPulseOvershootsThroughItsSequence) {
  node_->runAction(EaseBackOut::create(pulse()));
  // Begins above any scale the pulse reaches, so the first frame replaces it.
  float smallest = 2;
  while (node_->numberOfRunningActions() > 0) {
    runFrames(1);
    smallest = std::min(smallest, node_->scale());
  }
  EXPECT_EQ(frame_, 30);
  // The ease takes the sequence's time to about 1.1 of its length. That is 1.2 of the second part,
  // which then gives 1.1 − 0.1 × 1.2 = 0.98, so time past the end must be passed on to the last
  // part and not cut off.
  EXPECT_LT(smallest, 0.995f);  // dips under the base scale on the way back
  EXPECT_FLOAT_EQ(node_->scale(), 1.0f);
}

TEST_F(ActionTimingTest, EasesBendTheWrappedActionsTime) {
  const struct {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    int frame;
    // The move covers 100 in 60 frames, so this is the eased share of the way in percent. Sine out
    // at frame 30 is sin(45°) = 0.7071; elastic out with period 0.3 at frame 9 is 1 + 2^-1.5 =
    // 1.3536. Values below 0 or above 100 are meant: these eases leave the path.
    float expected;
  } kEases[] = {
      {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 30, 70.7107f},
      {"back in-out, first pulls back", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 12,
       -9.2556f},
      {"back in-out, middle", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 30, 50},
      {"elastic out, first peak", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.3f); }, 9,
       135.3553f},
      {"elastic in, last trough", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.3f); }, 51,
       -35.3553f},
      {"elastic out, other period", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6f); }, 18,
       112.5f},
  };
  for (const auto& ease : kEases) {
    Node* node = runningNode();
    node->runAction(ease.wrap(MoveTo::create(1.0f, {100, 0})));
    runFrames(ease.frame);
    EXPECT_NEAR(node->positionX(), ease.expected, 2e-2f) << ease.name;
    // Runs the rest of the second. However far an ease swings out, it must be done at frame 60 and
    // exactly on the target.
    runFrames(60 - ease.frame);
    EXPECT_EQ(node->numberOfRunningActions(), 0) << ease.name;
    EXPECT_EQ(node->positionX(), 100) << ease.name;
  }
}

TEST_F(ActionTimingTest, ANodeOffStageHoldsItsActionsUntilItEnters) {
  Node* waiting = Node::create();
  // The list holds a reference to the node, which otherwise would go with the first drain of the
  // release pool.
  nodes_.emplace_back(waiting);
  waiting->runAction(MoveBy::create(1.0f, {60, 0}));
  runFrames(30);
  EXPECT_EQ(waiting->positionX(), 0);
  // The action is counted though it stands still, so a count above 0 doesn't mean that anything
  // moves.
  EXPECT_EQ(waiting->numberOfRunningActions(), 1);
  waiting->onEnter();
  runFrames(30);
  EXPECT_NEAR(waiting->positionX(), 30, 1e-3f);
  waiting->onExit();
  // More than the rest of the move would need. Time spent off stage doesn't count, so the second
  // half is still to come.
  runFrames(100);
  EXPECT_NEAR(waiting->positionX(), 30, 1e-3f);
  waiting->onEnter();
  runFrames(30);
  // 30 frames before the exit and 30 after it make up the full second.
  EXPECT_FLOAT_EQ(waiting->positionX(), 60);
  EXPECT_EQ(waiting->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, MovesByAddUpWithOtherMovement) {
  node_->runAction(MoveBy::create(1.0f, {60, 0}));
  node_->runAction(JumpBy::create(1.0f, {0, 30}, 10, 1));
  runFrames(30);
  EXPECT_NEAR(node_->position().x, 30, 1e-3f);
  // Half of the rise is 15 and the top of the jump adds 10. Both actions change the position by
  // steps, so neither overwrites the other's share.
  EXPECT_NEAR(node_->position().y, 25, 1e-3f);
  runFrames(30);
  EXPECT_NEAR(node_->position().x, 60, 1e-3f);
  EXPECT_NEAR(node_->position().y, 30, 1e-3f);
}

TEST_F(ActionTimingTest, CallbacksMayStopRestartAndRemoveTheirOwnNode) {
  node_->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([this] {
                                       // This stops the very sequence whose callback is running,
                                       // so the action must stay alive until the callback returns.
                                       node_->stopAllActions();
                                       node_->runAction(MoveBy::create(0.5f, {30, 0}));
                                     })}));
  runFrames(30);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  EXPECT_EQ(node_->positionX(), 0);  // the new move starts on the next frame
  // The new move takes 30 frames counted from frame 31, hence 60.
  EXPECT_EQ(frameWhenIdle(node_), 60);
  EXPECT_FLOAT_EQ(node_->positionX(), 30);

  Node* parent = runningNode();
  Node* child = Node::create();  // held by its parent alone
  parent->addChild(child);
  child->runAction(Sequence::create({DelayTime::create(0.5f), RemoveSelf::create()}));
  // A second action still runs when the first removes the node, so the node's actions must be
  // dropped safely in the middle of a frame.
  child->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
  runFrames(30);
  EXPECT_TRUE(parent->children().empty());
  // Two more frames would reveal an action that still reaches for the removed child.
  runFrames(2);
}

TEST_F(ActionTimingTest, CloneAndReverse) {
  Node* there = runningNode();
  Node* copy = runningNode();
  // Held in a RefPtr because it is used again after 60 frames, when the pool has long been drained
  // and the node has let go of the finished action.
  const RefPtr<Sequence> out = Sequence::create({MoveBy::create(0.5f, {30, 10}), ScaleBy::create(0.5f, 2)});
  there->runAction(out.get());
  // The second node gets a clone, as one action can't run on two nodes.
  copy->runAction(out->clone());
  runFrames(60);
  EXPECT_EQ(copy->position(), there->position());
  EXPECT_EQ(copy->scale(), 2);
  // The reverse runs the parts backwards and each one undone: first the scale from 2 to 1, then
  // the move by (−30, −10). It takes another 60 frames, to frame 120.
  there->runAction(out->reverse());
  EXPECT_EQ(frameWhenIdle(there), 120);
  EXPECT_NEAR(there->positionX(), 0, 1e-4f);
  EXPECT_NEAR(there->scale(), 1, 1e-6f);

  // An action with an absolute target has no reverse and returns null, and a single such part
  // makes the whole sequence irreversible.
  EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
  EXPECT_EQ(Sequence::create({MoveBy::create(1, {1, 1}), FadeTo::create(1, 9)})->reverse(), nullptr);
  EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<EaseBackIn*>(EaseBackOut::create(MoveBy::create(1, {1, 1}))->reverse()), nullptr);
}

TEST_F(ActionTimingTest, BadSettingsGiveNoAction) {
  // Creation answers a bad setting with null: a negative duration, a negative number of jumps, a
  // null part or an empty function.
  EXPECT_EQ(DelayTime::create(-1), nullptr);
  EXPECT_EQ(JumpBy::create(1, {0, 0}, 10, -1), nullptr);
  EXPECT_EQ(Sequence::create({DelayTime::create(1), nullptr}), nullptr);
  EXPECT_EQ(CallFunc::create(std::function<void()>()), nullptr);
  // Running null is allowed and adds nothing, so the result of a failed creation can be passed
  // straight on.
  EXPECT_EQ(node_->runAction(nullptr), nullptr);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, AnActionRunsOnOneNodeAtATime) {
  // Throws away warnings from before, so that the count below is of this case alone.
  takeWarnings();
  Action* move = node_->runAction(MoveBy::create(1.0f, {60, 0}));
  runningNode()->runAction(move);
  EXPECT_EQ(takeWarnings().size(), 1u);
  // The second node is refused with one warning, and the action stays with the node it first ran
  // on.
  EXPECT_EQ(move->target(), node_);
}

}  // namespace
}  // namespace engine::test
