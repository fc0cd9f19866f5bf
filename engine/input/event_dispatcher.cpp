// Delivering touches and keys to the listeners of running nodes, topmost drawn node first.
#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/window_metrics.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Numbers the nodes in the order they are drawn (children with negative z before their parent).
void numberInDrawingOrder(const Node& node, std::unordered_map<const Node*, int>& order, int& next) {
  const auto& children = node.children();
  // One index runs through both loops: the first stops at the first child whose z is not negative,
  // the second goes on from there. This relies on children() being sorted by local z. For a parent
  // with children of z -1 and 0, counting from 0, the z -1 child gets 0, the parent 1 and the z 0
  // child 2.
  size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
    numberInDrawingOrder(*children[i], order, next);
  order[&node] = next++;
  for (; i < children.size(); ++i) numberInDrawingOrder(*children[i], order, next);
}

// Climbs the parent links, so the cost is the node's depth and not the size of the tree. A root
// counts as inside its own subtree; a null root matches nothing, because the loop ends before a
// null node is compared.
bool inSubtree(const Node* node, const Node* root) {
  for (; node; node = node->parent())
    if (node == root) return true;
  return false;
}

}  // namespace

EventDispatcher& EventDispatcher::instance() {
  static EventDispatcher dispatcher;
  return dispatcher;
}

void EventDispatcher::addListener(EventListener* listener, Node* node) {
  if (!listener || !node) {
    warn("addListener: a listener needs a node");
    return;
  }
  // node_ doubles as the bound mark, so this also turns away a second add of the same listener.
  if (listener->node_) {
    warn("addListener: the listener already serves a node");
    return;
  }
  listener->node_ = node;
  if (auto* touch = dynamic_cast<TouchListener*>(listener))
    touchListeners_.emplace_back(touch);
  else if (auto* key = dynamic_cast<KeyListener*>(listener))
    keyListeners_.emplace_back(key);
}

void EventDispatcher::removeListener(EventListener* listener) {
  if (!listener || !listener->node_) return;
  // A null node_ marks the listener dead at once, even in the middle of a dispatch. The pointer
  // must not be used after purgeDead, which may drop the last reference.
  listener->node_ = nullptr;
  purgeDead();
}

void EventDispatcher::removeListenersForNode(const Node* node) {
  bool removed = false;
  // Generic because the two lists hold different listener types. It only marks; erasing here would
  // upset the loop over the same list.
  const auto unbind = [&](auto& listeners) {
    for (auto& listener : listeners)
      if (listener->node_ == node) listener->node_ = nullptr, removed = true;
  };
  unbind(touchListeners_);
  unbind(keyListeners_);
  if (removed) purgeDead();
}

std::vector<EventListener*> EventDispatcher::listenersForNode(const Node* node) const {
  // The pointers are not retained for the caller. Touch listeners come before key listeners.
  std::vector<EventListener*> found;
  for (const auto& listener : touchListeners_)
    if (listener->node_ == node) found.push_back(listener.get());
  for (const auto& listener : keyListeners_)
    if (listener->node_ == node) found.push_back(listener.get());
  return found;
}

void EventDispatcher::purgeDead() {
  // While a dispatch runs, its snapshot holds the listeners; dead ones are skipped there and dropped after.
  if (dispatching_ > 0) return;
  const auto dead = [](const auto& listener) { return !listener->isAlive(); };
  std::erase_if(touchListeners_, dead);
  std::erase_if(keyListeners_, dead);
  // Claims hold references of their own, so a dead listener would live on here until its touch
  // ended.
  for (auto& [id, state] : touches_) std::erase_if(state.claims, dead);
}

bool EventDispatcher::hears(const EventListener& listener) const {
  // A null input root fails the subtree test, so whatever passes here proves that inputRoot_ is
  // set.
  return enabled_ && listener.isAlive() && listener.node()->isRunning() &&
         inSubtree(listener.node(), inputRoot_);
}

