// The activity bridge, its signature shapes and the desktop registry.
#include "engine/platform/activity_bridge.h"

#include <array>
#include <utility>

#include "engine/base/event_log.h"
#include "engine/base/log.h"

namespace engine {

namespace {

struct KnownSignature {
  std::string_view signature;
  MethodShape shape;
};

// Each shape reads {takesText, returnsText}, so "(Ljava/lang/String;)V" gives {true, false}.
// Signatures are compared whole, so "(I)V" matches no row.
constexpr std::array<KnownSignature, 4> kSignatures = {{
    {"()V", {false, false}},
    {"()Ljava/lang/String;", {false, true}},
    {"(Ljava/lang/String;)V", {true, false}},
    {"(Ljava/lang/String;)Ljava/lang/String;", {true, true}},
}};

}  // namespace

std::optional<MethodShape> methodShape(std::string_view signature) {
  for (const auto& known : kSignatures)
    if (known.signature == signature) return known.shape;
  return std::nullopt;
}

void ActivityMethodRegistry::add(ActivityMethod method, Handler handler) {
  // Adding a method with the same class path, name and signature again replaces its earlier
  // handler.
  handlers_[std::move(method)] = std::move(handler);
}

std::string ActivityMethodRegistry::call(const ActivityMethod& method, const std::string& argument) {
  auto found = handlers_.find(method);
  // An empty std::function would throw when called, so a null handler counts as a missing method.
  return found == handlers_.end() || !found->second ? std::string() : found->second(argument);
}

ActivityBridge& ActivityBridge::instance() {
  static ActivityBridge bridge;
  return bridge;
}

ActivityBridge::ActivityBridge() : backend_(std::make_unique<ActivityMethodRegistry>()) {}

void ActivityBridge::setBackend(std::unique_ptr<ActivityBackend> backend) {
  // Null installs a fresh empty registry, which keeps backend_ dereferenceable in call() and
  // backend(). The old backend is destroyed here, so references taken from backend() dangle.
  backend_ = backend ? std::move(backend) : std::make_unique<ActivityMethodRegistry>();
}

std::string ActivityBridge::call(const ActivityMethod& method, const std::string& argument) {
  // Recorded before the signature check, so rejected calls reach the event log too.
  EventLog::instance().record("host", {{"method", method.name}});
  const auto shape = methodShape(method.signature);
  if (!shape) {
    warn("host method '" + method.name + "' has an unsupported signature '" + method.signature + "'");
    return {};
  }
  std::string result = backend_->call(method, shape->takesText ? argument : std::string());
  // Text that a handler returns for a "V" signature is dropped here, whatever the backend.
  return shape->returnsText ? result : std::string();
}

}  // namespace engine
