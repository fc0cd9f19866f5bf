// The sound and feedback helpers: which file each plays and how, the pulses, the praise guard, particles.
#include "toolkit/feedback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/scene/particle_system.h"
#include "tests/game/toolkit/toolkit_support.h"
#include "tests/support/gl_context.h"

namespace {

using engine::AudioCall;
using toolkit_test::effectsPlayed;

// Plays each sound and feedback helper and checks what it leaves behind. SetUp gives every test a
// fresh recording audio backend and a running layer; addNode puts a small white sprite in that
// layer for a helper to act on. Time passes only through runFrames, with 60 frames to the second,
// so a test starts a helper, steps an exact number of frames, then reads the recorded audio calls
// or the sprite's scale, position and running actions. Tests that change the window size must also
// replace layer_ before adding nodes.
class FeedbackTest : public engine::test::DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    audio_ = &toolkit_test::freshAudio();
    layer_ = toolkit_test::runLayer();
  }
  // One test writes isSound, a global that outlives the fixture, so the globals are reset after
  // each test, before the base class takes its own part down.
  void TearDown() override {
    resetGlobals();
    DirectorTest::TearDown();
  }

  // Each call adds a separate sprite, which matters to helpers that look at the actions already
  // running on their node.
  engine::Sprite* addNode() {
    auto* node = toolkit_test::solidSprite(10, 10, {255, 255, 255, 255});
    layer_->addChild(node);
    return node;
  }

  // Borrowed from toolkit_test and set again for each test; the fixture never deletes it.
  engine::RecordingAudioBackend* audio_ = nullptr;
  engine::Layer* layer_ = nullptr;
};

TEST_F(FeedbackTest, EachSoundHelperPlaysItsFileOnceWithPlainSettings) {
  // std::function lets the plain helpers share a column with PlaySfx, whose file name is bound by
  // a lambda.
  const struct {
    std::function<void()> play;
    const char* file;
  } kCases[] = {
      {TapSound, "btn_click.mp3"},
      {TapButtonSound, "Other button.mp3"},
      {PopupOpenSound, "window pop up open.mp3"},
      {PopupCloseSound, "window pop up close.mp3"},
      {PutSound, "put sound.mp3"},
      {ToolEntrySound, "tool entry.mp3"},
      {[] { PlaySfx("draw.mp3"); }, "draw.mp3"},
  };
  for (const auto& c : kCases) {
    // Without the clear, the calls of earlier rows would add up and the count of one below would
    // fail from the second row on.
    audio_->clear();
    c.play();
    // An assertion rather than an expectation, because the next line indexes the first call.
    ASSERT_EQ(audio_->calls().size(), 1u) << c.file;
    const AudioCall& call = audio_->calls()[0];
    EXPECT_EQ(call.kind, AudioCall::Kind::PlayEffect);
    EXPECT_EQ(call.file, c.file);
    EXPECT_TRUE(call.playable) << c.file << " is among the resources";
    EXPECT_FALSE(call.effect.loop);
    EXPECT_EQ(call.effect.pitch, 1.0f);
    EXPECT_EQ(call.effect.pan, 0.0f);
    EXPECT_EQ(call.effect.gain, 1.0f);
  }
}

TEST_F(FeedbackTest, TheClickPlaysWithSoundSwitchedOffAndIsHeardAgainWhenOn) {
  // Switching sound off means a flag plus volume 0, not a skipped call: the backend still gets the
  // click, and silence comes from the volume alone. Hence two clicks are expected, one from each
  // state.
  isSound = false;
  engine::AudioPlayer::instance().setEffectsVolume(0);
  TapSound();
  isSound = true;
  engine::AudioPlayer::instance().setEffectsVolume(1);
  TapSound();
  EXPECT_EQ(effectsPlayed(*audio_), (std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}));
  const auto volumes = toolkit_test::callsOf(*audio_, AudioCall::Kind::EffectsVolume);
  // The volume changes are recorded in order, so index 0 is the mute and index 1 the return to
  // full volume.
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[0].volume, 0.0f);
  EXPECT_EQ(volumes[1].volume, 1.0f);
}

