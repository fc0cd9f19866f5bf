// Carrying out the automation protocol's commands.
#include "host/session.h"

#include <cmath>

#include "engine/base/event_log.h"
#include "engine/director.h"
#include "engine/platform/state_hook.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "host/answer.h"
#include "host/tree_json.h"

namespace host {

namespace {

// Each parsed command is carried out in one call to execute, which picks the answer overload for
// the command's type; that overload acts on the shared director or on the window and returns the
// answer as a string. Touch and Key only push onto the director's input queue, while Step and Tap
// turn frames through runFrames. Quit sets the flag that runFrames tests before each frame.
constexpr double kFrameSeconds = 1.0 / 60;
// The order must stay that of the command's own phase enum, because that enum's value is the index
// used here: a value of 2 queues Ended.
constexpr engine::TouchPhase kPhases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                          engine::TouchPhase::Ended, engine::TouchPhase::Cancelled};

// The named keys are tried first, so they win over engine names; an entry with a null sdlName
// stands for the back key.
engine::KeyCode keyCode(const std::string& name) {
  for (const NamedKey& key : kNamedKeys)
    if (key.name == name) return key.sdlName ? engine::keyCodeFromName(key.sdlName) : engine::kKeyBack;
  return engine::keyCodeFromName(name);
}

engine::Director& director() {
  return engine::Director::instance();
}

// Game time is a sum of frame lengths, a little off whole frames; the answer gives it to the microsecond.
double roundedSeconds(double seconds) {
  // One frame, 0.016666..., becomes 0.016667.
  return std::round(seconds * 1e6) / 1e6;
}

}  // namespace

// The exit flag is tested before each frame, so the frame in which an exit is requested is still
// finished and is the last. Zero or a negative count runs nothing.
void Session::runFrames(int frames) {
  for (int i = 0; i < frames && !exitRequested_; ++i) director().drawFrame(kFrameSeconds);
}

std::string Session::execute(const Command& command) {
  // The overload is chosen at compile time for each kind of command, so a new kind needs its own
  // answer overload.
  return std::visit([this](const auto& c) { return answer(c); }, command);
}

std::string Session::answer(const command::Step& step) {
  runFrames(step.frames);
  // Read after the frames, so it is the time really reached, even when an exit cut the step short.
  return okAnswer("t", jsonNumber(roundedSeconds(director().gameTime())));
}

std::string Session::answer(const command::Touch& touch) {
  director().inputQueue().pushTouch(kPhases[static_cast<int>(touch.phase)], touch.finger, {touch.x, touch.y});
  return okAnswer();
}

std::string Session::answer(const command::Tap& tap) {
  director().inputQueue().pushTouch(engine::TouchPhase::Began, tap.finger, {tap.x, tap.y});
  // A frame between press and release keeps them in separate frames; the whole tap advances the
  // game by two frames, 1/30 s.
  runFrames(1);
  director().inputQueue().pushTouch(engine::TouchPhase::Ended, tap.finger, {tap.x, tap.y});
  runFrames(1);
  return okAnswer();
}

std::string Session::answer(const command::Key& key) {
  const engine::KeyCode code = keyCode(key.name);
  // Press and release are queued together and no frame is run here.
  director().inputQueue().pushKey(code, true);
  director().inputQueue().pushKey(code, false);
  return okAnswer();
}

std::string Session::answer(const command::Tree&) {
  const engine::Scene* scene = director().runningScene();
  if (!scene) return errorAnswer("no scene is running");
  const engine::Size stage = director().winSize();
  const engine::Rect shown = director().presentedRect();
  // The scale comes from the widths alone and boxJson uses it for heights too: a 960-wide stage
  // shown 480 points wide gives 0.5.
  return okAnswer("tree", treeJson(*scene, {shown.origin, shown.size.width / stage.width, stage.height}));
}

std::string Session::answer(const command::State&) {
  // With exceptions off, malformed text yields a discarded value, which is not an object, so the
  // next test covers both cases.
  Json state = Json::parse(engine::currentState(), nullptr, /*allow_exceptions=*/false);
  if (!state.is_object()) return errorAnswer("the game's state is not a JSON object");
  return okAnswer("state", std::move(state));
}

std::string Session::answer(const command::Events&) {
  // The engine gives each event's JSON as text, which keeps the JSON library out of its headers.
  Json events = Json::array();
  for (const engine::Event& event : engine::EventLog::instance().take())
    events.push_back(Json::parse(engine::EventLog::toJson(event)));
  return okAnswer("events", std::move(events));
}

std::string Session::answer(const command::Shot& shot) {
  const engine::RefPtr<engine::Image> image = director().screenshot();
  if (!image) return errorAnswer("cannot write '" + shot.file + "': the window cannot be read");
  std::string fault;
  if (!image->saveToPng(shot.file, &fault)) return errorAnswer("cannot write '" + shot.file + "': " + fault);
  return okAnswer();
}

std::string Session::answer(const command::Resize& resize) {
  if (!window_.resize(resize.width, resize.height))
    return errorAnswer("the window cannot be " + std::to_string(resize.width) + "x" +
                       std::to_string(resize.height) + " points: its pixels would pass " +
                       std::to_string(engine::kMaxWindowPixelSide) +
                       " a side, or its framebuffer cannot be made");
  return okAnswer();
}

std::string Session::answer(const command::Quit&) {
  // This only raises the flag; runCommands still writes the answer below before its loop condition
  // sees it.
  requestExit();
  return okAnswer();
}

}  // namespace host
