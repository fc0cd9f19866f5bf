// The scheduler: one-shot calls and per-frame updates in lists kept in scheduling order.
#include "engine/action/scheduler.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/action_manager.h"
#include "engine/scene/node.h"

namespace engine {

// Shares out frame time to per-frame updates and delayed calls. Every entry takes a number from
// one shared counter, and beginFrame stores the counter as the frame's mark, so that update serves
// only entries numbered below it. Removal just marks an entry while a walk is under way, which
// keeps the walk's indices valid. The target map gives each node one pause flag for all its
// entries and forgets the node with its last entry.
struct Scheduler::State {
  struct Call {
    Node* target;
    std::string key;
    std::function<void(float)> callback;
    float delay;
    uint64_t order;
    double waited = 0;
    bool removed = false;
  };
  struct Updater {
    Node* target;
    uint64_t order;
    bool removed = false;
  };
  struct Target {
    bool paused;
    int entries;  // calls and the per-frame update
  };

  std::vector<Call> calls;
  std::vector<Updater> updaters;
  std::unordered_map<const Node*, Target> targets;
  uint64_t nextOrder = 0;
  // A depth rather than a flag, since unscheduleAllForTarget can run inside an update and must not
  // end the outer walk's protection.
  int updating = 0;
  size_t removedEntries = 0;
  uint64_t frameMark = 0;
  bool frameMarked = false;
  double elapsed = 0;

  bool isPaused(const Node* target) const {
    const auto found = targets.find(target);
    return found != targets.end() && found->second.paused;
  }

  void addTarget(Node* target, bool paused) {
    ++targets.try_emplace(target, Target{paused, 0}).first->second.entries;
  }

  void dropTarget(const Node* target) {
    const auto found = targets.find(target);
    if (found != targets.end() && --found->second.entries == 0) targets.erase(found);
  }

  Call* findCall(const std::string& key, const Node* target) {
    for (Call& call : calls) {
      if (!call.removed && call.target == target && call.key == key) return &call;
    }
    return nullptr;
  }

  Updater* findUpdater(const Node* target) {
    for (Updater& updater : updaters) {
      if (!updater.removed && updater.target == target) return &updater;
    }
    return nullptr;
  }

  // Entries stay behind, marked, until the lists are compacted: removal happens during updates, and a
  // scene's clean-up removes many. A callback is destroyed at once; it may own the last reference to
  // something whose destruction unschedules more, so the entry is marked first.
  void remove(Call& call) {
    call.removed = true;
    const std::function<void(float)> dropped = std::move(call.callback);
    // This may compact the list and leave call dangling, so it comes last; the callback dies on
    // return, when the counts are already right.
    forget(call.target);
  }

  void remove(Updater& updater) {
    updater.removed = true;
    forget(updater.target);
  }

  void forget(const Node* target) {
    ++removedEntries;
    dropTarget(target);
    compactIfSparse();
  }

  void compactIfSparse() {
    // With 5 slots, 2 removed ones stay (4 > 5 fails) and a third triggers the sweep (6 > 5), so
    // the removals before it pay for each sweep.
    if (updating == 0 && removedEntries * 2 > calls.size() + updaters.size()) compact();
  }

  void compact() {
    std::erase_if(calls, [](const Call& call) { return call.removed; });
    std::erase_if(updaters, [](const Updater& updater) { return updater.removed; });
    removedEntries = 0;
  }

  void runUpdates(float dt, uint64_t limit) {
    for (size_t i = 0; i < updaters.size(); ++i) {
      const Updater& updater = updaters[i];
      if (updater.removed || updater.order >= limit || isPaused(updater.target)) continue;
      // Taken before the call, because update may schedule another updater and reallocate the
      // vector under the reference; it also holds the node through its own update.
      const RefPtr<Node> target = updater.target;
      target->update(dt);
    }
  }

