// Writing from memory on the real scenes: after the finish the item shows faintly, then its start dots;
// a good writing earns its stars and leads on, a poor one brings the same item back to trace with help,
// and a left-handed child's hand is a left hand on the same points.
#include <gtest/gtest.h>

#include <algorithm>

#include "progress/family.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "tracing/letter_tracing.h"
#include "tracing/writing_stage.h"

namespace tracing::test {
namespace {

// A setting switched on for one test.
class Setting {
 public:
  explicit Setting(bool& flag) : flag_(flag) { flag_ = true; }
  ~Setting() { flag_ = false; }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

 private:
  bool& flag_;
};

using WritingFromMemory = engine::test::DirectorTest;

// The writings the progress store holds for an item.
int writingsOf(const std::string& item) {
  const auto& items = progress::Family::instance().current().progress.items;
  const auto found = items.find(item);
  return found == items.end() ? 0 : found->second.writings;
}

void traceWhole(Kind kind, int item) {
  for (int s = 1; s <= strokeCount(kind, item); ++s) drag(strokeTouches(kind, item, s, 3));
}

// The child writes the item's strokes, each as the paths draw it, or one of them backwards.
void write(Kind kind, int item, int backwardsStroke = 0) {
  for (int s = 1; s <= strokeCount(kind, item); ++s) {
    auto points = walkStroke(kind, strokePaths(kind, item)[s - 1], 8);
    if (s == backwardsStroke) std::reverse(points.begin(), points.end());
    drag(points);
  }
}

double now() {
  return engine::Director::instance().gameTime();
}

// Frame by frame, as the game runs: each step of a sequence of actions takes its own frame.
void runUntil(double seconds) {
  while (now() < seconds - 1e-9) engine::Director::instance().drawFrame(1.0 / 60);
}

// From the touch that covers the last segment of a letter, the writing starts when the finish would have
// faded to the next letter.
double letterFinishEnd(int letter) {
  return 1.0 + 1.3 + letterVoiceSeconds(letter) + 0.81 + 2.0 + 1.0;
}

// The child has traced L whole, and its writing from memory has shown its model and waits for the child.
TracingLayer* traceLAndWaitForItsWriting() {
  TracingLayer* l = startItem(Kind::Capital, 12);
  if (l == nullptr) return nullptr;
  traceWhole(Kind::Capital, 12);
  runUntil(now() + letterFinishEnd(12) + kModelSeconds + 0.5);
  return l;
}

TEST_F(WritingFromMemory, AGoodWritingEarnsItsStarsAndLeadsOnToTheNextLetter) {
  const Setting on(writeFromMemory);
  TracingLayer* l = startItem(Kind::Capital, 12);
  ASSERT_NE(l, nullptr);
  traceWhole(Kind::Capital, 12);
  ASSERT_TRUE(l->isFinished());
  const double finished = now();
  runUntil(finished + letterFinishEnd(12) - 0.1);
  EXPECT_EQ(l->writing().phase(), WritingStage::Phase::Off) << "the finish plays as before";
  runUntil(finished + letterFinishEnd(12) + 0.1);
  EXPECT_EQ(runningLayer<TracingLayer>(), l);
  EXPECT_EQ(l->writing().phase(), WritingStage::Phase::Model);
  EXPECT_TRUE(l->outline()->isVisible());
  EXPECT_LT(l->outline()->opacity(), 255);
  EXPECT_EQ(l->segment(1)->localZOrder(), -1) << "the traced ink is hidden again";
  runUntil(now() + kModelSeconds + 0.4);
  EXPECT_EQ(l->writing().phase(), WritingStage::Phase::Writing);
  EXPECT_FALSE(l->outline()->isVisible());
  ASSERT_NE(l->writing().startDots(), nullptr);
  EXPECT_EQ(l->writing().startDots()->children().size(), 2u);

  engine::EventLog::instance().clear();
  write(Kind::Capital, 12);
  EXPECT_EQ(l->writing().strokes().size(), 2u);
  runUntil(now() + kPauseAfterAllStrokes + 0.05);
  ASSERT_TRUE(l->writing().result().has_value());
  EXPECT_EQ(l->writing().result()->stars, 3);
  EXPECT_NE(l->writing().stars(), nullptr);
  const auto sounds = soundsPlayed();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "writing_great.mp3"), sounds.end());
  runUntil(now() + kStarsSeconds + 1.2);
  const TracingLayer* next = runningLayer<TracingLayer>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->item(), 13);
  EXPECT_FALSE(next->isGuidedRetrace());
}

