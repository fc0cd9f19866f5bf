// Opening web links through SDL, or in a new tab of the browser a page runs in.
#include "engine/platform/link.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/base/event_log.h"
#include "engine/base/log.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 2> kSchemes = {"http://", "https://"};

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

#if defined(__EMSCRIPTEN__)
// A tab of its own, which gets no handle on the game's page and is not told its address. With "noopener"
// the browser returns no window, so whether a blocker stopped it cannot be known.
// clang-format off
EM_JS(void, openInNewTab, (const char* address), {
  window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});
// clang-format on

bool launchInNewTab(const std::string& address) {
  openInNewTab(address.c_str());
  return true;
}
#else
// Video drivers without a user in front of them: a browser there would open on nobody's screen.
constexpr std::array<std::string_view, 2> kHeadlessDrivers = {"offscreen", "dummy"};

bool headless() {
  // Reads the environment variable and not SDL's active driver, so a driver chosen in another way
  // is not noticed.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver &&
         std::find(kHeadlessDrivers.begin(), kHeadlessDrivers.end(), driver) != kHeadlessDrivers.end();
}

bool launchWithSdl(const std::string& address) {
  if (headless()) return false;
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  warn("cannot open the link '" + address + "': " + SDL_GetError());
  return false;
}
#endif

}  // namespace

LinkOpener& LinkOpener::instance() {
  static LinkOpener opener;
  return opener;
}

LinkOpener::LinkOpener() {
  useSystemLauncher();
}

void LinkOpener::useSystemLauncher() {
#if defined(__EMSCRIPTEN__)
  launcher_ = launchInNewTab;
#else
  launcher_ = launchWithSdl;
#endif
}

bool LinkOpener::isWebAddress(const std::string& address) {
  const auto scheme = std::find_if(kSchemes.begin(), kSchemes.end(),
                                   [&](std::string_view s) { return startsWithIgnoringCase(address, s); });
  if (scheme == kSchemes.end() || address.size() == scheme->size()) return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Refuses the space, the control characters below it and DEL. Bytes from 0x80 up pass, so
    // UTF-8 text in an address is let through.
    return byte <= 0x20 || byte == 0x7F;
  });
}

bool LinkOpener::open(const std::string& address) {
  EventLog::instance().record("url", {{"address", address}});
  if (!isWebAddress(address)) {
    // Quoted as a JSON string, so that a control character in the address cannot forge a line of the log.
    const std::string quoted =
        nlohmann::json(address).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The replace handler matters: by default dump throws on invalid UTF-8, and the address may
    // hold any bytes.
    warn("not opening " + quoted + ": only http and https links are opened");
    return false;
  }
  // Calling an empty std::function would throw, so it is tested first.
  return launcher_ && launcher_(address);
}

}  // namespace engine
