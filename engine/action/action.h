// The base of every timed action: instant actions happen in one step, interval actions over a duration.
//
// The action manager starts an action on its target, calls step(dt) every frame until isDone(), then
// stop(). Interval actions add dt to their elapsed time (a double, so frames add up exactly) and turn it
// into a fraction from 0 to 1 for update(fraction); derived actions override start, update and stop, and
// give clone and reverse. Composite actions (sequence, spawn, repeat) drive their parts in time through
// advanceTo, so a part that ends mid-frame hands its left-over time to the next one.
//   node->runAction(engine::Sequence::create({engine::DelayTime::create(1.3f), sound, fadeOut}));
#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  // A new, unstarted action with the same settings (the tag is not copied).
  virtual Action* clone() const = 0;
  // A new action that undoes this one; nullptr for the absolute ones (to a position, a scale, an angle,
  // an opacity), which have no way back.
  virtual Action* reverse() const = 0;

  virtual void start(Node* target);
  // Ends the action and forgets its target; the target keeps whatever state the action last gave it.
  virtual void stop();
  virtual void step(float dt) = 0;
  // Applies the action's state at time fraction 0..1 (easings may pass values beyond either end).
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
  // Frame steps of a float 1/60 s and float durations round differently; a time this close to an end
  // counts as having reached it, so a 1.0 s action ends on frame 60, not 61.
  static constexpr double kTimeTolerance = 1e-6;
  static bool reached(double time, double end) { return time >= end - kTimeTolerance; }

  float duration() const { return static_cast<float>(duration_); }
  // The duration in double precision: composite actions sum their parts' durations without rounding.
  double exactDuration() const { return duration_; }
  void setDuration(double duration) { duration_ = duration; }

  // Brings the started action to `time` seconds after its start: how composites drive their parts.
  virtual void advanceTo(double time) = 0;

  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override = 0;

 protected:
  FiniteTimeAction() = default;

 private:
  double duration_ = 0;
};

// An action spread over its duration, advanced by dt every frame.
class ActionInterval : public FiniteTimeAction {
 public:
  // False for a negative or not-a-number duration.
  bool initWithDuration(float duration);

  void start(Node* target) override;
  void step(float dt) override;
  void advanceTo(double time) final;
  bool isDone() const override;
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override = 0;

  // Seconds since start; may pass the duration by the last frame's overshoot.
  double elapsed() const { return elapsed_; }

 protected:
  ActionInterval() = default;

  // Applies the state `time` seconds after start. Plain actions turn it into a fraction for update();
  // composites override it to drive their parts. step() never passes more than the duration.
  virtual void progress(double time);
  // time / duration, exactly 1 at the end and for a zero duration.
  float fractionAt(double time) const;

 private:
  double elapsed_ = 0;
};

// An action that completes in the frame it starts.
class ActionInstant : public FiniteTimeAction {
 public:
  void start(Node* target) override;
  void step(float dt) override;
  void advanceTo(double time) final;
  bool isDone() const override { return done_; }
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override = 0;

 protected:
  ActionInstant() = default;

  // What the action does, once, at its moment.
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
