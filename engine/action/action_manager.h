// Runs the timed actions of every node: each node's actions advance by dt once a frame while it runs.
//
// Nodes reach it through Node::runAction and friends; the scheduler advances it every frame. An action
// that finishes is stopped and removed in the same frame, so it is no longer counted in the next one.
// Actions of the same frame run in the order they were added. An action added during a frame (by input,
// a scheduled call, a per-frame update or another action) starts counting time on the next frame, since it
// started at this frame's moment (see Scheduler::beginFrame).
// Removing an action (stopAction, stopAllActions, clean-up) drops it where it is without calling its stop():
// the node keeps the state the action last gave it. The manager does not keep nodes alive: a node removes
// its actions when it is cleaned up or destroyed.
#pragma once

#include <memory>

namespace engine {

class Action;
class Node;

class ActionManager final {
 public:
  static ActionManager& instance();

  // Retains the action and starts it on the target. A target new to the manager starts paused or not as
  // asked (a node that is not running passes true); one that already has actions keeps its state.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  // Removes the target's first action (in order of adding) with the tag.
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  // The target's first action with the tag, or nullptr.
  Action* getActionByTag(int tag, const Node* target) const;
  // The actions added to the target and not yet finished or removed, paused ones included.
  int numberOfRunningActionsInTarget(const Node* target) const;
  // A paused target's actions keep their time until it is resumed.
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  // Marks the start of a frame: actions added from now on wait for the next update.
  void beginFrame();
  // Advances every running action by dt; actions may add or stop actions (of any node) meanwhile.
  void update(float dt);

  ActionManager();
  ~ActionManager();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
