// The hook through which the app shows its state to the host's automation (the `state` command).
//
// The app registers a provider once; the host asks for the current state whenever it is queried.
//   engine::setStateProvider([] { return R"({"whichGame":1})"; });
//   std::string state = engine::currentState();
#pragma once

#include <functional>
#include <string>

namespace engine {

// Returns the app's state as one JSON object.
using StateProvider = std::function<std::string()>;

void setStateProvider(StateProvider provider);

// The JSON object of the provider: {} until the app has set one.
std::string currentState();

}  // namespace engine
