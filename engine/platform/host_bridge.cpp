// The host bridge, its signature shapes and the desktop registry.
#include "engine/platform/host_bridge.h"

#include <array>
#include <utility>

#include "engine/base/event_log.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// Routes a call on a host method to the current backend, after its signature has been matched
// against a fixed table of shapes. The shape decides whether the argument is passed on and whether
// the result is handed back. Until another backend is set, an empty handler registry answers.
struct KnownSignature {
  std::string_view signature;
  HostShape shape;
};

constexpr std::array<KnownSignature, 4> kSignatures = {{
    {"()V", {false, false}},
    {"()Ljava/lang/String;", {false, true}},
    {"(Ljava/lang/String;)V", {true, false}},
    {"(Ljava/lang/String;)Ljava/lang/String;", {true, true}},
}};

}  // namespace

std::optional<HostShape> hostShape(std::string_view signature) {
  for (const auto& known : kSignatures)
    if (known.signature == signature) return known.shape;
  // The comparison is exact, so a signature with other parameter or return types ends up here.
  return std::nullopt;
}

void HostMethodRegistry::add(HostMethod method, Handler handler) {
  // Adding the same class path, name and signature again replaces the earlier handler.
  handlers_[std::move(method)] = std::move(handler);
}

std::string HostMethodRegistry::call(const HostMethod& method, const std::string& argument) {
  auto found = handlers_.find(method);
  // An empty std::function would throw when called, so it is treated like a missing method.
  return found == handlers_.end() || !found->second ? std::string() : found->second(argument);
}

HostBridge& HostBridge::instance() {
  static HostBridge bridge;
  return bridge;
}

HostBridge::HostBridge() : backend_(std::make_unique<HostMethodRegistry>()) {}

void HostBridge::setBackend(std::unique_ptr<HostBackend> backend) {
  // backend_ is never left null, which call() and backend() rely on; passing null brings back an
  // empty registry.
  backend_ = backend ? std::move(backend) : std::make_unique<HostMethodRegistry>();
}

std::string HostBridge::call(const HostMethod& method, const std::string& argument) {
  // Recorded before the signature is checked, so refused calls show up in the log too.
  EventLog::instance().record("host", {{"method", method.name}});
  const auto shape = hostShape(method.signature);
  if (!shape) {
    warn("host method '" + method.name + "' has an unsupported signature '" + method.signature + "'");
    return {};
  }
  std::string result = backend_->call(method, shape->takesText ? argument : std::string());
  // A handler may return text even for a void signature; it is dropped here.
  return shape->returnsText ? result : std::string();
}

}  // namespace engine
