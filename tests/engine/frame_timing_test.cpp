// Time through the director's frames: what a touch handler schedules or runs comes due exactly its delay
// after the touch, in the game time that stamps the event log.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/base/event_log.h"
#include "engine/input/event_dispatcher.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

void note(const std::string& text) {
  EventLog::instance().record("log", {{"text", text}});
}

// When each noted text was logged.
std::map<std::string, double> notedTimes() {
  std::map<std::string, double> times;
  for (const Event& event : EventLog::instance().take()) {
    if (event.type == "log") times[std::get<std::string>(*event.find("text"))] = event.time;
  }
  return times;
}

using FrameTimingTest = DirectorTest;

TEST_F(FrameTimingTest, WhatATouchStartsComesDueItsDelayAfterTheTouch) {
  Scene* scene = runEmptyScene();
  Node* board = Node::create();
  scene->addChild(board);
  auto* listener = TouchListener::create();
  listener->onTouchBegan = [board](Touch*) {
    note("touch");
    board->scheduleOnce([](float) { note("scheduled"); }, 1.0f, "GameDone");
    board->runAction(Sequence::create({DelayTime::create(2.3f), CallFunc::create([] { note("voice"); })}));
    board->runAction(MoveBy::create(0.5f, {30, 0}));
    return true;
  };
  EventDispatcher::instance().addListener(listener, board);
  runFrames(7);
  Director::instance().inputQueue().pushTouch(TouchPhase::Began, 0, {10, 10});
  runFrames(1);
  // The touch happens at the time of the frame that delivers it; what it starts moves from the next one.
  EXPECT_EQ(board->positionX(), 0);
  runFrames(1);
  EXPECT_NEAR(board->positionX(), 1, 1e-4f);
  runFrames(200);
  const auto times = notedTimes();
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times.at("touch"), 8 / 60.0, 1e-6);
  EXPECT_NEAR(times.at("scheduled") - times.at("touch"), 1.0, 1e-6);
  EXPECT_NEAR(times.at("voice") - times.at("touch"), 2.3, 1e-6);
}

}  // namespace
}  // namespace engine::test
