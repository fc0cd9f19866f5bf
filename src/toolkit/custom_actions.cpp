// The game's own timed actions.
#include "toolkit/custom_actions.h"

#include "engine/action/actions.h"
#include "engine/audio/audio_player.h"
#include "engine/base/random.h"
#include "engine/scene/label.h"
#include "engine/scene/node.h"

namespace {

constexpr float kImageFrameSeconds = 0.1f;
// 2 to the power of 31, the number of values that 31 random bits can take.
constexpr double kTwoTo31 = 2147483648.0;

}  // namespace

SoundAction* SoundAction::create(const std::string& fileName, float duration) {
  return engine::make<SoundAction>(fileName, duration);
}

bool SoundAction::init(const std::string& fileName, float duration) {
  // A duration the base class refuses ends the setup before the file name is stored.
  if (!initWithDuration(duration)) return false;
  fileName_ = fileName;
  return true;
}

void SoundAction::start(engine::Node* target) {
  ActionInterval::start(target);
  // The handle is kept so that stop() ends this very sound; a new start overwrites it.
  soundId_ = engine::AudioPlayer::instance().playEffect(fileName_, false, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
  ActionInterval::stop();
  // The handle is not reset, so getID() still returns it after the sound has been stopped.
  engine::AudioPlayer::instance().stopEffect(soundId_);
}

// Only the settings are copied. The new action has handle 0 until it starts, so the two never
// share a sound through copying.
SoundAction* SoundAction::clone() const {
  return create(getFileName(), duration());
}
SoundAction* SoundAction::reverse() const {
  return create(getFileName(), duration());
}

// The engine's random source rather than the C library's, so that a seeded run shakes the same way.
float fgRangeRand(float min, float max) {
  // Dropping one bit leaves 31 of a 32-bit number, so the quotient lies in [0, 1). A shifted value
  // of 1073741824 gives 0.5, which for the range -4 to 4 returns 0.
  const double r = static_cast<double>(engine::Random::instance().bits() >> 1) / kTwoTo31;
  return min + (max - min) * static_cast<float>(r);
}

FShake* FShake::create(float duration, float strength) {
  return create(duration, strength, strength);
}

FShake* FShake::create(float duration, float strengthX, float strengthY) {
  return engine::make<FShake>(duration, strengthX, strengthY);
}

FShake* FShake::actionWithDuration(float duration, float strength) {
  return create(duration, strength);
}

FShake* FShake::actionWithDuration(float duration, float strengthX, float strengthY) {
  return create(duration, strengthX, strengthY);
}

bool FShake::init(float duration, float strengthX, float strengthY) {
  return initWithDuration(duration, strengthX, strengthY);
}

// This overload hides the base class's function of the same name, so the call below needs the
// ActionInterval qualifier.
bool FShake::initWithDuration(float duration, float strengthX, float strengthY) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  strengthX_ = strengthX;
  strengthY_ = strengthY;
  return true;
}

// The fraction is ignored: the shake keeps its full strength to the end instead of fading out.
void FShake::update(float /*fraction*/) {
  engine::Node* node = target();
  if (!node) return;
  const engine::Vec2 offset{fgRangeRand(-strengthX_, strengthX_), fgRangeRand(-strengthY_, strengthY_)};
  // Taking the previous offset off first keeps the offsets from adding up and leaves room for
  // other movement of the node. With x at 103, an old offset of 3 and a new one of -2, x becomes
  // 98, which is 2 left of the unshaken 100.
  node->setPosition(node->position() - displacement_ + offset);
  displacement_ = offset;
}

void FShake::stop() {
  // This needs the target, so it comes before the base class's stop().
  if (engine::Node* node = target()) node->setPosition(node->position() - displacement_);
  // Without the reset, a restarted shake would subtract the old offset a second time in its first
  // update.
  displacement_ = {};
  ActionInterval::stop();
}

FShake* FShake::clone() const {
  return create(duration(), strengthX_, strengthY_);
}
FShake* FShake::reverse() const {
  return clone();
}

ImageChange* ImageChange::create(const std::string& fileName, float duration) {
  return engine::make<ImageChange>(fileName, duration);
}

ImageChange* ImageChange::create(const std::string& fileName) {
  return engine::make<ImageChange>(fileName);
}

bool ImageChange::init(const std::string& fileName, float duration) {
  if (!initWithDuration(duration)) return false;
  fileName_ = fileName;
  return true;
}

bool ImageChange::init(const std::string& fileName) {
  // Duration 0 means the picture changes without a delay.
  return init(fileName, 0);
}

void ImageChange::start(engine::Node* target) {
  ActionInterval::start(target);
  auto* picture = engine::Animate::create(engine::Animation::create({fileName_}, kImageFrameSeconds));
  // The change is left to a second action on the same node: with a duration of 2 it waits 2
  // seconds, then plays an animation of a single frame.
  target->runAction(engine::Sequence::create({engine::DelayTime::create(duration()), picture}));
}

ImageChange* ImageChange::clone() const {
  return create(fileName_, duration());
}
ImageChange* ImageChange::reverse() const {
  return clone();
}

StringChange* StringChange::create(const std::string& text) {
  return engine::make<StringChange>(text);
}

bool StringChange::init(const std::string& text) {
  text_ = text;
  return initWithDuration(0);
}

void StringChange::start(engine::Node* target) {
  ActionInterval::start(target);
  // A target that is not a label is left as it is.
  if (auto* label = dynamic_cast<engine::Label*>(target)) label->setString(text_);
}

StringChange* StringChange::clone() const {
  return create(text_);
}
// The earlier text is not recorded, so the reverse sets the same text again.
StringChange* StringChange::reverse() const {
  return clone();
}

TagChange* TagChange::create(uint32_t tag) {
  return engine::make<TagChange>(tag);
}

bool TagChange::init(uint32_t tag) {
  tag_ = tag;
  return initWithDuration(0);
}

void TagChange::start(engine::Node* target) {
  ActionInterval::start(target);
  // The target must not be null. The cast turns tags above 2147483647 negative, so 4294967295
  // becomes -1.
  target->setTag(static_cast<int>(tag_));
}

TagChange* TagChange::clone() const {
  return create(tag_);
}
TagChange* TagChange::reverse() const {
  return clone();
}

ZorderChange* ZorderChange::create(uint32_t zOrder) {
  return engine::make<ZorderChange>(zOrder);
}

bool ZorderChange::init(uint32_t zOrder) {
  zOrder_ = zOrder;
  return initWithDuration(0);
}

void ZorderChange::start(engine::Node* target) {
  ActionInterval::start(target);
  // A negative z-order can be passed the same way: 4294967294 arrives as -2, behind siblings at 0.
  target->setLocalZOrder(static_cast<int>(zOrder_));
}

ZorderChange* ZorderChange::clone() const {
  return create(zOrder_);
}
ZorderChange* ZorderChange::reverse() const {
  return clone();
}
