// Ease actions: the wrapper's life follows the wrapped action's; reversing an ease mirrors its curve.
#include "engine/action/ease_actions.h"

namespace engine {

bool ActionEase::init(ActionInterval* inner) {
  if (!inner) return false;
  setDuration(inner->exactDuration());
  inner_ = inner;
  return true;
}

void ActionEase::start(Node* target) {
  ActionInterval::start(target);
  inner_->start(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float fraction) {
  inner_->update(ease(fraction));
}

bool EaseElastic::init(ActionInterval* inner, float period) {
  period_ = period;
  return ActionEase::init(inner);
}

// Reversing time turns a curve f into 1 - f(1 - t): back-in and back-out, sine-in and sine-out, and the
// two elastic curves are such mirror pairs; back-in-out is its own mirror.
EaseBackIn* EaseBackIn::clone() const {
  return create(inner()->clone());
}
ActionEase* EaseBackIn::reverse() const {
  return EaseBackOut::create(reversedInner());
}

EaseBackOut* EaseBackOut::clone() const {
  return create(inner()->clone());
}
ActionEase* EaseBackOut::reverse() const {
  return EaseBackIn::create(reversedInner());
}

EaseBackInOut* EaseBackInOut::clone() const {
  return create(inner()->clone());
}
ActionEase* EaseBackInOut::reverse() const {
  return EaseBackInOut::create(reversedInner());
}

EaseSineIn* EaseSineIn::clone() const {
  return create(inner()->clone());
}
ActionEase* EaseSineIn::reverse() const {
  return EaseSineOut::create(reversedInner());
}

EaseSineOut* EaseSineOut::clone() const {
  return create(inner()->clone());
}
ActionEase* EaseSineOut::reverse() const {
  return EaseSineIn::create(reversedInner());
}

EaseElasticIn* EaseElasticIn::clone() const {
  return create(inner()->clone(), period());
}
ActionEase* EaseElasticIn::reverse() const {
  return EaseElasticOut::create(reversedInner(), period());
}

EaseElasticOut* EaseElasticOut::clone() const {
  return create(inner()->clone(), period());
}
ActionEase* EaseElasticOut::reverse() const {
  return EaseElasticIn::create(reversedInner(), period());
}

}  // namespace engine
