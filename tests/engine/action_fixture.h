// Frames for the action and scheduler tests: a running node, exact 1/60 s steps, and a probe action.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/scheduler.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 60;

// Each case gets a node that runs (as if on stage) and a frame counter that starts at 0; every frame
// drains the release pool like the director does, so a missing retain shows up at once.
class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = 0;
    node_ = runningNode();
  }
  void TearDown() override {
    for (const RefPtr<Node>& node : nodes_) {
      node->onExit();
      node->cleanup();
    }
    nodes_.clear();
    ReleasePool::instance().drain();
  }

  Node* runningNode() {
    Node* node = Node::create();
    node->onEnter();
    nodes_.emplace_back(node);
    return node;
  }

  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame_;
      Scheduler::instance().update(kFrame);
      ReleasePool::instance().drain();
    }
  }

  // Runs frames until the node has no action left; the frame it happened on, or -1 after `limit` frames.
  int frameWhenIdle(const Node* node, int limit = 2000) {
    while (node->numberOfRunningActions() > 0) {
      if (frame_ >= limit) return -1;
      runFrames(1);
    }
    return frame_;
  }

  static int frame_;
  Node* node_ = nullptr;
  std::vector<RefPtr<Node>> nodes_;
};

inline int ActionTest::frame_ = 0;

// An interval action that only notes when it starts and stops, like a sound played for a duration.
class Probe final : public ActionInterval {
 public:
  using Log = std::vector<std::string>;

  static Probe* create(float duration, const std::string& name, Log* log, const int* frame) {
    return make<Probe>(duration, name, log, frame);
  }
  bool init(float duration, const std::string& name, Log* log, const int* frame) {
    name_ = name;
    log_ = log;
    frame_ = frame;
    return initWithDuration(duration);
  }
  void start(Node* target) override {
    ActionInterval::start(target);
    log_->push_back(name_ + " start " + std::to_string(*frame_));
  }
  void stop() override {
    ActionInterval::stop();
    log_->push_back(name_ + " stop " + std::to_string(*frame_));
  }
  Probe* clone() const override { return create(duration(), name_, log_, frame_); }
  Probe* reverse() const override { return clone(); }

 private:
  std::string name_;
  Log* log_ = nullptr;
  const int* frame_ = nullptr;
};

}  // namespace engine::test
