// The hook through which the game shows its globals to the automation protocol's `state` command.
//
// Header-only, so that the game registers its provider without linking the host:
//   host::setStateProvider([] { return R"({"whichGame":1})"; });
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace host {

// Returns the game's globals as one JSON object.
using StateProvider = std::function<std::string()>;

inline StateProvider& stateProvider() {
  static StateProvider provider;
  return provider;
}

inline void setStateProvider(StateProvider provider) {
  stateProvider() = std::move(provider);
}

// The JSON object for `state`: {} until the game has set a provider.
inline std::string currentState() {
  return stateProvider() ? stateProvider()() : "{}";
}

}  // namespace host
