// The action manager: one list of running actions in order of adding, with per-node pause state.
#include "engine/action/action_manager.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/action/action.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

struct ActionManager::State {
  struct Entry {
    Node* target;
    RefPtr<Action> action;
    uint64_t order;
    bool removed = false;
  };
  struct Target {
    bool paused;
    int actions;
  };

  std::vector<Entry> entries;
  std::unordered_map<const Node*, Target> targets;
  uint64_t nextOrder = 0;
  uint64_t frameMark = 0;
  bool frameMarked = false;
  int updating = 0;
  size_t removedEntries = 0;

  bool isPaused(const Node* target) const {
    const auto found = targets.find(target);
    return found != targets.end() && found->second.paused;
  }

  template <class Match>
  Entry* find(Match match) {
    for (Entry& entry : entries) {
      if (!entry.removed && match(entry)) return &entry;
    }
    return nullptr;
  }

  // The entry stays behind, marked, until the list is compacted: removal happens during updates, and a
  // scene's clean-up removes many. The action is released at once; releasing may destroy nodes, which
  // remove their own actions, so the entry is marked first.
  void remove(Entry& entry) {
    entry.removed = true;
    ++removedEntries;
    const RefPtr<Action> dropped = std::move(entry.action);
    const auto found = targets.find(entry.target);
    if (found != targets.end() && --found->second.actions == 0) targets.erase(found);
    compactIfSparse();
  }

  void compactIfSparse() {
    if (updating == 0 && removedEntries * 2 > entries.size()) compact();
  }

  void compact() {
    std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
    removedEntries = 0;
  }
};

ActionManager& ActionManager::instance() {
  // Never destroyed: nodes that other singletons release at exit still remove themselves from it.
  union Holder {
    Holder() : manager() {}
    ~Holder() {}
    ActionManager manager;
  };
  static Holder holder;
  return holder.manager;
}

ActionManager::ActionManager() : state_(std::make_unique<State>()) {}

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  if (state_->find([action](const State::Entry& entry) { return entry.action.get() == action; })) {
    warn("an action runs on one node at a time: the action already running is not added again");
    return;
  }
  ++state_->targets.try_emplace(target, State::Target{paused, 0}).first->second.actions;
  state_->entries.push_back({target, RefPtr<Action>(action), state_->nextOrder++});
  action->start(target);
}

void ActionManager::removeAction(Action* action) {
  if (auto* entry = state_->find([action](const State::Entry& e) { return e.action.get() == action; })) {
    state_->remove(*entry);
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  auto* entry =
      state_->find([&](const State::Entry& e) { return e.target == target && e.action->tag() == tag; });
  if (entry) state_->remove(*entry);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  State& state = *state_;
  const auto found = state.targets.find(target);
  if (found == state.targets.end()) return;
  int left = found->second.actions;
  ++state.updating;  // no compaction while walking the list by index
  for (size_t i = 0; i < state.entries.size() && left > 0; ++i) {
    if (state.entries[i].removed || state.entries[i].target != target) continue;
    --left;
    state.remove(state.entries[i]);
  }
  --state.updating;
  state.compactIfSparse();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  auto* entry =
      state_->find([&](const State::Entry& e) { return e.target == target && e.action->tag() == tag; });
  return entry ? entry->action.get() : nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  const auto found = state_->targets.find(target);
  return found == state_->targets.end() ? 0 : found->second.actions;
}

void ActionManager::pauseTarget(Node* target) {
  const auto found = state_->targets.find(target);
  if (found != state_->targets.end()) found->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  const auto found = state_->targets.find(target);
  if (found != state_->targets.end()) found->second.paused = false;
}

void ActionManager::beginFrame() {
  state_->frameMark = state_->nextOrder;
  state_->frameMarked = true;
}

void ActionManager::update(float dt) {
  State& state = *state_;
  const uint64_t limit = state.frameMarked ? state.frameMark : state.nextOrder;
  state.frameMarked = false;
  ++state.updating;
  // By index: actions added meanwhile land at the end (and wait for the next frame).
  for (size_t i = 0; i < state.entries.size(); ++i) {
    if (state.entries[i].removed || state.entries[i].order >= limit) continue;
    if (state.isPaused(state.entries[i].target)) continue;
    // Both stay alive through the step, whatever its callbacks remove.
    const RefPtr<Action> action = state.entries[i].action;
    const RefPtr<Node> target = state.entries[i].target;
    action->step(dt);
    if (!state.entries[i].removed && action->isDone()) {
      state.remove(state.entries[i]);
      action->stop();
    }
  }
  --state.updating;
  if (state.updating == 0) state.compact();
}

}  // namespace engine
