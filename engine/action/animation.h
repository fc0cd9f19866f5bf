// Frame animation: pictures shown one after another on a sprite, a fixed delay per frame.
//
// Frame i shows from i × delay seconds after the action starts; the last frame stays when it ends. A
// one-frame animation is how a sprite changes its picture at a moment inside a sequence. Targets that are
// not sprites are left alone; a missing picture file shows nothing (the sprite warns once).
//   auto* change = engine::Animate::create(engine::Animation::create({"card_7.png"}, 0.1f));
//   card->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), change}));
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/action/action.h"

namespace engine {

class Animation final : public Ref {
 public:
  // nullptr for a negative delay.
  static Animation* create(std::vector<std::string> frames, float delayPerFrame) {
    return make<Animation>(std::move(frames), delayPerFrame);
  }
  bool init(std::vector<std::string> frames, float delayPerFrame);

  const std::vector<std::string>& frames() const { return frames_; }
  float delayPerFrame() const { return delayPerFrame_; }
  double duration() const {
    return static_cast<double>(delayPerFrame_) * static_cast<double>(frames_.size());
  }

 private:
  std::vector<std::string> frames_;
  float delayPerFrame_ = 0;
};

// Runs an animation on a sprite; it lasts the frames the animation has when the action is made.
class Animate final : public ActionInterval {
 public:
  static Animate* create(Animation* animation) { return make<Animate>(animation); }
  bool init(Animation* animation);
  Animation* animation() const { return animation_.get(); }

  void start(Node* target) override;
  void update(float fraction) override;
  // Shares the animation.
  Animate* clone() const override;
  // The frames in the opposite order.
  Animate* reverse() const override;

 protected:
  void progress(double time) override;

 private:
  void showFrameAt(double time);

  RefPtr<Animation> animation_;
  size_t frameCount_ = 0;
  size_t shown_ = 0;
  bool showing_ = false;
};

}  // namespace engine