  void runDueCalls(float dt, uint64_t limit) {
    // Time is added to all calls before any callback runs, so a node that a callback resumes gains
    // nothing from this dt.
    for (Call& call : calls) {
      if (!call.removed && call.order < limit && !isPaused(call.target)) call.waited += dt;
    }
    // The list is in scheduling order; calls added by callbacks land at its end, past the limit.
    for (size_t i = 0; i < calls.size(); ++i) {
      Call& call = calls[i];
      if (call.removed || call.order >= limit || isPaused(call.target)) continue;
      if (!FiniteTimeAction::reached(call.waited, call.delay)) continue;
      // What the call needs is taken out first, as the callback may grow the vector and invalidate
      // call. With the entry already removed, the callback can schedule the same key again as a
      // fresh entry.
      const std::function<void(float)> callback = std::move(call.callback);
      const float delay = call.delay;
      const RefPtr<Node> target = call.target;
      remove(call);
      callback(delay);
    }
  }
};

Scheduler& Scheduler::instance() {
  // Never destroyed: nodes that other singletons release at exit still remove themselves from it.
  union Holder {
    Holder() : scheduler() {}
    // A union leaves its member's destruction to this body, and an empty one skips it.
    ~Holder() {}
    Scheduler scheduler;
  };
  static Holder holder;
  return holder.scheduler;
}

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::scheduleOnce(Node* target, std::function<void(float)> callback, float delay,
                             const std::string& key, bool paused) {
  if (!target || !callback) return;
  // If this was the node's only entry, its record goes too, and paused applies anew.
  if (State::Call* existing = state_->findCall(key, target)) state_->remove(*existing);
  state_->addTarget(target, paused);
  // A negative or NaN delay fails the comparison and becomes 0.
  state_->calls.push_back({target, key, std::move(callback), delay > 0 ? delay : 0, state_->nextOrder++});
}

void Scheduler::unschedule(const std::string& key, Node* target) {
  if (State::Call* call = state_->findCall(key, target)) state_->remove(*call);
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
  return state_->findCall(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
  if (!target || state_->findUpdater(target)) return;
  state_->addTarget(target, paused);
  state_->updaters.push_back({target, state_->nextOrder++});
}

void Scheduler::unscheduleUpdate(Node* target) {
  if (State::Updater* updater = state_->findUpdater(target)) state_->remove(*updater);
}

void Scheduler::unscheduleAllForTarget(Node* target) {
  State& state = *state_;
  const auto found = state.targets.find(target);
  if (found == state.targets.end()) return;
  // Copied because the record is erased with the last entry; it ends the walk as soon as every
  // entry is found.
  int left = found->second.entries;
  ++state.updating;  // no compaction while walking the lists by index
  if (State::Updater* updater = state.findUpdater(target)) {
    --left;
    state.remove(*updater);
  }
  for (size_t i = 0; i < state.calls.size() && left > 0; ++i) {
    if (state.calls[i].removed || state.calls[i].target != target) continue;
    --left;
    state.remove(state.calls[i]);
  }
  --state.updating;
  state.compactIfSparse();
}

void Scheduler::pauseTarget(Node* target) {
  const auto found = state_->targets.find(target);
  if (found != state_->targets.end()) found->second.paused = true;
}

void Scheduler::resumeTarget(Node* target) {
  const auto found = state_->targets.find(target);
  if (found != state_->targets.end()) found->second.paused = false;
}

void Scheduler::beginFrame() {
  // With the counter at 7, entries 0 to 6 can take part in this frame; a call scheduled from now
  // on gets 7, fails 7 < 7 and waits.
  state_->frameMark = state_->nextOrder;
  state_->frameMarked = true;
  ActionManager::instance().beginFrame();
}

void Scheduler::update(float dt) {
  State& state = *state_;
  if (!state.frameMarked) beginFrame();
  state.frameMarked = false;
  const uint64_t limit = state.frameMark;
  state.elapsed += dt;
  ++state.updating;
  state.runUpdates(dt, limit);
  state.runDueCalls(dt, limit);
  --state.updating;
  if (state.updating == 0) state.compact();
  // Outside the guarded stretch, so what actions unschedule may be compacted at once.
  ActionManager::instance().update(dt);
}

double Scheduler::elapsed() const {
  return state_->elapsed;
}

}  // namespace engine
