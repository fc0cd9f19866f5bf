// Opening a link in the user's browser: only http and https addresses, every request in the event log.
//
// The default launcher hands the address to SDL_OpenURL, except under the offscreen or dummy video driver
// (headless runs and tests), where nothing is launched; in a browser page, it opens a new tab. A host or
// test can replace the launcher.
//   engine::LinkOpener::instance().open("https://example.org/plumvale");
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class LinkOpener final {
 public:
  // Returns whether the address was launched.
  using Launcher = std::function<bool(const std::string& address)>;

  static LinkOpener& instance();

  // Records the request; launches it when it is an http or https address, else warns.
  // Returns whether it was launched.
  bool open(const std::string& address);

  // An empty launcher launches nothing.
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
  void useSystemLauncher();

  // Whether `address` is one that open() will hand on: http:// or https:// with something after it and
  // no blanks or control characters.
  static bool isWebAddress(const std::string& address);

 private:
  LinkOpener();

  Launcher launcher_;
};

}  // namespace engine
