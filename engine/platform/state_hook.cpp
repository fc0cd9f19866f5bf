// The one state provider, set by the app and read by the host.
#include "engine/platform/state_hook.h"

#include <utility>

namespace engine {
namespace {

StateProvider& stateProvider() {
  static StateProvider provider;
  return provider;
}

}  // namespace

void setStateProvider(StateProvider provider) {
  stateProvider() = std::move(provider);
}

std::string currentState() {
  return stateProvider() ? stateProvider()() : "{}";
}

}  // namespace engine
