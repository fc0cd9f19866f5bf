// A fixture for the shell's screens: a fresh store, the globals at their start values, links that launch
// nothing, and helpers to find sprites, tap them and read what was heard, opened and called.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/event_log.h"
#include "engine/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "tests/support/gl_context.h"

namespace shell_test {

class ShellTest : public engine::test::DirectorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the scene as the first one and lets one frame pass.
  static void start(engine::Scene* scene);
  // The running scene's screen layer.
  static engine::Node* screen();
  template <class Screen>
  static Screen* screenAs() {
    return dynamic_cast<Screen*>(screen());
  }

  // The first sprite made from `file` in the subtree, depth first; nullptr when there is none.
  static engine::Sprite* find(const engine::Node* root, const std::string& file);
  // Every sprite in the subtree, depth first.
  static std::vector<engine::Sprite*> sprites(const engine::Node* root);
  // The node's centre as a window point (origin top-left).
  static engine::Vec2 centreInView(const engine::Node& node);
  // A touch down and up at the node's centre, one frame each.
  static void tap(const engine::Node& node);
  static void tapAt(engine::Vec2 viewPoint);
  static void pressBack();

  // The events since the last look, as short lines: "sound btn_click.mp3", "music bgm.mp3 loop",
  // "music-volume 0.2", "url https://...", "host exitGame", "scene MainScreen", "store-set key=1".
  static std::vector<std::string> events();
  // Only those lines that start with `type` and a blank.
  static std::vector<std::string> events(const std::string& type);
  // The class of the scene a fade is heading to, or of the running scene when none is under way.
  static std::string nextScreen();

  std::string storeFolder_;
};

}  // namespace shell_test
