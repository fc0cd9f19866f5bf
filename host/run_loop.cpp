// The automation loop and the window's frame loop.
#include "host/run_loop.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/director.h"
#include "engine/input/touch.h"
#include "engine/platform/window.h"
#include "host/answer.h"

namespace host {

namespace {

// A frame longer than this (a debugger stop, a dragged window) counts as this long, so that actions do not
// jump ahead.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kFastFrameSeconds = 1.0 / 60;

engine::Director& director() {
  return engine::Director::instance();
}

// Tells the app when the window is hidden or shown again, as a phone does when the app goes away.
void followLifecycle(const engine::WindowEvents& events) {
  if (events.enteredBackground) director().applicationDidEnterBackground();
  if (events.enteredForeground) director().applicationWillEnterForeground();
}

void writeAnswer(std::FILE* answers, const std::string& answer) {
  std::fputs(answer.c_str(), answers);
  std::fputc('\n', answers);
  std::fflush(answers);
}

}  // namespace

void runCommands(Session& session, engine::Window& window, std::istream& commands, std::FILE* answers) {
  std::string line;
  CommandLines lines(commands);
  for (CommandLines::Read read;
       !session.exitRequested() && (read = lines.next(line)) != CommandLines::Read::End;) {
    // Under automation only the commands touch the game: what the window itself receives is dropped.
    engine::InputQueue dropped;
    const engine::WindowEvents events = window.pollEvents(dropped);
    if (events.quit) break;
    if (read == CommandLines::Read::TooLong) {
      writeAnswer(answers, errorAnswer(tooLongError(line)));
      continue;
    }
    const ParsedCommand parsed = parseCommand(line);
    if (parsed.command)
      writeAnswer(answers, session.execute(*parsed.command));
    else if (!parsed.error.empty())
      writeAnswer(answers, errorAnswer(parsed.error));
  }
}

void runWindow(Session& session, engine::Window& window, bool fast) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!session.exitRequested()) {
    const engine::WindowEvents events = window.pollEvents(director().inputQueue());
    if (events.quit) break;
    followLifecycle(events);
    const auto start = Clock::now();
    const double measured = std::chrono::duration<double>(start - last).count();
    last = start;
    director().drawFrame(fast ? kFastFrameSeconds : std::min(measured, kMaxFrameSeconds));
    // Vsync paces a visible window; this paces a headless one, or a display that ignores vsync.
    if (!fast)
      std::this_thread::sleep_until(start + std::chrono::duration<double>(director().animationInterval()));
  }
}

}  // namespace host
