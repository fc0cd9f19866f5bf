// Action and scheduler costs: a frame of many running actions, and cleaning up a tree that runs them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action/actions.h"
#include "engine/action/scheduler.h"
#include "engine/scene/node.h"

namespace {

// Every node pulses for ever and waits for a one-shot call, like the buttons and tiles of a busy screen.
engine::Node* busyTree(int nodes) {
  engine::Node* root = engine::Node::create();
  root->onEnter();
  for (int i = 0; i < nodes; ++i) {
    engine::Node* node = engine::Node::create();
    root->addChild(node);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.25f, 1.1f), engine::ScaleTo::create(0.25f, 1.0f)})));
    node->scheduleOnce([](float) {}, 1000.0f, "later");
  }
  return root;
}

// One scheduler update (calls, then actions) with `range` running pulses.
void BM_FrameOfRunningActions(benchmark::State& state) {
  const engine::RefPtr<engine::Node> root = busyTree(static_cast<int>(state.range(0)));
  for (auto _ : state) engine::Scheduler::instance().update(1.0f / 60);
  root->onExit();
  root->cleanup();
  engine::ReleasePool::instance().drain();
}
BENCHMARK(BM_FrameOfRunningActions)->Arg(100)->Arg(1000);

// Removing a whole busy screen with clean-up, as a scene change does.
void BM_CleanUpBusyTree(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::Node* root = busyTree(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    root->onExit();
    root->cleanup();
    root->removeAllChildren();
    engine::ReleasePool::instance().drain();
  }
}
BENCHMARK(BM_CleanUpBusyTree)->Arg(100)->Arg(1000);

}  // namespace
