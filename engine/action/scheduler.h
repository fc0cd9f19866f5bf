// One-shot delayed calls and per-frame updates, bound to nodes; the frame's single clock.
//
// The director calls update(dt) once a frame (never while the frame loop is stopped). It runs, in this
// order: every node's update(dt) that asked for one, the one-shot calls that have come due (in the order
// they were scheduled, when due in the same frame), then the actions (ActionManager::update).
// A one-shot call runs in the first update by which its delay has passed, counting the updates after the
// moment it was scheduled: one scheduled from a touch handler counts the update of the same frame (input
// comes first in a frame); one scheduled from a callback counts from the next update, as the callback runs
// at its frame's moment. Callbacks may schedule, unschedule, run actions or replace the scene; a call
// unscheduled by an earlier callback of the same frame does not run.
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
