// The squash-and-stretch builders.
#include "toolkit/jelly_effects.h"

#include <cstddef>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"

namespace {

// Builds squash-and-stretch animations from short lists of scale steps and starts them on the
// sprite at once. The public functions are thin fronts: each square and circle pair shares one
// helper and differs in name only. Scale targets are absolute, and the bounce, squash and wobble
// end at 1.0, so they suit sprites that rest at scale 1. Only the jumping effect runs without end.
constexpr float kJumpHeight = 10;
constexpr float kJumpTilt = 5;

struct Scale2 {
  float x, y;
};

// The wobble of the simple and shaking jellies.
constexpr Scale2 kWobble[] = {{1.2f, 1.2f}, {1.0f, 1.2f}, {1.2f, 1.0f}, {1.0f, 1.2f}, {1.0f, 1.0f}};
constexpr Scale2 kBounce[] = {{1.2f, 0.9f}, {0.85f, 1.0f}, {1.0f, 1.0f}};

template <size_t N>
std::vector<engine::FiniteTimeAction*> scaleSteps(const Scale2 (&steps)[N], float stepSeconds) {
  std::vector<engine::FiniteTimeAction*> actions;
  for (const Scale2& step : steps) actions.push_back(engine::ScaleTo::create(stepSeconds, step.x, step.y));
  return actions;
}

void bounce(engine::Sprite* sprite, float stepSeconds, float delay) {
  // The delay comes first and the three bounce steps follow in table order: a delay of 0.5 with
  // steps of 0.1 lasts 0.8 s.
  std::vector<engine::FiniteTimeAction*> parts{engine::DelayTime::create(delay)};
  for (auto* step : scaleSteps(kBounce, stepSeconds)) parts.push_back(step);
  sprite->runAction(engine::Sequence::create(parts));
}

void squash(engine::Sprite* sprite, float backSeconds, float squashSeconds) {
  // The squash plays first although its time is the last parameter. The back-out easing carries
  // the return a little past full size before it settles at 1.
  sprite->runAction(
      engine::Sequence::create({engine::ScaleTo::create(squashSeconds, 1.0f, 0.4f),
                                engine::EaseBackOut::create(engine::ScaleTo::create(backSeconds, 1))}));
}

engine::Sequence* wobble(float stepSeconds) {
  return engine::Sequence::create(scaleSteps(kWobble, stepSeconds));
}

// A hop in place while leaning to one side and stretching along the other axis.
engine::Spawn* hop(float seconds, float tilt, Scale2 stretch) {
  return engine::Spawn::create({engine::JumpBy::create(seconds, {0, 0}, kJumpHeight, 1),
                                engine::RotateTo::create(seconds, tilt),
                                engine::ScaleTo::create(seconds, stretch.x, stretch.y)});
}

}  // namespace

void JellyEffects::BouncingJelly_Square(engine::Sprite* sprite, float stepSeconds, float delay) {
  bounce(sprite, stepSeconds, delay);
}

void JellyEffects::BouncingJelly_Circle(engine::Sprite* sprite, float stepSeconds, float delay) {
  bounce(sprite, stepSeconds, delay);
}

void JellyEffects::SmartJelly_Square(engine::Sprite* sprite, float backSeconds, float squashSeconds) {
  squash(sprite, backSeconds, squashSeconds);
}

void JellyEffects::SmartJelly_Circle(engine::Sprite* sprite, float backSeconds, float squashSeconds) {
  squash(sprite, backSeconds, squashSeconds);
}

void JellyEffects::SimpleJelly(engine::Sprite* sprite, float stepSeconds, float /*unused*/,
                               unsigned repeats) {
  // One wobble is five steps, so steps of 0.1 s with 2 repeats last 1 s.
  sprite->runAction(engine::Repeat::create(wobble(stepSeconds), repeats));
}

void JellyEffects::ShakingJelly_Square(engine::Sprite* sprite, float stepSeconds, float /*unused*/) {
  sprite->runAction(wobble(stepSeconds));
}

void JellyEffects::ShakingJelly_Circle(engine::Sprite* sprite, float stepSeconds, float /*unused*/) {
  sprite->runAction(wobble(stepSeconds));
}

void JellyEffects::Jumping_Circle(engine::Sprite* sprite, float jumpSeconds, float pause) {
  // The pause opens every round, so a round lasts pause + 2 × jumpSeconds. No step levels the
  // sprite: during later pauses it keeps the pose of the second hop, tilted by 5 and 1.1 wide. The
  // absolute tilts and scales keep rounds from adding up.
  sprite->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::DelayTime::create(pause), hop(jumpSeconds, -kJumpTilt, {1.0f, 1.1f}),
                                hop(jumpSeconds, kJumpTilt, {1.1f, 1.0f})})));
}
