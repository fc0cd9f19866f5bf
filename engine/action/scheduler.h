// One-shot delayed calls and per-frame updates, bound to nodes; the frame's single clock.
//
// The director calls beginFrame() once the frame's clock has moved on, before it delivers input, and
// update(dt) after (never while the frame loop is stopped). update runs, in this order: every node's
// update(dt) that asked for one, the one-shot calls that have come due (in the order they were scheduled,
// when due in the same frame), then the actions (ActionManager::update).
// Whatever is scheduled or run after beginFrame (by input handlers, callbacks, per-frame updates or
// actions) starts at this frame's time and counts from the next update; whatever came before it (between
// frames) counts this update. update without beginFrame begins the frame itself. So a call scheduled with
// a delay of d comes due exactly d after the moment it was scheduled, to the frame.
// Callbacks may schedule, unschedule, run actions or replace the scene; a call unscheduled by an earlier
// callback of the same frame does not run.
// The scheduler does not keep nodes alive: a node unschedules everything when it is cleaned up or destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;

class Scheduler final {
 public:
  static Scheduler& instance();

  // Calls `callback(delay)` once, `delay` seconds from now; the same key on the same node replaces it
  // (with a fresh delay, ordered as newly scheduled). A target new to the scheduler starts paused or not
  // as asked; one that already has calls keeps its state.
  void scheduleOnce(Node* target, std::function<void(float)> callback, float delay, const std::string& key,
                    bool paused);
  void unschedule(const std::string& key, Node* target);
  bool isScheduled(const std::string& key, const Node* target) const;
  // Calls target->update(dt) every frame, in the order the targets asked.
  void scheduleUpdate(Node* target, bool paused);
  void unscheduleUpdate(Node* target);
  void unscheduleAllForTarget(Node* target);
  // A paused target's calls keep their remaining time until it is resumed.
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  // Marks the frame's new time: what is scheduled or run from now on waits for the next update.
  void beginFrame();
  void update(float dt);
  // Seconds of game time advanced so far.
  double elapsed() const;

  Scheduler();
  ~Scheduler();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
