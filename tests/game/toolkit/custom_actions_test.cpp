// The game's own actions: a sound inside a sequence, the shake, and the changes at a moment.
#include "toolkit/custom_actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "tests/game/toolkit/toolkit_support.h"
#include "tests/support/gl_context.h"
#include "toolkit/jelly_effects.h"

namespace {

using engine::AudioCall;
using toolkit_test::callsOf;

// The length of one frame in seconds, used as the tolerance for things that can happen only on a
// frame.
constexpr double kFrame = 1.0 / 60;

class CustomActionsTest : public engine::test::DirectorTest {
 protected:
  // The base fixture goes first, as the layer needs a running director. The node starts at (100,
  // 100), the position the shake tests measure from.
  void SetUp() override {
    DirectorTest::SetUp();
    audio_ = &toolkit_test::freshAudio();
    layer_ = toolkit_test::runLayer();
    node_ = toolkit_test::solidSprite(10, 10, {255, 255, 255, 255});
    node_->setPosition(100, 100);
    layer_->addChild(node_);
  }

  // These are plain pointers: the layer is run by the director and the node is a child of the
  // layer, and the tests only use them while that scene runs.
  engine::RecordingAudioBackend* audio_ = nullptr;
  engine::Layer* layer_ = nullptr;
  engine::Sprite* node_ = nullptr;
};

TEST_F(CustomActionsTest, ASoundIsHeardForItsDurationAndTheSequenceWaitsForIt) {
  // "for.mp3" lasts longer than 0.81 s and shorter than 2.0 s: cut off in one case, silence in the other.
  for (const float duration : {0.81f, 2.0f}) {
    // Forgets the calls of the round before, so that exactly one play and one stop are expected
    // each time.
    audio_->clear();
    double nextStarted = -1;
    // The reference keeps the action alive after the sequence has finished, because its id is read
    // at the end.
    const engine::RefPtr<SoundAction> sound = SoundAction::create("for.mp3", duration);
    EXPECT_EQ(sound->getID(), 0u);
    node_->runAction(engine::Sequence::create({sound.get(), engine::CallFunc::create([&nextStarted] {
                                                 nextStarted = engine::Director::instance().gameTime();
                                               })}));
    const double start = engine::Director::instance().gameTime();
    // 0.81 s is 48.6 frames, cut to 48, and 3 more make 51; the sound ends on frame 49. For 2.0 s
    // it is 123 frames.
    runFrames(static_cast<int>(duration * 60) + 3);

    const auto plays = callsOf(*audio_, AudioCall::Kind::PlayEffect);
    const auto stops = callsOf(*audio_, AudioCall::Kind::StopEffect);
    ASSERT_EQ(plays.size(), 1u);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(plays[0].file, "for.mp3");
    EXPECT_FALSE(plays[0].effect.loop);
    EXPECT_EQ(plays[0].effect.gain, 1.0f);
    EXPECT_EQ(stops[0].handle, plays[0].handle);
    EXPECT_EQ(sound->getID(), plays[0].handle);
    // The stop falls on the first frame at or after the end, up to one frame late: 49 frames are
    // about 0.817 s for a sound of 0.81 s.
    EXPECT_NEAR(stops[0].time - start, duration, kFrame) << "stopped when its time is up";
    // An exact comparison is right here, since both times are read from the same clock within one
    // frame.
    EXPECT_EQ(nextStarted, stops[0].time) << "the next part starts in the same frame";
  }
}

// The copies take over file and duration but not the id of the playing sound. Original and clone
// run together on one node and must be two separate plays; the reverse is never run and so keeps
// the id 0.
TEST_F(CustomActionsTest, ClonesAndReversesAreIndependentSounds) {
  const engine::RefPtr<SoundAction> sound = SoundAction::create("draw.mp3", 1.2f);
  engine::RefPtr<SoundAction> clone = sound->clone();
  engine::RefPtr<SoundAction> reverse = sound->reverse();
  for (SoundAction* copy : {clone.get(), reverse.get()}) {
    EXPECT_NE(copy, sound.get());
    EXPECT_EQ(copy->getFileName(), "draw.mp3");
    EXPECT_FLOAT_EQ(copy->duration(), 1.2f);
  }
  node_->runAction(sound.get());
  node_->runAction(clone.get());
  runFrames(1);
  const auto plays = callsOf(*audio_, AudioCall::Kind::PlayEffect);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_NE(sound->getID(), clone->getID());
  EXPECT_EQ(reverse->getID(), 0u) << "never started";
}

TEST_F(CustomActionsTest, AShakeReturnsItsNodeAndKeepsToItsAxes) {
  node_->runAction(FShake::create(0.5f, 4, 0));
  bool moved = false;
  // Half a second is 30 frames, so the shake is still going on during all 29 of these.
  for (int frame = 0; frame < 29; ++frame) {
    runFrames(1);
    EXPECT_EQ(node_->positionY(), 100) << "strength 0 on y";
    EXPECT_LE(std::abs(node_->positionX() - 100), 4);
    // Collected over all frames, because a single random offset may happen to be near zero.
    moved |= node_->positionX() != 100;
  }
  EXPECT_TRUE(moved);
  // Makes 32 frames in all, enough for the shake to end and take its last offset back.
  runFrames(3);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
  EXPECT_EQ(node_->position(), engine::Vec2(100, 100));
}

// The move goes from (100, 100) by (60, -30) to (160, 70). A shake that put its node back to a
// remembered start would spoil this, so it may add and remove only its own offset.
TEST_F(CustomActionsTest, AShakeAddsToWhatOtherActionsDo) {
  node_->runAction(FShake::create(0.5f, 3));
  node_->runAction(engine::MoveBy::create(0.5f, {60, -30}));
  runFrames(33);
  EXPECT_FLOAT_EQ(node_->positionX(), 160);
  EXPECT_FLOAT_EQ(node_->positionY(), 70);
  engine::RefPtr<FShake> copy = FShake::actionWithDuration(0.5f, 2, 5)->clone();
  EXPECT_FLOAT_EQ(copy->duration(), 0.5f);
}

// The lower bound may occur and the upper may not. An empty range, with both bounds equal, gives
// that bound.
TEST_F(CustomActionsTest, RangeRandomStaysInItsHalfOpenRange) {
  for (int i = 0; i < 1000; ++i) {
    const float value = fgRangeRand(-4, 4);
    EXPECT_GE(value, -4);
    EXPECT_LT(value, 4);
  }
  EXPECT_EQ(fgRangeRand(2, 2), 2);
}

TEST_F(CustomActionsTest, ChangesHappenAtTheirMoment) {
  node_->runAction(TagChange::create(42));
  node_->runAction(ZorderChange::create(9));
  engine::Label* label = engine::Label::createWithTTF("old", "aachenb.ttf", 20);
  layer_->addChild(label);
  label->runAction(StringChange::create("new"));
  // One frame is enough, as these three changes are created without a duration.
  runFrames(1);
  EXPECT_EQ(node_->tag(), 42);
  EXPECT_EQ(node_->localZOrder(), 9);
  EXPECT_EQ(label->text(), "new");
  // For a TagChange, getFileName returns the tag it will set.
  EXPECT_EQ(engine::RefPtr<TagChange>(TagChange::create(3)->clone())->getFileName(), 3u);

  engine::Sprite* card = toolkit_test::solidSprite(4, 4, {0, 0, 0, 255});
  layer_->addChild(card);
  card->runAction(ImageChange::create("btn_next.png", 0.5f));
  // The change is due after 0.5 s, which is 30 frames: after 29 the old picture must still be
  // there, and after 32 the new one.
  runFrames(29);
  EXPECT_EQ(card->textureFile(), "");
  runFrames(3);
  EXPECT_EQ(card->textureFile(), "btn_next.png") << "the new picture once the duration has passed";
}

TEST_F(CustomActionsTest, JelliesEndBackAtScaleOne) {
  // Lambdas without captures turn into plain function pointers, so effects with different
  // parameters fit one table. The frame count must cover the effect's full length: 33 frames are
  // 0.55 s. Whoever changes the arguments must adapt it.
  const struct {
    const char* name;
    void (*effect)(engine::Sprite*);
    int frames;
  } kCases[] = {
      {"bouncing", [](engine::Sprite* s) { JellyEffects::BouncingJelly_Square(s, 0.1f, 0.2f); }, 33},
      {"smart", [](engine::Sprite* s) { JellyEffects::SmartJelly_Circle(s, 0.2f, 0.1f); }, 24},
      {"simple", [](engine::Sprite* s) { JellyEffects::SimpleJelly(s, 0.1f, 0, 2); }, 66},
      {"shaking", [](engine::Sprite* s) { JellyEffects::ShakingJelly_Square(s, 0.1f, 0); }, 36},
  };
  for (const auto& c : kCases) {
    // Each effect gets a new sprite, so a scale or an action left by one cannot affect the next.
    engine::Sprite* sprite = toolkit_test::solidSprite(4, 4, {0, 0, 0, 255});
    layer_->addChild(sprite);
    c.effect(sprite);
    runFrames(c.frames);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0) << c.name;
    EXPECT_FLOAT_EQ(sprite->scaleX(), 1) << c.name;
    EXPECT_FLOAT_EQ(sprite->scaleY(), 1) << c.name;
  }
  engine::Sprite* jumper = toolkit_test::solidSprite(4, 4, {0, 0, 0, 255});
  jumper->setPosition(50, 50);
  layer_->addChild(jumper);
  JellyEffects::Jumping_Circle(jumper, 0.3f, 0.4f);
  // At 60 frames a second 24 frames are 0.4 s and 9 are half of 0.3 s, the two times passed in, so
  // the check falls in the middle of a hop.
  runFrames(24 + 9);
  EXPECT_GT(jumper->positionY(), 50) << "in the air";
  EXPECT_FLOAT_EQ(jumper->positionX(), 50);
  // Brings the total to 60 frames, which is 24 + 18 + 18: the 0.4 s and two hops of 0.3 s. The
  // sprite is back at its starting height.
  runFrames(9 + 18);
  EXPECT_FLOAT_EQ(jumper->rotation(), 5) << "after the second hop";
  EXPECT_FLOAT_EQ(jumper->positionY(), 50);
  // Unlike the effects in the table this one repeats, so its action must still be running.
  EXPECT_EQ(jumper->numberOfRunningActions(), 1) << "for ever";
}

}  // namespace
