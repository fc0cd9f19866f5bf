// The scheduler: one-shot calls to the frame, their order, replacement, pausing and clean-up, per-frame
// updates, and callbacks that change the schedule, run actions or drop their own node.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "tests/engine/action_fixture.h"

namespace engine::test {
namespace {

using Log = Probe::Log;

class SchedulerTest : public ActionTest {
 protected:
  // Schedules a call on `node` that notes its name and frame.
  void noteAfter(Node* node, const std::string& name, float delay) {
    node->scheduleOnce([this, name](float) { log_.push_back(name + " " + std::to_string(frame_)); }, delay,
                       name);
  }

  Log log_;
};

// A node with a per-frame update and a member meant for one-shot scheduling, like a screen's.
class Board final : public Node {
 public:
  static Board* create(Log* log, const int* frame) {
    Board* board = make<Board>();
    board->log_ = log;
    board->frame_ = frame;
    return board;
  }
  void update(float dt) override { log_->push_back("update " + std::to_string(dt == kFrame)); }
  void MoveSound(float delay) {
    log_->push_back("MoveSound " + std::to_string(*frame_) + " " + std::to_string(delay));
  }

 private:
  Log* log_ = nullptr;
  const int* frame_ = nullptr;
};

TEST_F(SchedulerTest, OneShotRunsOnTheFrameItsDelayHasPassed) {
  // Scheduled between frames, as from a touch handler: the next frame is the first that counts.
  constexpr struct {
    float delay;
    int frame;
  } kCases[] = {{0, 1}, {1 / 60.0f, 1}, {0.34f, 21}, {1.0f, 60}, {2.3f, 138}, {4.1f, 246}};
  for (const auto& c : kCases) {
    frame_ = 0;
    int ranOn = -1;
    float given = -1;
    node_->scheduleOnce([&](float delay) { ranOn = frame_, given = delay; }, c.delay, "call");
    runFrames(c.frame - 1);
    EXPECT_EQ(ranOn, -1) << c.delay;
    EXPECT_TRUE(node_->isScheduled("call"));
    runFrames(1);
    EXPECT_EQ(ranOn, c.frame) << c.delay;
    EXPECT_EQ(given, c.delay);
    EXPECT_FALSE(node_->isScheduled("call"));
  }
}

TEST_F(SchedulerTest, CallsDueInTheSameFrameRunInSchedulingOrder) {
  Node* other = runningNode();
  noteAfter(node_, "first", 0.5f);
  noteAfter(other, "second", 0.49f);  // due earlier in the frame, but scheduled later
  noteAfter(node_, "third", 0.484f);
  runFrames(30);
  EXPECT_EQ(log_, (Log{"first 30", "second 30", "third 30"}));
}

TEST_F(SchedulerTest, TheSameKeyReplacesTheCall) {
  noteAfter(node_, "a", 0.5f);
  noteAfter(node_, "b", 0.5f);
  noteAfter(node_, "a", 0.5f);  // a fresh delay, and now scheduled after b
  runFrames(30);
  EXPECT_EQ(log_, (Log{"b 30", "a 30"}));

  noteAfter(node_, "c", 1.0f);
  runFrames(30);
  noteAfter(node_, "c", 1.0f);
  runFrames(90);
  EXPECT_EQ(log_, (Log{"b 30", "a 30", "c 120"}));
}

TEST_F(SchedulerTest, MemberFunctionsAreScheduledByThemselves) {
  auto* board = Board::create(&log_, &frame_);
  board->onEnter();
  nodes_.emplace_back(board);
  board->scheduleOnce(&Board::MoveSound, 0.34f);
  board->unschedule(&Board::MoveSound);
  runFrames(30);
  EXPECT_TRUE(log_.empty());
  board->scheduleOnce(&Board::MoveSound, 0.34f);
  board->scheduleOnce(&Board::MoveSound, 0.34f);  // replaces, does not double
  runFrames(30);
  EXPECT_EQ(log_, (Log{"MoveSound 51 " + std::to_string(0.34f)}));
}

TEST_F(SchedulerTest, CleanUpEndsEverythingScheduled) {
  auto* board = Board::create(&log_, &frame_);
  board->onEnter();
  nodes_.emplace_back(board);
  board->scheduleUpdate();
  board->scheduleOnce(&Board::MoveSound, 0.1f);
  noteAfter(board, "call", 0.5f);
  runFrames(1);
  EXPECT_EQ(log_, (Log{"update 1"}));
  board->cleanup();
  runFrames(100);
  EXPECT_EQ(log_, (Log{"update 1"}));
  EXPECT_FALSE(board->isScheduled("call"));
}

TEST_F(SchedulerTest, OnlyFramesCountNotTheClock) {
  noteAfter(node_, "call", 0.5f);
  runFrames(29);
  // The frame loop stands still (a stopped loop, an app in the background): nothing comes due.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(log_.empty());
  runFrames(1);
  EXPECT_EQ(log_, (Log{"call 30"}));
}

TEST_F(SchedulerTest, APausedNodeKeepsTheTimeLeft) {
  noteAfter(node_, "call", 1.0f);
  runFrames(10);
  node_->onExit();
  runFrames(100);
  EXPECT_TRUE(log_.empty());
  node_->onEnter();
  runFrames(49);
  EXPECT_TRUE(log_.empty());
  runFrames(1);
  EXPECT_EQ(log_, (Log{"call 160"}));
}

TEST_F(SchedulerTest, ANodeOffStageWaitsToEnter) {
  Node* waiting = Node::create();
  nodes_.emplace_back(waiting);
  noteAfter(waiting, "call", 0.5f);
  runFrames(60);
  EXPECT_TRUE(log_.empty());
  waiting->onEnter();
  runFrames(30);
  EXPECT_EQ(log_, (Log{"call 90"}));
}

TEST_F(SchedulerTest, CallbacksChangeTheScheduleSafely) {
  Node* other = runningNode();
  node_->scheduleOnce(
      [&](float) {
        log_.push_back("a " + std::to_string(frame_));
        other->unschedule("b");                           // due in this frame too: it no longer runs
        noteAfter(node_, "soon", 0);                      // from a callback: the next frame
        noteAfter(node_, "a", 1.0f);                      // a call may schedule its own key again
        node_->runAction(MoveBy::create(1.0f, {60, 0}));  // starts counting on the next frame
      },
      0.5f, "a");
  noteAfter(other, "b", 0.5f);
  runFrames(30);
  EXPECT_EQ(log_, (Log{"a 30"}));
  EXPECT_TRUE(node_->isScheduled("a"));
  EXPECT_EQ(node_->positionX(), 0);
  runFrames(1);
  EXPECT_EQ(log_, (Log{"a 30", "soon 31"}));
  EXPECT_EQ(frameWhenIdle(node_), 90);
  EXPECT_FLOAT_EQ(node_->positionX(), 60);
}

TEST_F(SchedulerTest, AFrameRunsUpdatesThenCallsThenActions) {
  auto* board = Board::create(&log_, &frame_);
  board->onEnter();
  nodes_.emplace_back(board);
  board->scheduleUpdate();
  board->scheduleUpdate();  // once a frame, however often asked
  noteAfter(board, "call", 0);
  board->runAction(CallFunc::create([this] { log_.push_back("action"); }));
  runFrames(1);
  EXPECT_EQ(log_, (Log{"update 1", "call 1", "action"}));
  board->unscheduleUpdate();
  runFrames(1);
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(SchedulerTest, GameTimeIsTheSumOfFrames) {
  const double before = Scheduler::instance().elapsed();
  runFrames(120);
  EXPECT_NEAR(Scheduler::instance().elapsed() - before, 2.0, 1e-6);
}

TEST_F(SchedulerTest, ANodeDroppedWithoutCleanUpTakesItsActionsAndCallsAlong) {
  auto sentinel = std::make_shared<int>(0);
  const RefPtr<Action> forever = RepeatForever::create(RotateBy::create(1.0f, 90));
  {
    const RefPtr<Node> node = Node::create();
    node->onEnter();
    node->runAction(forever.get());
    node->scheduleOnce([sentinel](float) {}, 5.0f, "later");
    runFrames(1);
    EXPECT_EQ(forever->referenceCount(), 2u);
    EXPECT_EQ(sentinel.use_count(), 2);
  }
  EXPECT_EQ(forever->referenceCount(), 1u);
  EXPECT_EQ(sentinel.use_count(), 1);
  runFrames(2);
}

// A letter's finish: the last touch schedules the finish 1.0 s later; it runs the voice sequence.
TEST_F(SchedulerTest, FinishSequenceKeepsItsTimeline) {
  Log log;
  node_->scheduleOnce(
      [&](float) {
        log.push_back("finish " + std::to_string(frame_));
        node_->runAction(
            Sequence::create({DelayTime::create(1.3f), Probe::create(0.97f, "first", &log, &frame_),
                              Probe::create(0.81f, "for", &log, &frame_),
                              Probe::create(2.0f, "second", &log, &frame_), DelayTime::create(1.0f),
                              CallFunc::create([&] { log.push_back("next " + std::to_string(frame_)); })}));
      },
      1.0f, "GameDone");
  runFrames(60);
  EXPECT_EQ(frameWhenIdle(node_), 425);  // 7.08 s
  EXPECT_EQ(log, (Log{"finish 60", "first start 138", "first stop 197", "for start 197", "for stop 245",
                      "second start 245", "second stop 365", "next 425"}));
}

}  // namespace
}  // namespace engine::test
