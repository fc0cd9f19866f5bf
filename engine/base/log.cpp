// Warnings on standard error, remembered for tests.
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::vector<std::string>& pendingWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

}  // namespace

void warn(const std::string& message) {
  std::fprintf(stderr, "plumvale: warning: %s\n", message.c_str());
  pendingWarnings().push_back(message);
}

std::vector<std::string> takeWarnings() {
  return std::exchange(pendingWarnings(), {});
}

}  // namespace engine
