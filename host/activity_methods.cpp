// The desktop's methods of the host activity, registered with the engine's activity bridge.
#include "host/activity_methods.h"

#include <cstdio>
#include <memory>

#include "engine/base/store.h"
#include "engine/platform/activity_bridge.h"
#include "engine/platform/clipboard.h"

namespace host {

// Fills a fresh registry and then moves it into the bridge, so a new method has to be added before
// that last statement.
void installActivityMethods(const std::string& classPath, std::function<void()> requestExit) {
  auto registry = std::make_unique<engine::ActivityMethodRegistry>();
  registry->add({classPath, "exitGame", "()V"}, [requestExit = std::move(requestExit)](const std::string&) {
    // Flushed before the exit request, so the write does not depend on how soon requestExit ends
    // the run.
    engine::Store::instance().flush();
    requestExit();
    return std::string();
  });
  registry->add({classPath, "ShareAppLinkAndroidJNI", "()V"}, [](const std::string&) {
    // The message appears only when the clipboard accepted the text.
    if (engine::setClipboardText(kAppLink))
      std::fprintf(stderr, "plumvale: the app's link is on the clipboard: %s\n", kAppLink);
    return std::string();
  });
  engine::ActivityBridge::instance().setBackend(std::move(registry));
}

}  // namespace host