template <class L>
std::vector<RefPtr<L>> EventDispatcher::orderedListeners(const std::vector<RefPtr<L>>& listeners) const {
  std::vector<RefPtr<L>> hearing;
  for (const auto& listener : listeners)
    if (hears(*listener)) hearing.push_back(listener);
  // With fewer than two listeners there is nothing to sort, which saves the walk over the whole
  // scene.
  if (hearing.size() < 2) return hearing;
  std::unordered_map<const Node*, int> order;
  int next = 0;
  // The root can be dereferenced: a listener got into the list only by lying inside its subtree.
  numberInDrawingOrder(*inputRoot_, order, next);
  // Stable, so that listeners of the same node keep the order in which they were added.
  std::stable_sort(hearing.begin(), hearing.end(), [&order](const RefPtr<L>& a, const RefPtr<L>& b) {
    const Node* x = a->node();
    const Node* y = b->node();
    if (x->globalZOrder() != y->globalZOrder()) return x->globalZOrder() > y->globalZOrder();
    // A higher number means drawn later, hence on top, hence served first.
    return order[x] > order[y];
  });
  return hearing;
}

bool EventDispatcher::follows(const TouchListener& listener) const {
  for (const auto& [id, state] : touches_)
    for (const auto& claim : state.claims)
      if (claim.get() == &listener) return true;
  return false;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 viewPoint) {
  auto found = touches_.find(touchId);
  if (phase == TouchPhase::Began && found != touches_.end()) {
    // The same finger down again without lifting: its first touch is over for whoever follows it.
    dispatchTouch(TouchPhase::Cancelled, touchId, found->second.touch.locationInView());
    // The cancel erased the entry, so the old iterator is invalid and must be looked up again.
    found = touches_.find(touchId);
  }
  if (phase != TouchPhase::Began && found == touches_.end()) return;  // a touch nobody saw begin
  // Touches come with the origin top-left; the scene has it bottom-left.
  const Vec2 glPoint{viewPoint.x, windowMetrics().winSize().height - viewPoint.y};
  if (phase == TouchPhase::Began)
    found = touches_.emplace(touchId, TouchState{Touch(touchId, viewPoint, glPoint), {}}).first;
  else
    found->second.touch.moveTo(viewPoint, glPoint);
  // The state is copied out: handlers may start, end or forget touches meanwhile.
  Touch touch = found->second.touch;
  std::vector<RefPtr<TouchListener>> claims = found->second.claims;
  const bool finished = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  // The entry goes before the handlers run, so follows() no longer counts this touch and a
  // listener may claim a new one from within its ended handler.
  if (finished) touches_.erase(found);

  // A counter and not a flag, because a handler may start another dispatch; purgeDead waits until
  // the outermost one is done.
  ++dispatching_;
  if (phase == TouchPhase::Began) {
    std::vector<RefPtr<TouchListener>> claimed;
    // hears() is asked again for each listener, since a handler called earlier in this loop may
    // have removed it, stopped its node or changed the input root. follows() comes before the
    // handler, so a listener busy with another finger is not even asked.
    for (const auto& listener : orderedListeners(touchListeners_))
      if (hears(*listener) && !follows(*listener) && listener->onTouchBegan && listener->onTouchBegan(&touch))
        claimed.push_back(listener);
    // A handler may have ended or reset this touch, so the entry is looked up afresh; if it is
    // gone, the claims are dropped with it.
    if (auto again = touches_.find(touchId); again != touches_.end())
      again->second.claims = std::move(claimed);
  } else {
    for (const auto& listener : claims) {
      // A claim alone is not enough: a listener whose node has stopped running or left the input
      // root is passed over, also for ended and cancelled.
      if (!hears(*listener)) continue;
      const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                            : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                         : listener->onTouchCancelled;
      if (handler) handler(&touch);
    }
  }
  --dispatching_;
  purgeDead();
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  ++dispatching_;
  // Keys have no claims: a release goes to whoever hears at that moment, whether or not it got the
  // press.
  for (const auto& listener : orderedListeners(keyListeners_)) {
    if (!hears(*listener)) continue;
    const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
    if (handler) handler(key);
  }
  --dispatching_;
  purgeDead();
}

void EventDispatcher::resetTouches() {
  // No cancelled handlers are called. Later moves and ends of these fingers find no entry and are
  // dropped until the finger begins anew.
  touches_.clear();
}

}  // namespace engine
