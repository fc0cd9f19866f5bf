// Runs the timed actions of every node: each node's actions advance by dt once a frame while it runs.
//
// Nodes reach it through Node::runAction and friends; the scheduler advances it every frame. An action
// that finishes is stopped and removed in the same frame, so it is no longer counted in the next one.
#pragma once

#include <memory>

namespace engine {

class Action;
class Node;

class ActionManager final {
 public:
  static ActionManager& instance();

  // Retains the action and starts it on the target; a paused target's actions wait until resumed.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  int numberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  // Advances every running action by dt; actions may add or stop actions (of any node) meanwhile.
  void update(float dt);

  ActionManager();
  ~ActionManager();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