TEST_F(FeedbackTest, RandomSoundsComeFromTheirFourFiles) {
  const std::vector<std::string> sparkles = {"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3",
                                             "Sparkle 5.mp3"};
  const std::vector<std::string> praises = {"IMPRESSIVE .mp3", "LOVELY .mp3", "PERFECT .mp3",
                                            "SPLENDED .mp3"};
  // A set folds the 128 plays into distinct names, so the final comparison fails both for a file
  // never drawn and for one that is not on the lists.
  std::set<std::string> heard;
  for (int i = 0; i < 64; ++i) PlaySparkle();
  // Every praise gets a new node, since a node that is still running an action stays silent; one
  // shared node would give a single sound for all 64 calls. With even odds, a given file is missed
  // with a chance of 0.75 to the 64th, about one in a hundred million.
  for (int i = 0; i < 64; ++i) PlayAppriciation(addNode());
  for (const AudioCall& call : audio_->calls()) {
    EXPECT_TRUE(call.playable) << call.file;
    heard.insert(call.file);
  }
  std::set<std::string> expected(sparkles.begin(), sparkles.end());
  expected.insert(praises.begin(), praises.end());
  EXPECT_EQ(heard, expected) << "64 draws of each hit all four files";
}

TEST_F(FeedbackTest, PraiseIsHeardAtMostOncePerOneAndAHalfSeconds) {
  engine::Sprite* node = addNode();
  // The calls fall at frames 0, 30, 60 and 91. The guard lasts 1.5 s, or 90 frames, so only the
  // first and the last are heard.
  PlayAppriciation(node);
  runFrames(30);
  PlayAppriciation(node);
  runFrames(30);
  PlayAppriciation(node);
  EXPECT_EQ(effectsPlayed(*audio_).size(), 1u) << "three calls within 1.5 s";
  // 31 rather than 30 takes the total one frame past the guard's end, so the check does not hang
  // on the exact frame at which it expires.
  runFrames(31);
  PlayAppriciation(node);
  EXPECT_EQ(effectsPlayed(*audio_).size(), 2u) << "the guard has ended";
}

TEST_F(FeedbackTest, PraiseIsSilentWhileTheNodeRunsAnyAction) {
  engine::Sprite* node = addNode();
  // The guard is not tied to an action of its own: this unrelated move lasts 60 frames and
  // silences both the call at frame 0 and the one at frame 30.
  node->runAction(engine::MoveBy::create(1.0f, {10, 0}));
  PlayAppriciation(node);
  runFrames(30);
  PlayAppriciation(node);
  EXPECT_TRUE(effectsPlayed(*audio_).empty());
}

