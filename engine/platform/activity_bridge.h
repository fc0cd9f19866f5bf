// Calling the host activity's static methods: the few services native code cannot give itself (leaving
// the app, sharing its link).
//
// A host method is named as Java names it: class path, method name and type signature. It takes nothing
// or one text and gives back nothing or a text. Two backends: the desktop host's own registry of
// handlers, and JNI for the phone app (activity_bridge_jni.h, a library of its own). A missing method is
// silent: the call does nothing and a text result is empty. Every call is recorded in the event log
// ("host" with the method's name).
//   auto registry = std::make_unique<engine::ActivityMethodRegistry>();
//   registry->add({"org/plumvale/App", "exitGame", "()V"}, [](const std::string&) { quit(); return ""; });
//   engine::ActivityBridge::instance().setBackend(std::move(registry));
//   engine::ActivityBridge::instance().call({"org/plumvale/App", "exitGame", "()V"});
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

struct ActivityMethod {
  std::string classPath;  // slash-separated: "org/plumvale/App"
  std::string name;
  std::string signature;  // Java type signature: "()V", "(Ljava/lang/String;)V", ...

  // Written out: a defaulted three-way comparison needs one of std::string, which not every library has.
  bool operator==(const ActivityMethod&) const = default;
  bool operator<(const ActivityMethod& other) const {
    return std::tie(classPath, name, signature) < std::tie(other.classPath, other.name, other.signature);
  }
};

// The four shapes a host method can have.
struct MethodShape {
  bool takesText = false;
  bool returnsText = false;
};
// The shape of a signature: "()V", "()Ljava/lang/String;", "(Ljava/lang/String;)V" or
// "(Ljava/lang/String;)Ljava/lang/String;"; nullopt for any other.
std::optional<MethodShape> methodShape(std::string_view signature);

class ActivityBackend {
 public:
  virtual ~ActivityBackend() = default;
  // Calls a method whose signature has a known shape; `argument` is used when it takes a text. Returns the
  // text result, empty when the method gives none or cannot be found.
  virtual std::string call(const ActivityMethod& method, const std::string& argument) = 0;
};

// The desktop host's methods: handlers keyed by class path, name and signature.
class ActivityMethodRegistry final : public ActivityBackend {
 public:
  // Gets the text argument (empty when the method takes none); what it returns is the text result.
  using Handler = std::function<std::string(const std::string& argument)>;

  void add(ActivityMethod method, Handler handler);
  std::string call(const ActivityMethod& method, const std::string& argument) override;

 private:
  std::map<ActivityMethod, Handler> handlers_;
};

class ActivityBridge final {
 public:
  // Starts with an empty registry: every method is missing.
  static ActivityBridge& instance();

  ActivityBridge();

  void setBackend(std::unique_ptr<ActivityBackend> backend);
  ActivityBackend& backend() { return *backend_; }

  // Calls the method with `argument` when it takes a text. Returns its text result; empty when it gives
  // none or is missing. A signature of another shape warns and calls nothing.
  std::string call(const ActivityMethod& method, const std::string& argument = {});

 private:
  std::unique_ptr<ActivityBackend> backend_;
};

}  // namespace engine
