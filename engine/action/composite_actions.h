// Actions made of actions: one after another, all at once, a number of times, or for ever.
//
// Parts are driven in time, not by fractions: when a part ends mid-frame the next one starts in the same
// frame and gets the left-over time, so a sequence of 0.81 s and 2.0 s hands over on frame 49 (at 60
// frames a second) and ends on frame 169, the sum of the parts. Each part is stopped when it ends
// (a sound action's sound ends with it); a spawn stops each part at its own end. Under an ease,
// composites follow the eased time forwards: the part under way at the ends takes overshoots.
//   hand->runAction(engine::RepeatForever::create(engine::Sequence::create({fadeIn, path, fadeOut})));
#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/action.h"

namespace engine {

// The parts one after another; an empty sequence ends at once.
class Sequence final : public ActionInterval {
 public:
  // nullptr when a part is missing.
  static Sequence* create(const std::vector<FiniteTimeAction*>& parts) { return make<Sequence>(parts); }
  bool init(const std::vector<FiniteTimeAction*>& parts);

  void start(Node* target) override;
  void stop() override;
  void update(float fraction) override;
  Sequence* clone() const override;
  // The parts reversed, in reverse order; nullptr when a part has no reverse.
  Sequence* reverse() const override;

 protected:
  void progress(double time) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> parts_;
  std::vector<double> starts_;  // each part's start time within the sequence
  size_t current_ = 0;
};

// The parts at once; it lasts as long as the longest.
class Spawn final : public ActionInterval {
 public:
  static Spawn* create(const std::vector<FiniteTimeAction*>& parts) { return make<Spawn>(parts); }
  bool init(const std::vector<FiniteTimeAction*>& parts);

  void start(Node* target) override;
  void stop() override;
  void update(float fraction) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;

 protected:
  void progress(double time) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> parts_;
  std::vector<bool> ended_;
};

// The inner action `times` times in a row, restarted from the node's state each time.
class Repeat final : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* inner, unsigned times) { return make<Repeat>(inner, times); }
  bool init(FiniteTimeAction* inner, unsigned times);

  void start(Node* target) override;
  void stop() override;
  void update(float fraction) override;
  Repeat* clone() const override;
  Repeat* reverse() const override;
  unsigned times() const { return times_; }

 protected:
  void progress(double time) override;

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 0;
  unsigned round_ = 0;  // the run under way, from 0
};

// The inner action again and again; it never finishes (only stopping or removing it ends it). An inner
// action of no duration runs once a frame.
class RepeatForever final : public Action {
 public:
  static RepeatForever* create(ActionInterval* inner) { return make<RepeatForever>(inner); }
  bool init(ActionInterval* inner);
  ActionInterval* inner() const { return inner_.get(); }

  void start(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;

 private:
  RefPtr<ActionInterval> inner_;
  double elapsed_ = 0;
  unsigned long long round_ = 0;
};

}  // namespace engine
