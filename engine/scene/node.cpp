// The scene-graph node: the tree, its ordering, transforms, coordinate conversion, life cycle and visiting.
#include "engine/scene/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <typeinfo>

#include "engine/action/action_manager.h"
#include "engine/action/scheduler.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
  // A node dropped without clean-up must not leave its actions and calls behind with a dangling target.
  ActionManager::instance().removeAllActionsFromTarget(this);
  Scheduler::instance().unscheduleAllForTarget(this);
  // A child held elsewhere outlives this node, so its parent pointer is cleared first; release may
  // delete the child and has to come last.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  EventDispatcher::instance().removeListenersForNode(this);
}

// A null child is passed on, so that the warning comes from the one place that checks for it.
void Node::addChild(Node* child) {
  addChild(child, child ? child->localZOrder_ : 0);
}

// The tag is set after the child has been added, so an onEnter run by the add still sees the old
// one. The parent test keeps a child refused because it belongs to another node from being
// retagged.
void Node::addChild(Node* child, int localZOrder, int tag) {
  addChild(child, localZOrder);
  if (child && child->parent_ == this) child->tag_ = tag;
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  addChild(child, localZOrder);
  if (child && child->parent_ == this) child->name_ = name;
}

// The child is retained, linked and sorted in before onEnter, which can therefore use its parent
// and siblings. Under a parent that is not running, the child enters later, with the parent's own
// onEnter.
void Node::addChild(Node* child, int localZOrder) {
  if (!child) {
    warn("addChild: no child given");
    return;
  }
  if (child->parent_ || child == this) {
    warn("addChild: the node already has a parent");
    return;
  }
  child->retain();
  child->parent_ = this;
  insertChild(child, localZOrder);
  if (running_) child->onEnter();
}

// Each insertion takes a fresh arrival number, so a child put back at the same z order moves
// behind its equals in the list and is drawn over them.
void Node::insertChild(Node* child, int localZOrder) {
  child->localZOrder_ = localZOrder;
  child->arrivalOrder_ = arrivalCounter_++;
  children_.push_back(child);
  sortChildren();
}

// Keeps children_ in drawing order, by z order and then arrival; visit relies on this to split the
// list at zero.
void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                              : a->arrivalOrder_ < b->arrivalOrder_;
  });
}

// Looks at direct children only and returns the first match in drawing order, not the first one
// added.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

// The order is exit, clean-up, unlink, release. The pointer is only compared until it is found, so
// null or a stranger does nothing. Without cleanup the child's actions and scheduled calls stay
// paused, and resume if it is added to a running parent again.
void Node::removeChild(Node* child, bool cleanup) {
  const auto found = std::find(children_.begin(), children_.end(), child);
  if (found == children_.end()) return;
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // onExit or cleanup may have changed the children; look again.
  const auto still = std::find(children_.begin(), children_.end(), child);
  if (still == children_.end()) return;
  children_.erase(still);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Copied: removing runs onExit and cleanup, which game code may override.
  const std::vector<Node*> children = children_;
  // A child that an earlier callback has already taken out is no longer found by removeChild and
  // is passed over.
  for (Node* child : children) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  // The parent's release may delete this node, so nothing may touch its members after this call.
  if (parent_) parent_->removeChild(this, cleanup);
}

// Moves the child within the list without onExit or onEnter, so its actions and scheduled calls
// carry on undisturbed.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  children_.erase(std::find(children_.begin(), children_.end(), child));
  insertChild(child, localZOrder);
}

// An attached node goes through its parent, because changing the number alone would leave the list
// unsorted. Without a parent the value waits for addChild(child), which reads it.
void Node::setLocalZOrder(int localZOrder) {
  if (parent_)
    parent_->reorderChild(this, localZOrder);
  else
    localZOrder_ = localZOrder;
}

void Node::setPosition(Vec2 position) {
  position_ = position;
}

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
}

void Node::setAnchorPoint(Vec2 anchor) {
  anchorPoint_ = anchor;
}

void Node::setContentSize(Size size) {
  contentSize_ = size;
}

// The product applies from right to left: the anchor moves to the origin, the node is scaled, then
// turned, then moved into place. For a 100 by 50 node with a centre anchor at (200, 100), the
// corner (0, 0) lands at (150, 75); with the anchor ignored for position it lands at (200, 100).
AffineTransform Node::nodeToParentTransform() const {
  const Vec2 anchor{anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
  // Scenes and layers sit with their corner at the position but still turn and scale round the anchor.
  const Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
  const double radians = rotation_ * std::numbers::pi / 180;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  // Clockwise in a y-up space: (x, y) turns to (x cos + y sin, -x sin + y cos).
  const AffineTransform turnAndScale{
      cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, 0, 0};
  return AffineTransform::translation(origin.x, origin.y) * turnAndScale *
         AffineTransform::translation(-anchor.x, -anchor.y);
}

// Climbs to the root, putting each ancestor's transform on the left so that it applies after those
// below it. Nothing is cached, so the cost grows with the depth.
AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform transform = nodeToParentTransform();
  for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
    transform = ancestor->nodeToParentTransform() * transform;
  return transform;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

// The box is in the parent's coordinates and covers this node's content size only, not its
// children.
Rect Node::boundingBox() const {
  return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// The node is marked running before its children enter. They are walked over a copy because an
// override may change the list; the test skips those removed meanwhile and those that addChild has
// already entered.
void Node::onEnter() {
  running_ = true;
  Scheduler::instance().resumeTarget(this);
  ActionManager::instance().resumeTarget(this);
  const std::vector<Node*> children = children_;
  for (Node* child : children)
    if (child->parent_ == this && !child->running_) child->onEnter();
}

// Pauses rather than removes, so that a later onEnter can resume the same actions and calls.
void Node::onExit() {
  running_ = false;
  Scheduler::instance().pauseTarget(this);
  ActionManager::instance().pauseTarget(this);
  const std::vector<Node*> children = children_;
  for (Node* child : children)
    if (child->parent_ == this && child->running_) child->onExit();
}

// Drops actions, scheduled calls and listeners for the whole subtree, but leaves the tree and
// running_ as they are.
void Node::cleanup() {
  ActionManager::instance().removeAllActionsFromTarget(this);
  Scheduler::instance().unscheduleAllForTarget(this);
  EventDispatcher::instance().removeListenersForNode(this);
  const std::vector<Node*> children = children_;
  for (Node* child : children) child->cleanup();
}

// A hidden node hides its whole subtree. The sorted list is split at zero: with children at -1, 0
// and 2, the one at -1 is queued first, then this node, then the other two, each over the last.
void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
  if (!visible_) return;
  const AffineTransform transform = parentTransform * nodeToParentTransform();
  // Children may not change while a frame is queued, so plain iteration is safe here.
  size_t i = 0;
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
    children_[i]->visit(renderer, transform);
  draw(renderer, transform);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform);
}

std::string className(const Node& node) {
  const char* mangled = typeid(node).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the mangled name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // The automation tree names classes plainly: "Sprite", not "engine::Sprite".
  if (name.find('<') == std::string::npos) {
    // Cuts up to the last "::". Template names are left whole, since their last "::" may lie
    // inside an argument and the cut would leave a fragment.
    if (const size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  }
  return name;
}

}  // namespace engine
