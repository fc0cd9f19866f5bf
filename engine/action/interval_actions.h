// The plain interval actions: move, jump, scale, rotate, fade and delay, each "to" a value or "by" an amount.
//
// A "to" action starts from whatever the node shows when it starts and ends exactly on its value; its
// reverse is nullptr. A "by" action adds its amount; the moving ones (move by, jump by) add to wherever
// other actions put the node meanwhile, so two of them running together add up. Angles are degrees,
// clockwise positive; a rotate-to turns through the plain difference of the angles.
//   node->runAction(engine::JumpTo::create(0.3f, dropPoint, 30, 1));
#pragma once

#include <cstdint>

#include "engine/action/action.h"
#include "engine/base/geometry.h"

namespace engine {

class MoveBy final : public ActionInterval {
 public:
  static MoveBy* create(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }
  bool init(float duration, Vec2 delta);

  void start(Node* target) override;
  void update(float fraction) override;
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 private:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

class MoveTo final : public ActionInterval {
 public:
  static MoveTo* create(float duration, Vec2 position) { return make<MoveTo>(duration, position); }
  bool init(float duration, Vec2 position);

  void start(Node* target) override;
  void update(float fraction) override;
  MoveTo* clone() const override;
  MoveTo* reverse() const override { return nullptr; }

 private:
  Vec2 to_;
  Vec2 from_;
};

// Hops `jumps` times of `height` points while moving by `delta`: each hop is the parabola
// height × 4 × f × (1 − f) over its share f of the time.
class JumpBy final : public ActionInterval {
 public:
  static JumpBy* create(float duration, Vec2 delta, float height, int jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
  }
  // False for a negative number of jumps.
  bool init(float duration, Vec2 delta, float height, int jumps);

  void start(Node* target) override;
  void update(float fraction) override;
  JumpBy* clone() const override;
  JumpBy* reverse() const override;

 private:
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 0;
  Vec2 start_;
  Vec2 previous_;
};

class JumpTo final : public ActionInterval {
 public:
  static JumpTo* create(float duration, Vec2 position, float height, int jumps) {
    return make<JumpTo>(duration, position, height, jumps);
  }
  bool init(float duration, Vec2 position, float height, int jumps);

  void start(Node* target) override;
  void update(float fraction) override;
  JumpTo* clone() const override;
  JumpTo* reverse() const override { return nullptr; }

 private:
  Vec2 to_;
  float height_ = 0;
  int jumps_ = 0;
  Vec2 from_;
};

class ScaleTo final : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale); }
  static ScaleTo* create(float duration, float scaleX, float scaleY) {
    return make<ScaleTo>(duration, scaleX, scaleY);
  }
  bool init(float duration, float scaleX, float scaleY);

  void start(Node* target) override;
  void update(float fraction) override;
  ScaleTo* clone() const override;
  ScaleTo* reverse() const override { return nullptr; }

 private:
  float toX_ = 1, toY_ = 1;
  float fromX_ = 1, fromY_ = 1;
};

// Multiplies the node's scale by the factors.
class ScaleBy final : public ActionInterval {
 public:
  static ScaleBy* create(float duration, float factor) { return make<ScaleBy>(duration, factor, factor); }
  static ScaleBy* create(float duration, float factorX, float factorY) {
    return make<ScaleBy>(duration, factorX, factorY);
  }
  bool init(float duration, float factorX, float factorY);

  void start(Node* target) override;
  void update(float fraction) override;
  ScaleBy* clone() const override;
  // Divides by the factors; nullptr when a factor is 0.
  ScaleBy* reverse() const override;

 private:
  float factorX_ = 1, factorY_ = 1;
  float fromX_ = 1, fromY_ = 1;
};

class RotateTo final : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }
  bool init(float duration, float degrees);

  void start(Node* target) override;
  void update(float fraction) override;
  RotateTo* clone() const override;
  RotateTo* reverse() const override { return nullptr; }

 private:
  float to_ = 0;
  float from_ = 0;
};

class RotateBy final : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }
  bool init(float duration, float degrees);

  void start(Node* target) override;
  void update(float fraction) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 private:
  float delta_ = 0;
  float from_ = 0;
};

// Fades from the node's opacity when it starts to the given one (0 transparent, 255 opaque).
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }
  bool init(float duration, uint8_t opacity);

  void start(Node* target) override;
  void update(float fraction) override;
  FadeTo* clone() const override;
  FadeTo* reverse() const override { return nullptr; }

 private:
  uint8_t to_ = 255;
  uint8_t from_ = 255;
};

// To fully opaque; its reverse fades out.
class FadeIn final : public FadeTo {
 public:
  static FadeIn* create(float duration) { return make<FadeIn>(duration); }
  bool init(float duration) { return FadeTo::init(duration, 255); }
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

// To fully transparent; its reverse fades in.
class FadeOut final : public FadeTo {
 public:
  static FadeOut* create(float duration) { return make<FadeOut>(duration); }
  bool init(float duration) { return FadeTo::init(duration, 0); }
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

// Does nothing for its duration: the wait inside a sequence.
class DelayTime final : public ActionInterval {
 public:
  static DelayTime* create(float duration) { return make<DelayTime>(duration); }
  bool init(float duration) { return initWithDuration(duration); }
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
};

}  // namespace engine