TEST_F(FeedbackTest, TwoQuickTapsLeaveTheButtonAtBaseScale) {
  engine::test::ensureGlContext(1920, 1080);
  layer_ = toolkit_test::runLayer();  // a screen made for the new window
  engine::Sprite* button = addNode();
  // The window's height over the design height, 1.40625, is the scale this button rests at.
  const float base = 1080.0f / 768;
  button->setScale(base);
  ScaleInOutEffectOnce(button);
  runFrames(6);
  // The second tap lands while the first pulse is still growing. If it took the enlarged scale of
  // that moment as the resting one, the button would end a little bigger after every quick double
  // tap.
  ScaleInOutEffectOnce(button);
  runFrames(15);
  EXPECT_GT(button->scale(), base);
  // Now 45 frames after the second tap, well past the 30 a pulse takes, so nothing may still be
  // running.
  runFrames(30);
  EXPECT_EQ(button->numberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(button->scaleX(), base);
  EXPECT_FLOAT_EQ(button->scaleY(), base);
}

TEST_F(FeedbackTest, PulsesPeakAndSettleWhereTheirFormSays) {
  engine::test::ensureGlContext(2048, 1536);
  layer_ = toolkit_test::runLayer();
  // In this window the base scale is 2. The plain form swings from 2.0 to 2.2, while the form for
  // a node inside an already scaled parent swings from 1.0 to 1.1. A peakFrame of -1 means that
  // only the end is checked.
  const struct {
    const char* name;
    std::function<void(engine::Node*)> pulse;
    float peak, rest;
    int peakFrame, endFrame;
  } kCases[] = {
      {"once", ScaleInOutEffectOnce, 2.2f, 2.0f, 15, 30},
      {"once in a parent", ScaleInOutEffectOnceChild, 1.1f, 1.0f, 15, 30},
      {"tap", TapEffect, 1.1f, 1.0f, -1, 24},
  };
  for (const auto& c : kCases) {
    engine::Sprite* node = addNode();
    // A start scale that matches no row's rest shows that the pulses settle at a fixed scale
    // instead of returning to the one they found.
    node->setScale(0.5f);
    c.pulse(node);
    // This frame belongs to the counts below: 1 + 14 reaches the peak at frame 15, and 15 more
    // reach the end at frame 30.
    runFrames(1);
    if (c.peakFrame > 0) {
      runFrames(c.peakFrame - 1);
      EXPECT_FLOAT_EQ(node->scale(), c.peak) << c.name;
      runFrames(c.endFrame - c.peakFrame);
    } else {
      runFrames(c.endFrame - 1);
    }
    EXPECT_EQ(node->numberOfRunningActions(), 0) << c.name;
    EXPECT_FLOAT_EQ(node->scale(), c.rest) << c.name;
  }
}

TEST_F(FeedbackTest, EndlessPulsesKeepGoing) {
  engine::Sprite* plain = addNode();
  ScaleInOutEffect(plain);
  engine::Sprite* delayed = addNode();
  delayed->setScale(2);
  ScaleInOutEffect(delayed, 1.0f);
  runFrames(60);
  EXPECT_FLOAT_EQ(delayed->scale(), 2) << "still waiting";
  // 60 frames of delay plus 12 of growth. The rise is added, not multiplied: 2 becomes 2.1, not
  // 2.2.
  runFrames(12);
  EXPECT_FLOAT_EQ(delayed->scale(), 2.1f) << "up by 0.1 over 0.2 s";
  runFrames(600);
  EXPECT_EQ(plain->numberOfRunningActions(), 1);
  EXPECT_EQ(delayed->numberOfRunningActions(), 1);
  EXPECT_GE(plain->scale(), 1.0f);
  EXPECT_LE(plain->scale(), 1.1f);
}

TEST_F(FeedbackTest, MoveEffectsEndWhereTheySay) {
  engine::Sprite* piece = addNode();
  MoveToPositionEffect(piece, {300, 200}, 0.5f);
  // The 0.5 s passed in is only part of the time; the whole effect takes 1.5 s, so 91 frames are
  // needed to see it finished.
  runFrames(91);
  EXPECT_EQ(piece->position(), engine::Vec2(300, 200));

  engine::Sprite* tool = addNode();
  engine::Sprite* other = addNode();
  other->setVisible(false);
  ToolBackToPositionEffect(tool, other, {100, 100}, 0.5f);
  // Frames 89 and 91 bracket the end at frame 90, which proves that the other sprite appears at
  // the end of the move and not earlier.
  runFrames(89);
  EXPECT_FALSE(other->isVisible());
  runFrames(2);
  EXPECT_TRUE(other->isVisible()) << "shown after the delay and the move";
  EXPECT_EQ(tool->position(), engine::Vec2(5000, 5000)) << "and the tool is put away";
}

TEST_F(FeedbackTest, ParticlesFollowTheirFlags) {
  const struct {
    bool stopAtOnce, removeWhenFinished, removedAfterTwoSeconds;
  } kCases[] = {{false, true, true}, {false, false, false}, {true, true, true}, {true, false, false}};
  for (const auto& c : kCases) {
    engine::ParticleSystem* burst =
        AddParticle(layer_, "connectPartical.plist", {40, 30}, c.stopAtOnce, c.removeWhenFinished, 7);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->parent(), layer_);
    EXPECT_EQ(burst->position(), engine::Vec2(40, 30));
    EXPECT_EQ(burst->localZOrder(), 7);
    EXPECT_EQ(burst->isActive(), !c.stopAtOnce);
    EXPECT_EQ(burst->isAutoRemoveOnFinish(), c.removeWhenFinished);
    // An extra reference keeps the system alive when it removes itself from the layer, so that the
    // checks after the two seconds can still read it.
    engine::RefPtr<engine::ParticleSystem> held(burst);
    runFrames(120);
    EXPECT_FALSE(burst->isActive()) << "its 0.25 s have passed";
    // Compares two truths: the parent must be gone in the rows that ask for removal and still
    // there in the others, even though emission has stopped in all four.
    EXPECT_EQ(burst->parent() == nullptr, c.removedAfterTwoSeconds);
    burst->removeFromParent();
  }
  EXPECT_TRUE(engine::takeWarnings().empty());
}

}  // namespace
