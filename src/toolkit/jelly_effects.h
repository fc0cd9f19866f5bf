// Squash-and-stretch effects on a sprite: bounces, squashes, wobbles and a hop in place.
//
// Each builder runs its effect on the sprite at once. The first float is the time of one step, the
// second a delay (the bouncing and jumping ones) or the squash time (the smart ones).
//   JellyEffects::SimpleJelly(card, 0.1f, 0, 2);
#pragma once

namespace engine {
class Sprite;
}  // namespace engine

class JellyEffects final {
 public:
  JellyEffects() = delete;

  static void BouncingJelly_Square(engine::Sprite* sprite, float stepSeconds, float delay);
  static void BouncingJelly_Circle(engine::Sprite* sprite, float stepSeconds, float delay);
  static void SmartJelly_Square(engine::Sprite* sprite, float backSeconds, float squashSeconds);
  static void SmartJelly_Circle(engine::Sprite* sprite, float backSeconds, float squashSeconds);
  // The second float is not used.
  static void SimpleJelly(engine::Sprite* sprite, float stepSeconds, float unused, unsigned repeats);
  static void ShakingJelly_Square(engine::Sprite* sprite, float stepSeconds, float unused);
  static void ShakingJelly_Circle(engine::Sprite* sprite, float stepSeconds, float unused);
  static void Jumping_Circle(engine::Sprite* sprite, float jumpSeconds, float pause);
};
