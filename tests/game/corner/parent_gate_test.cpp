// The gate before the links and the grown-ups' corner: the right answer passes, wrong ones close it
// quietly, and a hundred thousand random taps never pass it.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "corner/gate_riddle.h"
#include "corner/parent_gate.h"
#include "engine/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "shell/main_screen.h"
#include "shell/menu_layouts.h"
#include "tests/game/support/shell_fixture.h"

namespace {

using Answer = std::array<int, GateRiddle::kLength>;
using State = GateRiddle::State;

TEST(GateRiddle, OnlyTheFourNumbersInTheirOrderPass) {
  const Answer answer{4, 9, 2, 7};
  GateRiddle right(answer);
  EXPECT_EQ(right.words(), "four, nine, two, seven");
  for (size_t i = 0; i + 1 < answer.size(); ++i) EXPECT_EQ(right.press(answer[i]), State::Waiting);
  EXPECT_EQ(right.press(answer.back()), State::Passed);
  EXPECT_EQ(right.press(1), State::Passed) << "a passed riddle stays passed";

  const std::vector<int> wrongs[] = {
      {9},           // the second number first
      {4, 9, 7},     // one left out
      {4, 4},        // the first twice
      {0},           // a tap on no key
      {4, 9, 2, 0},  // off the keys at the very end
      {7, 2, 9, 4},  // backwards
  };
  for (const std::vector<int>& presses : wrongs) {
    GateRiddle riddle(answer);
    State state = State::Waiting;
    for (int key : presses) state = riddle.press(key);
    EXPECT_EQ(state, State::Failed) << "after " << presses.size() << " presses";
    EXPECT_EQ(riddle.press(answer[0]), State::Failed) << "a failed riddle never recovers";
  }
}

TEST(GateRiddle, DrawsFourDifferentNumbersFromOneToNine) {
  for (int round = 0; round < 200; ++round) {
    const Answer answer = GateRiddle::draw().answer();
    EXPECT_EQ(std::set<int>(answer.begin(), answer.end()).size(), answer.size());
    for (int key : answer) {
      EXPECT_GE(key, 1);
      EXPECT_LE(key, GateRiddle::kKeys);
    }
  }
}

class GateTest : public shell_test::ShellTest {
 protected:
  // The main menu with the gate that its `button`-th tree button (1-based) opened.
  ParentGate* openedBy(int button) {
    start(MainScreen::createScene());
    runFrames(60);
    events();
    tap(*find(screen(), "mainButton_" + std::to_string(button) + ".png"));
    return dynamic_cast<ParentGate*>(screen()->getChildByTag(kPopupTag));
  }
};

TEST_F(GateTest, TheNumbersAreSaidAloudAndWrittenAsWords) {
  ParentGate* gate = openedBy(5);
  ASSERT_NE(gate, nullptr);
  events();
  runFrames(4 * 60);
  std::vector<std::string> voices;
  for (int key : gate->riddle().answer()) voices.push_back("sound n_" + std::to_string(key) + ".mp3");
  EXPECT_EQ(events("sound"), voices);
  bool written = false;
  for (const engine::Node* child : gate->children())
    for (const engine::Node* part : child->children())
      if (const auto* label = dynamic_cast<const engine::Label*>(part))
        written = written || label->text() == "Tap " + gate->riddle().words();
  EXPECT_TRUE(written);
}

TEST_F(GateTest, AWrongTapClosesTheGateQuietlyAndTheMenuStays) {
  ParentGate* gate = openedBy(5);
  ASSERT_NE(gate, nullptr);
  // Any key but the second of the answer is wrong after the first one.
  const int wrong = gate->riddle().answer()[1] % GateRiddle::kKeys + 1;
  tap(*gate->key(gate->riddle().answer()[0]));
  events();
  tap(*gate->key(wrong));
  runFrames(1);
  EXPECT_EQ(screen()->getChildByTag(kPopupTag), nullptr);
  EXPECT_TRUE(events("sound").empty()) << "quietly";
  EXPECT_TRUE(events("url").empty());
  EXPECT_EQ(nextScreen(), "MainScreen");
}

// Random taps all over the window, as a child or the storm gives them, read by the gate's own keypad; a
// fresh gate with a fresh riddle whenever one closes.
TEST_F(GateTest, AHundredThousandRandomTapsNeverPass) {
  ParentGate* gate = openedBy(3);
  ASSERT_NE(gate, nullptr);
  const engine::Size window = engine::Director::instance().winSize();
  std::mt19937 random(31);
  std::uniform_real_distribution<float> x(0, window.width), y(0, window.height);
  GateRiddle riddle = GateRiddle::draw();
  int passed = 0, tries = 1;
  for (int tap = 0; tap < 100'000; ++tap) {
    switch (riddle.press(gate->keyAt({x(random), y(random)}))) {
      case State::Waiting:
        break;
      case State::Passed:
        ++passed;
        [[fallthrough]];
      case State::Failed:
        riddle = GateRiddle::draw();
        ++tries;
        break;
    }
  }
  EXPECT_EQ(passed, 0) << "in " << tries << " tries";
}

}  // namespace
