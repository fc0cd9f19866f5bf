// Frame animations on sprites.
#include "engine/action/animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/sprite.h"

namespace engine {

bool Animation::init(std::vector<std::string> frames, float delayPerFrame) {
  frames_ = std::move(frames);
  delayPerFrame_ = delayPerFrame;
  return delayPerFrame >= 0;
}

bool Animate::init(Animation* animation) {
  if (!animation) return false;
  animation_ = animation;
  // Count and duration are fixed together here, so frames added to the shared animation later
  // neither show nor lengthen this action.
  frameCount_ = animation->frames().size();
  setDuration(animation->duration());
  return true;
}

void Animate::start(Node* target) {
  ActionInterval::start(target);
  // Makes the first step set its picture even when shown_ holds the same frame from an earlier
  // run.
  showing_ = false;
}

void Animate::update(float fraction) {
  showFrameAt(fraction * exactDuration());
}

void Animate::progress(double time) {
  showFrameAt(time);
}

void Animate::showFrameAt(double time) {
  auto* sprite = dynamic_cast<Sprite*>(target());
  if (!sprite || frameCount_ == 0) return;
  const double delay = animation_->delayPerFrame();
  // Frames change on whole multiples of the delay, so time (not a rounded fraction) picks the frame.
  const double index = delay > 0 ? std::floor((time + kTimeTolerance) / delay) : 0;
  // At the end the index is one too high: three frames of 0.1 s at 0.3 s give 3, clamped to 2. An
  // empty animation has already returned, so the subtraction cannot wrap.
  const auto frame = static_cast<size_t>(std::clamp(index, 0.0, static_cast<double>(frameCount_ - 1)));
  if (showing_ && frame == shown_) return;
  sprite->setTexture(animation_->frames()[frame]);
  shown_ = frame;
  showing_ = true;
}

Animate* Animate::clone() const {
  return create(animation_.get());
}

Animate* Animate::reverse() const {
  const auto& frames = animation_->frames();
  // Takes the list as it stands now, including frames added since init.
  return create(Animation::create({frames.rbegin(), frames.rend()}, animation_->delayPerFrame()));
}

}  // namespace engine