TEST_F(WritingFromMemory, APoorWritingBringsTheSameItemBackToTraceWithHelpAndNoWritingAfter) {
  const Setting on(writeFromMemory);
  TracingLayer* l = traceLAndWaitForItsWriting();
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->writing().phase(), WritingStage::Phase::Writing);
  engine::EventLog::instance().clear();
  write(Kind::Capital, 12, 1);
  runUntil(now() + kPauseAfterAllStrokes + 0.05);
  ASSERT_TRUE(l->writing().result().has_value());
  EXPECT_LT(l->writing().result()->stars, kPassStars);
  // The writing is kept for the grown-ups, once its answer has had its time.
  const int writings = writingsOf("capital:L");
  const auto sounds = soundsPlayed();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "writing_again.mp3"), sounds.end());
  runUntil(now() + kStarsSeconds + 1.2);
  EXPECT_EQ(writingsOf("capital:L"), writings + 1);
  TracingLayer* again = runningLayer<TracingLayer>();
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, l);
  EXPECT_EQ(again->item(), 12);
  EXPECT_TRUE(again->isGuidedRetrace());
  EXPECT_EQ(again->coach().level(), HintLevel::Show);
  EXPECT_NE(again->coach().startDot(), nullptr);
  // Traced again, the letter's finish leads on to M without another writing.
  traceWhole(Kind::Capital, 12);
  ASSERT_TRUE(again->isFinished());
  runUntil(now() + letterFinishEnd(12) + 1.2);
  const TracingLayer* next = runningLayer<TracingLayer>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->item(), 13);
}

TEST_F(WritingFromMemory, ANumberIsWrittenAfterItsVoiceWithItsNextButtonStillThere) {
  const Setting on(writeFromMemory);
  auto* four = dynamic_cast<numberTraceing*>(startItem(Kind::Number, 4));
  ASSERT_NE(four, nullptr);
  traceWhole(Kind::Number, 4);
  ASSERT_TRUE(four->isFinished());
  runUntil(now() + 1.0 + 3.0 + 0.1);
  EXPECT_EQ(four->writing().phase(), WritingStage::Phase::Model);
  EXPECT_NE(four->nextButton(), nullptr);
  runUntil(now() + kModelSeconds + 0.4);
  write(Kind::Number, 4);
  runUntil(now() + kPauseAfterAllStrokes + 0.05);
  ASSERT_TRUE(four->writing().result().has_value());
  EXPECT_EQ(four->writing().result()->stars, 3);
  // A good number waits for its next button, as a traced one does.
  runUntil(now() + kStarsSeconds + 1.2);
  EXPECT_EQ(runningLayer<TracingLayer>(), four);
}

TEST_F(WritingFromMemory, AnUnfinishedWritingIsScoredAfterALongerPause) {
  const Setting on(writeFromMemory);
  TracingLayer* l = traceLAndWaitForItsWriting();
  ASSERT_NE(l, nullptr);
  drag(walkStroke(Kind::Capital, strokePaths(Kind::Capital, 12)[0], 8));
  runUntil(now() + kPauseAfterAllStrokes + 0.05);
  EXPECT_FALSE(l->writing().result().has_value()) << "one stroke of two: the child may go on";
  runUntil(now() + kPauseBeforeAllStrokes);
  ASSERT_TRUE(l->writing().result().has_value());
  EXPECT_EQ(l->writing().result()->stars, 1);
}

TEST_F(WritingFromMemory, AChildWhoDoesNotWriteIsAnsweredInTime) {
  const Setting on(writeFromMemory);
  TracingLayer* l = traceLAndWaitForItsWriting();
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->writing().phase(), WritingStage::Phase::Writing);
  runUntil(now() + kWaitForWriting);
  ASSERT_TRUE(l->writing().result().has_value());
  EXPECT_EQ(l->writing().result()->stars, 1);
}

TEST_F(WritingFromMemory, TheLeftHandComesFromTheOtherSideOnTheSamePoints) {
  for (const bool left : {false, true}) {
    leftHanded = left;
    auto* a = dynamic_cast<LetterTracing*>(startItem(Kind::Capital, 1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->demonstration().hand()->isFlippedX(), left);
    runUntil(now() + 1.1);
    const engine::Vec2 expected = engine::cardinalSplineAt(a->demonstration().path(1)->points(), 1, 0.5f);
    EXPECT_NEAR(a->demonstration().hand()->position().x, expected.x, 2);
    EXPECT_NEAR(a->demonstration().hand()->position().y, expected.y, 2);
  }
  leftHanded = false;
}

}  // namespace
}  // namespace tracing::test
