// The shell screens' fixture.
#include "tests/game/support/shell_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/globals.h"
#include "engine/audio/audio_player.h"
#include "engine/base/store.h"
#include "engine/platform/activity_bridge.h"
#include "engine/platform/link.h"
#include "progress/family.h"
#include "progress/progress.h"

namespace shell_test {

namespace {

// Tries the alternatives of the variant one by one; std::get at the end throws if the value is
// none of the four types. The %g form keeps numbers short: 0.2 gives "0.2" and 1.0 gives "1",
// where std::to_string would give "0.200000".
std::string valueText(const engine::EventValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  char figure[32];
  std::snprintf(figure, sizeof figure, "%g", std::get<double>(value));
  return figure;
}

// Builds the text the tests compare with. A "music" event with a file field bgm.mp3 and loop true
// becomes "music bgm.mp3 loop"; with loop false the last word is missing.
std::string line(const engine::Event& event) {
  // Both fields must be present in a store-set event, since the results of find are dereferenced
  // unchecked.
  if (event.type == "store-set")
    return event.type + " " + valueText(*event.find("key")) + "=" + valueText(*event.find("value"));
  std::string text = event.type;
  for (const auto& field : event.fields) {
    // Ids stay out of the line, so an expected text need not know them.
    if (field.key == "id") continue;
    if (field.key == "loop")
      text += std::get<bool>(field.value) ? " loop" : "";
    else
      text += " " + valueText(field.value);
  }
  return text;
}

// A sprite is added before its own descendants, and the root itself is never added.
void collect(const engine::Node* node, std::vector<engine::Sprite*>& found) {
  for (engine::Node* child : node->children()) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) found.push_back(sprite);
    collect(child, found);
  }
}

}  // namespace

// The singletons outlive a single test, so each one used here is put back to a known state. The
// event log is cleared last, which keeps whatever the steps before it logged out of the first
// events() call.
void ShellTest::SetUp() {
  DirectorTest::SetUp();
  // The process id in the name keeps test programs running side by side out of each other's store.
  storeFolder_ =
      (std::filesystem::path(::testing::TempDir()) / ("plumvale_shell_" + std::to_string(::getpid())))
          .string();
  // Removed before the store is opened, so that files left by an earlier run with the same process
  // id are not read.
  std::filesystem::remove_all(storeFolder_);
  engine::Store::instance().open(storeFolder_);
  resetGlobals();
  progress::Family::instance().reset();
  progress::chooseChild(0);
  engine::AudioPlayer::instance().setMusicVolume(1);
  engine::AudioPlayer::instance().setEffectsVolume(1);
  engine::LinkOpener::instance().setLauncher({});
  engine::EventLog::instance().clear();
}

void ShellTest::TearDown() {
  engine::ActivityBridge::instance().setBackend(nullptr);
  engine::LinkOpener::instance().useSystemLauncher();
  DirectorTest::TearDown();
  std::filesystem::remove_all(storeFolder_);
}

void ShellTest::start(engine::Scene* scene) {
  engine::Director::instance().runWithScene(scene);
  runFrames(1);
}

// Takes the scene's first child as its screen; gives nullptr when no scene runs or the scene is
// empty.
engine::Node* ShellTest::screen() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  return scene && !scene->children().empty() ? scene->children().front() : nullptr;
}

engine::Sprite* ShellTest::find(const engine::Node* root, const std::string& file) {
  for (engine::Sprite* sprite : sprites(root))
    if (sprite->textureFile() == file) return sprite;
  return nullptr;
}

std::vector<engine::Sprite*> ShellTest::sprites(const engine::Node* root) {
  std::vector<engine::Sprite*> found;
  collect(root, found);
  return found;
}

// The middle is taken in the node's own coordinates, so the conversion to world space accounts for
// its position, scale and parents. convertToUI then changes to the top-left origin that touches
// use.
engine::Vec2 ShellTest::centreInView(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return engine::Director::instance().convertToUI(
      node.convertToWorldSpace({size.width / 2, size.height / 2}));
}

void ShellTest::tap(const engine::Node& node) {
  tapAt(centreInView(node));
}

// Both touches carry the id 0 and so belong to one finger. The frame between them lets the game
// handle the press before the release arrives.
void ShellTest::tapAt(engine::Vec2 viewPoint) {
  auto& input = engine::Director::instance().inputQueue();
  input.pushTouch(engine::TouchPhase::Began, 0, viewPoint);
  runFrames(1);
  input.pushTouch(engine::TouchPhase::Ended, 0, viewPoint);
  runFrames(1);
}

void ShellTest::pressBack() {
  engine::Director::instance().inputQueue().pushKey(engine::kKeyBack, false);
  runFrames(1);
}

// Taking the events empties the log, so a second call reports only what happened in between.
std::vector<std::string> ShellTest::events() {
  std::vector<std::string> lines;
  for (const auto& event : engine::EventLog::instance().take()) lines.push_back(line(event));
  return lines;
}

// Lines of other types are taken from the log too and are lost to later calls. The blank keeps
// "music" from matching "music-volume 0.2".
std::vector<std::string> ShellTest::events(const std::string& type) {
  std::vector<std::string> lines;
  for (const auto& text : events())
    if (text.starts_with(type + " ")) lines.push_back(text);
  return lines;
}

// The pending scene comes first because the old one is still running during a fade. A scene
// without children is named by its own class.
std::string ShellTest::nextScreen() {
  const auto& director = engine::Director::instance();
  const engine::Scene* scene = director.pendingScene() ? director.pendingScene() : director.runningScene();
  if (!scene) return "";
  return scene->children().empty() ? engine::className(*scene)
                                   : engine::className(*scene->children().front());
}

}  // namespace shell_test
