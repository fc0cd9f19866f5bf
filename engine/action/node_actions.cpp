// Node's actions and scheduled calls, handed to the action manager and the scheduler.
#include <utility>

#include "engine/action/action.h"
#include "engine/action/action_manager.h"
#include "engine/action/scheduler.h"
#include "engine/scene/node.h"

namespace engine {

// A node that is not running yet (being built, or off stage) holds its actions and calls paused until it
// enters, so that time only passes for what is on stage.
Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  ActionManager::instance().addAction(action, this, !isRunning());
  return action;
}

void Node::stopAllActions() {
  ActionManager::instance().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  ActionManager::instance().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  ActionManager::instance().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return ActionManager::instance().getActionByTag(tag, this);
}

int Node::numberOfRunningActions() const {
  return ActionManager::instance().numberOfRunningActionsInTarget(this);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  Scheduler::instance().scheduleOnce(this, std::move(callback), delay, key, !isRunning());
}

void Node::unschedule(const std::string& key) {
  Scheduler::instance().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return Scheduler::instance().isScheduled(key, this);
}

void Node::scheduleUpdate() {
  Scheduler::instance().scheduleUpdate(this, !isRunning());
}

void Node::unscheduleUpdate() {
  Scheduler::instance().unscheduleUpdate(this);
}

void Node::unscheduleAllCallbacks() {
  Scheduler::instance().unscheduleAllForTarget(this);
}

}  // namespace engine
