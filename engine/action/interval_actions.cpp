// Move, jump, scale, rotate, fade and delay.
#include "engine/action/interval_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Exact at both ends, so a "to" action lands on its value whatever the start.
float lerp(float from, float to, float fraction) {
  // Weighting both ends gives exactly `to` at fraction 1, where from + (to - from) * fraction
  // could miss it by rounding. Fractions outside 0..1 extrapolate: 10 to 20 at 1.1 gives 21.
  return from * (1 - fraction) + to * fraction;
}

Vec2 lerp(Vec2 from, Vec2 to, float fraction) {
  return {lerp(from.x, to.x, fraction), lerp(from.y, to.y, fraction)};
}

// The height of the hop under way at `fraction` of the whole jump action.
float hopHeight(float fraction, float height, int jumps) {
  // The whole part of the phase counts finished hops and the rest is the place within the current
  // one. With 2 jumps, fraction 0.25 gives phase 0.5, the top of the first hop at full height. At
  // fraction 1 the phase is whole, so the height is 0.
  const double phase = static_cast<double>(fraction) * jumps;
  const double within = phase - std::floor(phase);
  return static_cast<float>(height * 4 * within * (1 - within));
}

// Moves `node` to `start + offset`, first carrying `start` along with whatever moved the node since the
// last frame (`previous` is where this action left it), so that relative moves add up.
void moveStacked(Node& node, Vec2& start, Vec2& previous, Vec2 offset) {
  // If start is 0 and this action left the node at 10 but it now stands at 13, start becomes 3,
  // and an offset of 12 puts the node at 15.
  start += node.position() - previous;
  previous = start + offset;
  node.setPosition(previous);
}

}  // namespace

bool MoveBy::init(float duration, Vec2 delta) {
  delta_ = delta;
  return initWithDuration(duration);
}

void MoveBy::start(Node* target) {
  ActionInterval::start(target);
  // Both begin at the current position, so the first update sees only movement made since this
  // start.
  start_ = previous_ = target->position();
}

void MoveBy::update(float fraction) {
  // The offset is the whole way covered so far, not a step per frame, so uneven frames do not add
  // up errors.
  if (Node* node = target()) moveStacked(*node, start_, previous_, delta_ * fraction);
}

MoveBy* MoveBy::clone() const {
  return create(duration(), delta_);
}

MoveBy* MoveBy::reverse() const {
  return create(duration(), -delta_);
}

bool MoveTo::init(float duration, Vec2 position) {
  to_ = position;
  return initWithDuration(duration);
}

void MoveTo::start(Node* target) {
  ActionInterval::start(target);
  from_ = target->position();
}

void MoveTo::update(float fraction) {
  // This sets an absolute position, so it overrides whatever else moved the node since the last
  // frame, unlike MoveBy.
  if (Node* node = target()) node->setPosition(lerp(from_, to_, fraction));
}

MoveTo* MoveTo::clone() const {
  return create(duration(), to_);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = jumps;
  // A negative count fails the action; zero is allowed and gives a straight move without hops.
  return jumps >= 0 && initWithDuration(duration);
}

void JumpBy::start(Node* target) {
  ActionInterval::start(target);
  start_ = previous_ = target->position();
}

void JumpBy::update(float fraction) {
  Node* node = target();
  if (!node) return;
  const Vec2 offset{delta_.x * fraction, delta_.y * fraction + hopHeight(fraction, height_, jumps_)};
  moveStacked(*node, start_, previous_, offset);
}

