// The click and other sounds, the scale pulses, the move-back effects and the particle bursts.
#include "toolkit/feedback.h"

#include <array>

#include "engine/action/actions.h"
#include "engine/audio/audio_player.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_system.h"
#include "toolkit/asset_files.h"
#include "toolkit/layout.h"
#include "toolkit/screen_frame.h"

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kTapSeconds = 0.2f;
constexpr float kDelayedPulseStep = 0.1f;
constexpr float kMoveSeconds = 1.0f;
constexpr float kPraiseGuardSeconds = 1.5f;
constexpr int kMoveActionTag = 5555;
// A repeat count no child outlasts; a repeat for ever cannot follow a delay inside a sequence.
constexpr unsigned kEndlessRepeats = 4294967295u;
constexpr engine::Vec2 kOffScreen{5000, 5000};

constexpr std::array<const char*, 4> kSparkles = {asset::kSparkle2, asset::kSparkle3, asset::kSparkle4,
                                                  asset::kSparkle5};
// The blank before ".mp3" is part of the file names.
constexpr std::array<const char*, 4> kPraises = {asset::kImpressive, asset::kLovely, asset::kPerfect,
                                                 asset::kSplended};

// One of four, from the two lowest bits of a random 32-bit value.
const char* pickOneOfFour(const std::array<const char*, 4>& files) {
  // The mask yields 0 to 3, which fits the fixed array size of four. A longer list would need
  // another way to pick, or its later files would never be heard.
  return files[engine::Random::instance().bits() & 3u];
}

// Up to `peak` and back down to `rest`, both axes alike.
engine::Sequence* pulse(float seconds, float peak, float rest) {
  // ScaleTo aims at absolute scales, so `rest` has to be the node's normal scale; any other value
  // leaves it resized.
  return engine::Sequence::create(
      {engine::ScaleTo::create(seconds, peak), engine::ScaleTo::create(seconds, rest)});
}

}  // namespace

void PlaySfx(const std::string& file) {
  engine::AudioPlayer::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void TapSound() {
  PlaySfx(asset::kBtnClick);
}
void TapButtonSound() {
  PlaySfx(asset::kOtherButton);
}
void PopupOpenSound() {
  PlaySfx(asset::kWindowPopUpOpen);
}
void PopupCloseSound() {
  PlaySfx(asset::kWindowPopUpClose);
}
void PutSound() {
  PlaySfx(asset::kPutSound);
}
void ToolEntrySound() {
  PlaySfx(asset::kToolEntry);
}
void PlaySparkle() {
  PlaySfx(pickOneOfFour(kSparkles));
}

void PlayAppriciation(engine::Node* node) {
  // Any running action silences the praise, not just the delay started below, so a node that
  // pulses without end would never get one.
  if (node->numberOfRunningActions() > 0) return;
  PlaySfx(pickOneOfFour(kPraises));
  // The delay does nothing visible. It keeps the action count above zero, so that further calls
  // within 1.5 seconds stay silent.
  node->runAction(engine::DelayTime::create(kPraiseGuardSeconds));
}

void ScaleInOutEffectOnce(engine::Node* node) {
  const float base = baseScale();
  // For nodes resting at the base scale: with a base of 0.5 the node goes to 0.55 and back within
  // half a second.
  node->runAction(pulse(kPulseSeconds, base * kPulseScale, base));
}

void ScaleInOutEffectOnceChild(engine::Node* node) {
  // A child's scale multiplies its parent's, so a child of a scaled node rests at 1 and not at the
  // base scale.
  ScaleInOutEffectOnceAt(node, 1.0f);
}

void ScaleInOutEffectOnceAt(engine::Node* node, float rest) {
  node->runAction(pulse(kPulseSeconds, kPulseScale * rest, rest));
}

void ScaleInOutEffect(engine::Node* node) {
  node->runAction(engine::RepeatForever::create(pulse(kPulseSeconds, kPulseScale, 1.0f)));
}

// The pulse builds on the scale the node has when this is called, and repeats without end like the
// one-argument form.
void ScaleInOutEffect(engine::Node* node, float delay) {
  // Both targets are computed now, before the delay runs. A scale set on the node during the delay
  // is lost once the pulse starts.
  auto* grow = engine::ScaleTo::create(kTapSeconds, node->scaleX() + kDelayedPulseStep,
                                       node->scaleY() + kDelayedPulseStep);
  auto* shrink = engine::ScaleTo::create(kTapSeconds, node->scaleX(), node->scaleY());
  // One round takes 0.4 seconds, so this many repeats last over 54 years.
  auto* endless = engine::Repeat::create(engine::Sequence::create({grow, shrink}), kEndlessRepeats);
  node->runAction(engine::Sequence::create({engine::DelayTime::create(delay), endless}));
}

void TapEffect(engine::Node* node) {
  // The easing covers the pulse as a whole, not each half. Its fast start means that the growth
  // takes well under 0.2 seconds.
  node->runAction(engine::EaseBackOut::create(pulse(kTapSeconds, kPulseScale, 1.0f)));
}

void MoveToPositionEffect(engine::Node* node, engine::Vec2 target, float delay) {
  // Overshoots the target a little before settling on it, unlike the sine easing in
  // ToolBackToPositionEffect().
  auto* move = engine::EaseBackOut::create(engine::MoveTo::create(kMoveSeconds, target));
  move->setTag(kMoveActionTag);
  node->runAction(engine::Sequence::create({engine::DelayTime::create(delay), move}));
}

void ToolBackToPositionEffect(engine::Node* node, engine::Node* other, engine::Vec2 target, float delay) {
  auto* move = engine::EaseSineOut::create(engine::MoveTo::create(kMoveSeconds, target));
  move->setTag(kMoveActionTag);
  auto* back =
      engine::Sequence::create({engine::DelayTime::create(delay), move, engine::Place::create(kOffScreen)});
  node->runAction(back);
  // Waits exactly as long as the whole way back, so `other` appears as `node` is put off screen: a
  // delay of 0.5 gives 1.5 seconds. The caller must have hidden `other` before.
  other->runAction(
      engine::Sequence::create({engine::DelayTime::create(back->duration()), engine::Show::create()}));
}

// With removeWhenFinished the system leaves its parent by itself, so the returned pointer must not
// be kept beyond the end of the effect.
engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                    bool stopAtOnce, bool removeWhenFinished, int zOrder) {
  auto* particles = engine::ParticleSystem::create(file);
  particles->setPosition(position);
  parent->addChild(particles, zOrder);
  particles->setAutoRemoveOnFinish(removeWhenFinished);
  if (stopAtOnce) particles->stopSystem();
  return particles;
}

engine::ParticleSystem* AddDriftingParticles(engine::Node* screen) {
  auto* particles = AddParticle(screen, asset::kMathsBGParticle,
                                layoutPoint(kCanvasCentre.x, kCanvasCentre.y), false, true, 0);
  // The position is converted by layoutPoint(), but the size of the effect is not, so it is scaled
  // separately.
  particles->setScale(baseScale());
  return particles;
}
