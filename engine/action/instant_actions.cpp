// Show, hide, place, remove-self and callbacks.
#include "engine/action/instant_actions.h"

#include <utility>

#include "engine/scene/node.h"

namespace engine {

// Makes one change when execute() is called: it shows, hides, places or removes the target node,
// or calls a stored function. The node actions do nothing without a target, and show and hide are
// each other's reverse.
ActionInstant* Show::reverse() const {
  return Hide::create();
}

void Show::execute() {
  if (Node* node = target()) node->setVisible(true);
}

ActionInstant* Hide::reverse() const {
  return Show::create();
}

void Hide::execute() {
  if (Node* node = target()) node->setVisible(false);
}

bool Place::init(Vec2 position) {
  position_ = position;
  return true;
}

void Place::execute() {
  if (Node* node = target()) node->setPosition(position_);
}

bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}

void RemoveSelf::execute() {
  if (Node* node = target()) node->removeFromParent(cleanup_);
}

bool CallFunc::init(std::function<void()> function) {
  function_ = std::move(function);
  // Refusing an empty function here lets execute() call it unchecked; calling an empty
  // std::function throws.
  return static_cast<bool>(function_);
}

void CallFunc::execute() {
  function_();
}

}  // namespace engine
