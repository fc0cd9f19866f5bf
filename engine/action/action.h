// The base of every timed action: instant actions happen in one step, interval actions over a duration.
//
// The action manager starts an action on its target, calls step(dt) every frame until isDone(), then
// stop(). Interval actions turn elapsed time into a fraction from 0 to 1 and call update(fraction);
// derived actions override start, update and stop, and give clone and reverse.
//   node->runAction(engine::Sequence::create({engine::DelayTime::create(1.3f), sound, fadeOut}));
#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  virtual Action* clone() const = 0;
  virtual Action* reverse() const = 0;

  virtual void start(Node* target);
  virtual void stop();
  virtual void step(float dt) = 0;
  // Applies the action's state at time fraction 0..1.
  virtual void update(float /*fraction*/) {}
  virtual bool isDone() const = 0;

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

 private:
  Node* target_ = nullptr;
  int tag_ = kNoTag;
};

// An action with a known duration in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
 public:
  float duration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override = 0;

 protected:
  FiniteTimeAction() = default;

 private:
  float duration_ = 0;
};

// An action spread over its duration, advanced by dt every frame.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);

  void start(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override = 0;

  // Seconds since start; may pass the duration by the last frame's overshoot.
  double elapsed() const { return elapsed_; }

 protected:
  ActionInterval() = default;

 private:
  double elapsed_ = 0;
  bool firstStep_ = true;
};

// An action that completes in the frame it starts.
class ActionInstant : public FiniteTimeAction {
 public:
  void step(float dt) override;
  bool isDone() const override { return done_; }
  void start(Node* target) override;
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override = 0;

 protected:
  ActionInstant() = default;

 private:
  bool done_ = false;
};

}  // namespace engine
