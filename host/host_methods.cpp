// The desktop's host methods, registered with the engine's host bridge.
#include "host/host_methods.h"

#include <cstdio>
#include <memory>

#include "engine/base/store.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/host_bridge.h"

namespace host {

// Builds a registry with two methods under the given class path, then gives the registry to the
// host bridge as its backend. The exit callback is moved into its method, so it lives as long as
// the registry does.
void installHostMethods(const std::string& classPath, std::function<void()> requestExit) {
  auto registry = std::make_unique<engine::HostMethodRegistry>();
  registry->add({classPath, "exitGame", "()V"}, [requestExit = std::move(requestExit)](const std::string&) {
    // Flushed first, so the store's flush has run before the exit is requested.
    engine::Store::instance().flush();
    requestExit();
    return std::string();
  });
  registry->add({classPath, "ShareAppLinkAndroidJNI", "()V"}, [](const std::string&) {
    if (engine::setClipboardText(kAppLink))
      std::fprintf(stderr, "plumvale: the app's link is on the clipboard: %s\n", kAppLink);
    return std::string();
  });
  engine::HostBridge::instance().setBackend(std::move(registry));
}

}  // namespace host