JumpBy* JumpBy::clone() const {
  return create(duration(), delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
  // Only the way is negated. The height keeps its sign, so the hops still go in the same
  // direction.
  return create(duration(), -delta_, height_, jumps_);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
  to_ = position;
  height_ = height;
  jumps_ = jumps;
  return jumps >= 0 && initWithDuration(duration);
}

void JumpTo::start(Node* target) {
  ActionInterval::start(target);
  from_ = target->position();
}

void JumpTo::update(float fraction) {
  Node* node = target();
  if (!node) return;
  // The hop is added on top of the straight line and is 0 at fraction 1, so the node lands on to_.
  node->setPosition(lerp(from_, to_, fraction) + Vec2{0, hopHeight(fraction, height_, jumps_)});
}

JumpTo* JumpTo::clone() const {
  return create(duration(), to_, height_, jumps_);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  toX_ = scaleX;
  toY_ = scaleY;
  return initWithDuration(duration);
}

void ScaleTo::start(Node* target) {
  ActionInterval::start(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}

void ScaleTo::update(float fraction) {
  if (Node* node = target()) node->setScale(lerp(fromX_, toX_, fraction), lerp(fromY_, toY_, fraction));
}

ScaleTo* ScaleTo::clone() const {
  return create(duration(), toX_, toY_);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
  factorX_ = factorX;
  factorY_ = factorY;
  return initWithDuration(duration);
}

void ScaleBy::start(Node* target) {
  ActionInterval::start(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}

void ScaleBy::update(float fraction) {
  Node* node = target();
  if (!node) return;
  // The end scale is worked out from the scale read in start(), so the factor is not applied again
  // each frame: from 2 with factor 1.5, it is 2.5 halfway and 3 at the end.
  node->setScale(lerp(fromX_, fromX_ * factorX_, fraction), lerp(fromY_, fromY_ * factorY_, fraction));
}

ScaleBy* ScaleBy::clone() const {
  return create(duration(), factorX_, factorY_);
}

ScaleBy* ScaleBy::reverse() const {
  // A scale brought to zero cannot be multiplied back, so there is no reverse. Otherwise the
  // reverse uses the inverse factors, such as 0.25 for 4.
  if (factorX_ == 0 || factorY_ == 0) return nullptr;
  return create(duration(), 1 / factorX_, 1 / factorY_);
}

bool RotateTo::init(float duration, float degrees) {
  to_ = degrees;
  return initWithDuration(duration);
}

void RotateTo::start(Node* target) {
  ActionInterval::start(target);
  from_ = target->rotation();
}

void RotateTo::update(float fraction) {
  // The angles are blended as plain numbers, without looking for the shorter way round: from 350
  // to 10 the node turns back through 180.
  if (Node* node = target()) node->setRotation(lerp(from_, to_, fraction));
}

RotateTo* RotateTo::clone() const {
  return create(duration(), to_);
}

bool RotateBy::init(float duration, float degrees) {
  delta_ = degrees;
  return initWithDuration(duration);
}

void RotateBy::start(Node* target) {
  ActionInterval::start(target);
  from_ = target->rotation();
}

void RotateBy::update(float fraction) {
  // from_ stays as read in start(), so other rotations made during the run are overwritten, not
  // added as they are for MoveBy.
  if (Node* node = target()) node->setRotation(from_ + delta_ * fraction);
}

RotateBy* RotateBy::clone() const {
  return create(duration(), delta_);
}

RotateBy* RotateBy::reverse() const {
  return create(duration(), -delta_);
}

bool FadeTo::init(float duration, uint8_t opacity) {
  to_ = opacity;
  return initWithDuration(duration);
}

void FadeTo::start(Node* target) {
  ActionInterval::start(target);
  from_ = target->opacity();
}

void FadeTo::update(float fraction) {
  Node* node = target();
  if (!node) return;
  // Rounding to the nearest value avoids the downward bias of a plain cast: 0 to 255 at fraction
  // 0.5 gives 127.5, which becomes 128.
  const float opacity = std::round(lerp(from_, to_, fraction));
  // An overshooting ease can push the value outside 0..255, where converting a float to uint8_t is
  // undefined, so it is clamped first.
  node->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
}

FadeTo* FadeTo::clone() const {
  return create(duration(), to_);
}

FadeIn* FadeIn::clone() const {
  return create(duration());
}

FadeTo* FadeIn::reverse() const {
  return FadeOut::create(duration());
}

FadeOut* FadeOut::clone() const {
  return create(duration());
}

FadeTo* FadeOut::reverse() const {
  return FadeIn::create(duration());
}

DelayTime* DelayTime::clone() const {
  return create(duration());
}

// A wait is the same backwards, and returning a new one lets a sequence that contains delays be
// reversed.
DelayTime* DelayTime::reverse() const {
  return create(duration());
}

}  // namespace engine
