// The action bases: targets, interval timing in double precision, and instant actions' single step.
#include "engine/action/action.h"

#include <cmath>

namespace engine {

void Action::start(Node* target) {
  target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
  // A NaN fails every ordered comparison, so the negated test rejects it where duration < 0 would
  // let it through.
  if (!(duration >= 0)) return false;
  setDuration(duration);
  return true;
}

void ActionInterval::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  // elapsed_ keeps the overshoot while progress gets at most the duration: a 1.0 s action at 1.01
  // s is given 1.0.
  progress(reached(elapsed_, exactDuration()) ? exactDuration() : elapsed_);
}

void ActionInterval::advanceTo(double time) {
  elapsed_ = time;
  progress(time);
}

bool ActionInterval::isDone() const {
  return reached(elapsed_, exactDuration());
}

void ActionInterval::progress(double time) {
  update(fractionAt(time));
}

float ActionInterval::fractionAt(double time) const {
  const double duration = exactDuration();
  // The first test also keeps a zero duration out of the division below.
  if (duration <= kTimeTolerance || std::abs(time - duration) <= kTimeTolerance) return 1;
  return static_cast<float>(time / duration);
}

void ActionInstant::start(Node* target) {
  Action::start(target);
  done_ = false;
}

void ActionInstant::step(float /*dt*/) {
  advanceTo(0);
}

void ActionInstant::advanceTo(double /*time*/) {
  if (done_) return;
  // Set before execute(), so a call that re-enters from inside it does nothing.
  done_ = true;
  execute();
}

}  // namespace engine
