// The browser host: the page's address gives the options, the browser's frame callback turns the frames,
// and the automation protocol is a function that the page's script calls with one command line.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/base/clock.h"
#include "engine/base/file_utils.h"
#include "engine/base/random.h"
#include "engine/base/small_file.h"
#include "engine/base/store.h"
#include "engine/director.h"
#include "engine/input/touch.h"
#include "engine/platform/browser_storage.h"
#include "engine/platform/link.h"
#include "engine/platform/sdl_audio_backend.h"
#include "engine/platform/window.h"
#include "host/activity_methods.h"
#include "host/answer.h"
#include "host/command.h"
#include "host/game_entry.h"
#include "host/options.h"
#include "host/session.h"
#include "progress/transfer.h"
#include "web/browser_transfer.h"

namespace {

constexpr int kStatusBadAddress = 2;
constexpr int kStatusNoCanvas = 1;

// Where the page puts the file packages and the folder it keeps in IndexedDB (index.html).
constexpr const char* kResourceFolder = "/resources";
constexpr const char* kStoreFolder = "/store";

// As on the desktop: screens are laid out from 4:3 to 21:9; in any other shape the screen's background goes
// on, blurred and dimmed, in the margin (a calm plum round a screen without one).
constexpr engine::Presentation kPresentation{
    .minAspect = 4.0f / 3, .maxAspect = 21.0f / 9, .margin = {110, 90, 150}, .marginBackdrop = true};

constexpr double kMaxFrameSeconds = 0.1;
constexpr double kFastFrameSeconds = 1.0 / 60;

// The page's script learns that the game has ended and how: it shows the farewell screen, and the test
// driver ends with the same status as the desktop program.
// clang-format off
EM_JS(void, tellPageEnded, (int status), {
  if (Module.plumvaleEnded) Module.plumvaleEnded(status);
});

// The frames drawn, and when the first one was in the page's time since navigation: how long a child
// waits for the game, and how fast it then turns.
EM_JS(void, countFrame, (), {
  if (!Module.plumvaleFirstFrame) Module.plumvaleFirstFrame = performance.now();
  Module.plumvaleFrames = (Module.plumvaleFrames || 0) + 1;
});
// clang-format on

// The flags a page cannot honour: its resources are its file packages and its store is the browser's.
constexpr const char* kDesktopOnly[] = {"--resources", "--data-dir", "--script"};

struct Page {
  host::Options options;
  host::GameEntry entry;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<host::Session> session;
  double lastFrame = 0;
  bool ended = false;
};

Page* page = nullptr;

engine::Director& director() {
  return engine::Director::instance();
}

void followLifecycle(const engine::WindowEvents& events) {
  if (events.enteredBackground) director().applicationDidEnterBackground();
  if (events.enteredForeground) director().applicationWillEnterForeground();
}

// Takes the game down as the desktop host does when its loop ends, and hands the page over to its script.
void end() {
  if (page->ended) return;
  page->ended = true;
  emscripten_cancel_main_loop();
  director().reset();
  director().setApplication(nullptr);
  director().setView(nullptr);
  engine::AudioPlayer::instance().setBackend(nullptr);
  page->window.reset();
  tellPageEnded(0);
}

// One frame of the browser's: dt measured and capped, or exactly 1/60 s when fast.
void frame() {
  const engine::WindowEvents events = page->window->pollEvents(director().inputQueue());
  followLifecycle(events);
  const double now = emscripten_get_now() / 1000;
  const double measured = now - page->lastFrame;
  page->lastFrame = now;
  director().drawFrame(page->options.fast ? kFastFrameSeconds : std::min(measured, kMaxFrameSeconds));
  countFrame();
  if (page->session->exitRequested()) end();
}

int refuse(const std::string& error) {
  std::fprintf(stderr, "plumvale: %s\n%s", error.c_str(), host::usage().c_str());
  tellPageEnded(kStatusBadAddress);
  return kStatusBadAddress;
}

engine::WindowOptions windowOptions(const host::Options& options, const engine::SurfaceAttributes& surface) {
  engine::WindowOptions window;
  // The canvas follows the browser's window (its CSS fills it); this size only stands until it does.
  window.width = options.width;
  window.height = options.height;
  window.headless = options.headless;
  window.surface = surface;
  return window;
}

}  // namespace

// The automation protocol: one command line in, its one-line JSON answer out ("" for a blank line, which
// the protocol leaves unanswered). The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* plumvale_command(const char* line) {
  static std::string answer;
  answer.clear();
  if (!page || page->ended) return answer.c_str();
  // Under automation only the commands touch the game: what the canvas itself receives is dropped. Without
  // it the browser's frames read the canvas, and a command only looks on: polling here would eat a click.
  if (page->options.control) {
    engine::InputQueue dropped;
    followLifecycle(page->window->pollEvents(dropped));
  }
  const host::ParsedCommand parsed = host::parseCommand(line);
  if (parsed.command)
    answer = page->session->execute(*parsed.command);
  else if (!parsed.error.empty())
    answer = host::errorAnswer(parsed.error);
  if (page->session->exitRequested()) end();
  return answer.c_str();
}

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const host::ParseResult parsed = host::parseOptions(arguments);
  if (parsed.help) {
    std::fputs(host::usage().c_str(), stdout);
    tellPageEnded(0);
    return 0;
  }
  if (!parsed.error.empty()) return refuse(parsed.error);
  for (const char* flag : kDesktopOnly)
    if (std::find(arguments.begin(), arguments.end(), flag) != arguments.end())
      return refuse(std::string(flag) + " has no meaning in a browser");

  const host::Options& options = parsed.options;
  // The services first, as on the desktop: the game's entry already reads the store.
  engine::setResourceRoot(kResourceFolder);
  engine::Store& store = engine::Store::instance();
  engine::onSmallFilesChanged(engine::saveBrowserStorage);
  store.open(kStoreFolder);
  if (options.seed) engine::Random::instance().seed(*options.seed);
  if (options.clock)
    engine::Clock::instance().useVirtual(*options.clock);
  else if (options.seed)
    engine::Clock::instance().useVirtual(static_cast<int64_t>(*options.seed));
  page = new Page{options, host::makeGameEntry(), nullptr, nullptr};
  // A page has no files to name: an export is a download, an import an upload.
  progress::setTransfer(web::makeBrowserTransfer());

  page->window = engine::Window::open(windowOptions(page->options, page->entry.surface));
  if (!page->window) {
    tellPageEnded(kStatusNoCanvas);
    return kStatusNoCanvas;
  }
  director().setView(page->window.get());
  director().setPresentation(kPresentation);
  director().setApplication(page->entry.application.get());
  engine::AudioPlayer::instance().setBackend(engine::makeSdlAudioBackend());
  // A headless browser has no one to show a tab to, and its tests must reach no address outside.
  if (options.headless) engine::LinkOpener::instance().setLauncher(nullptr);
  page->session = std::make_unique<host::Session>(*page->window);
  host::installActivityMethods(page->entry.hostClassPath, [] { page->session->requestExit(); });
  page->entry.application->applicationDidFinishLaunching();

  // Under automation the commands turn the frames; otherwise the browser calls for one before each paint
  // (its vsync), or as soon as it can when fast, and main returns to it while the game lives on.
  page->lastFrame = emscripten_get_now() / 1000;
  if (!options.control) {
    emscripten_set_main_loop(frame, 0, false);
    if (options.fast) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  }
  return 0;
}
