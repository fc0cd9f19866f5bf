// Warnings on standard error, in the event log, and remembered for tests.
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

#include "engine/base/event_log.h"

namespace engine {
namespace {

std::vector<std::string>& pendingWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

}  // namespace

void warn(const std::string& message) {
  std::fprintf(stderr, "plumvale: warning: %s\n", message.c_str());
  EventLog::instance().record("warning", {{"text", message}});
  pendingWarnings().push_back(message);
}

std::vector<std::string> takeWarnings() {
  return std::exchange(pendingWarnings(), {});
}

}  // namespace engine
