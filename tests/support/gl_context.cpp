// The shared headless window and the director fixture.
#include "tests/support/gl_context.h"

#include <cstdlib>

#include "engine/base/event_log.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/director.h"

namespace engine::test {

// Opens one headless window on first use and shares it for the rest of the run. Each call then
// brings it to the wanted scale and size and makes it the director's view. The fixture builds on
// that: it prepares the window first, then resets the director, event log and warnings, and
// runFrames steps the director by hand.
Window& ensureGlContext(int width, int height, float contentScale) {
  static std::unique_ptr<Window> window = [] {
    WindowOptions options;
    options.title = "Plumvale tests";
    options.headless = true;
    std::unique_ptr<Window> opened = Window::open(options);
    if (!opened) {
      std::fprintf(stderr, "cannot open the headless GL context\n");
      // The caller gets a reference, so there is no null to return on failure.
      std::abort();
    }
    return opened;
  }();
  const Size points = window->sizeInPoints();
  if (window->contentScaleFactor() != contentScale) window->setContentScale(contentScale);
  if (points.width != static_cast<float>(width) || points.height != static_cast<float>(height))
    window->resize(width, height);
  Director::instance().setView(window.get());
  return *window;
}

void DirectorTest::SetUp() {
#ifdef PLUMVALE_RESOURCES
  setResourceRoot(PLUMVALE_RESOURCES);
#endif
  ensureGlContext();
  Director::instance().reset();
  EventLog::instance().clear();
  takeWarnings();
}

void DirectorTest::TearDown() {
  Director::instance().reset();
}

void DirectorTest::runFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Director::instance().drawFrame(dt);
}

}  // namespace engine::test
