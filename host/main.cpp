// The desktop host: parses the command line, opens the window and runs the game in it.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/globals.h"
#include "engine/audio/audio_player.h"
#include "engine/base/clock.h"
#include "engine/base/file_utils.h"
#include "engine/base/random.h"
#include "engine/base/store.h"
#include "engine/director.h"
#include "engine/platform/sdl_audio_backend.h"
#include "engine/platform/window.h"
#include "host/activity_methods.h"
#include "host/game_entry.h"
#include "host/options.h"
#include "host/resources.h"
#include "host/run_loop.h"
#include "host/session.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kStatusBadCommandLine = 2;
constexpr int kStatusNoResources = 2;
constexpr int kStatusNoWindow = 1;
constexpr int kStatusNoAnswers = 2;

// The screens are laid out for windows from 4:3 to 21:9; any other window shows the game at the nearest of
// those, centred, the screen's own background going on blurred and dimmed into the margin (a calm plum
// round a screen without one).
constexpr engine::Presentation kPresentation{
    .minAspect = 4.0f / 3, .maxAspect = 21.0f / 9, .margin = {110, 90, 150}, .marginBackdrop = true};

int refuse(const std::string& error) {
  std::fprintf(stderr, "plumvale: %s\n%s", error.c_str(), host::usage().c_str());
  return kStatusBadCommandLine;
}

std::string executableDir() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

// Answers get standard output to themselves: whatever else writes there (a library's chatter) goes to
// standard error instead. nullptr when there is no standard output to answer on.
std::FILE* takeStandardOutput() {
  const int answers = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (answers < 0) return nullptr;
  std::FILE* stream = fdopen(answers, "w");
  if (!stream) {
    close(answers);
    return nullptr;
  }
  dup2(STDERR_FILENO, STDOUT_FILENO);
  return stream;
}

void setUpServices(const host::Options& options, const std::string& resources) {
  engine::setResourceRoot(resources);
  engine::Store::instance().open(
      options.dataDir.empty() ? host::defaultDataDir([](const char* name) { return std::getenv(name); })
                              : options.dataDir);
  if (options.seed) engine::Random::instance().seed(*options.seed);
  // The shuffles seed from the clock: a seed alone still makes every deal of the run repeat.
  if (options.clock)
    engine::Clock::instance().useVirtual(*options.clock);
  else if (options.seed)
    engine::Clock::instance().useVirtual(static_cast<int64_t>(*options.seed));
}

engine::WindowOptions windowOptions(const host::Options& options, const engine::SurfaceAttributes& surface) {
  engine::WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.contentScale = options.contentScale.value_or(0);
  window.fullscreen = options.fullscreen;
  window.headless = options.headless;
  window.surface = surface;
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  const host::ParseResult parsed = host::parseOptions({argv + 1, argv + argc});
  if (parsed.help) {
    std::fputs(host::usage().c_str(), stdout);
    return 0;
  }
  if (!parsed.error.empty()) return refuse(parsed.error);
  const host::Options& options = parsed.options;
  std::ifstream script;
  if (!options.script.empty()) {
    std::error_code error;
    if (std::filesystem::is_directory(options.script, error))
      return refuse("cannot read the script '" + options.script + "': it is a folder");
    script.open(options.script);
    if (!script) return refuse("cannot read the script '" + options.script + "'");
  }
  const host::ResourceLookup resources = host::findResources(options.resources, executableDir());
  if (!resources.error.empty()) {
    std::fprintf(stderr, "plumvale: %s\n", resources.error.c_str());
    return kStatusNoResources;
  }
  std::FILE* answers = options.automated() ? takeStandardOutput() : nullptr;
  if (options.automated() && !answers) {
    std::fprintf(stderr, "plumvale: standard output is closed: the commands' answers have nowhere to go\n");
    return kStatusNoAnswers;
  }
  // A file-size limit makes a write past it fail, as a full disk does, instead of ending the game: the
  // store's flush and a shot then say so and the old files stay.
  std::signal(SIGXFSZ, SIG_IGN);

  setUpServices(options, resources.folder);
  host::GameEntry entry = host::makeGameEntry();
  const std::unique_ptr<engine::Window> window = engine::Window::open(windowOptions(options, entry.surface));
  if (!window) return kStatusNoWindow;
  engine::Director& director = engine::Director::instance();
  director.setView(window.get());
  director.setPresentation(kPresentation);
  director.setApplication(entry.application.get());
  // Sound goes to the sound card (the dummy driver when headless); the player still logs every call.
  engine::AudioPlayer::instance().setBackend(engine::makeSdlAudioBackend());

  host::Session session(*window);
  host::installActivityMethods(entry.hostClassPath, [&session] { session.requestExit(); });
  entry.application->applicationDidFinishLaunching();
  // After the launch, which reads the stored settings: the command line has the last word for this run.
  if (options.leftHanded) leftHanded = true;
  if (options.writeFromMemory) writeFromMemory = true;
  if (options.automated())
    host::runCommands(session, *window, options.control ? std::cin : script, answers);
  else
    host::runWindow(session, *window, options.fast);

  director.reset();
  director.setApplication(nullptr);
  director.setView(nullptr);
  // The mixer must close before the window takes SDL down with it.
  engine::AudioPlayer::instance().setBackend(nullptr);
#if defined(__SANITIZE_ADDRESS__)
  // Leaks are looked for while the window still stands: closing it unloads the GL driver, and what the
  // driver kept for the process would then pass for leaks that no suppression can name.
  __lsan_do_leak_check();
#endif
  return 0;
}
