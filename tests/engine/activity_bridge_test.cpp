// The activity bridge with the desktop registry: arguments, results, missing methods, signatures, events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/platform/activity_bridge.h"

namespace {

// Puts a bridge in front of a registry of three handlers and checks what a call gives back and
// what it leaves in the handler log, the warnings and the event log. The fixture builds bridge and
// registry anew for each case, but warnings and events are shared by the whole process, so they
// are emptied before a case starts. A call names class, method and signature: a well-formed one
// without a handler stays silent, an unsupported signature warns.
constexpr const char* kHost = "org/plumvale/Host";

class ActivityBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto registry = std::make_unique<engine::ActivityMethodRegistry>();
    registry->add({kHost, "exitGame", "()V"}, [this](const std::string& argument) {
      calls_.push_back("exitGame(" + argument + ")");
      // The signature returns nothing, so this text must be dropped: the first case expects an
      // empty string from the call.
      return std::string("ignored");
    });
    registry->add({kHost, "unzipResources", "(Ljava/lang/String;)V"}, [this](const std::string& argument) {
      calls_.push_back("unzipResources(" + argument + ")");
      return std::string();
    });
    registry->add({kHost, "getCashPath", "()Ljava/lang/String;"},
                  [](const std::string&) { return std::string("/cache/\xE5\xAD\x97"); });
    bridge_.setBackend(std::move(registry));
    engine::EventLog::instance().clear();
    engine::takeWarnings();
  }

  std::vector<std::string> calls_;
  engine::ActivityBridge bridge_;
};

TEST_F(ActivityBridgeTest, CallsReachTheirHandlersWithTheirArguments) {
  // A signature without a parameter loses its argument on the way, which is why the log shows
  // exitGame() and not exitGame(dropped).
  EXPECT_EQ(bridge_.call({kHost, "exitGame", "()V"}, "dropped"), "");
  EXPECT_EQ(bridge_.call({kHost, "unzipResources", "(Ljava/lang/String;)V"}, "/sdcard/a.zip"), "");
  EXPECT_EQ(bridge_.call({kHost, "getCashPath", "()Ljava/lang/String;"}), "/cache/\xE5\xAD\x97");
  EXPECT_EQ(calls_, (std::vector<std::string>{"exitGame()", "unzipResources(/sdcard/a.zip)"}));
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(ActivityBridgeTest, MissingMethodsAreSilent) {
  // exitGame is registered, yet neither another class nor another signature reaches it: all three
  // fields have to match.
  const engine::ActivityMethod kMissing[] = {
      {"org/plumvale/Other", "exitGame", "()V"},
      {kHost, "ShareAppLinkAndroidJNI", "()V"},
      {kHost, "exitGame", "(Ljava/lang/String;)V"},
      {kHost, "getImageString", "()Ljava/lang/String;"},
  };
  for (const auto& method : kMissing) EXPECT_EQ(bridge_.call(method, "x"), "") << method.name;
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(engine::takeWarnings().empty());
  // A bridge that was given no backend answers the same way.
  engine::ActivityBridge fresh;
  EXPECT_EQ(fresh.call({kHost, "getCashPath", "()Ljava/lang/String;"}), "");
}

TEST_F(ActivityBridgeTest, OnlyTheFourShapesOfSignatureAreCalled) {
  // An int parameter and a missing return type each cost one warning, unlike a method that is
  // merely absent.
  EXPECT_EQ(bridge_.call({kHost, "exitGame", "(I)V"}), "");
  EXPECT_EQ(bridge_.call({kHost, "exitGame", "()"}), "");
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(engine::takeWarnings().size(), 2u);
  EXPECT_TRUE(engine::methodShape("(Ljava/lang/String;)Ljava/lang/String;")->returnsText);
  EXPECT_FALSE(engine::methodShape("()Ljava/lang/Object;"));
}

TEST_F(ActivityBridgeTest, EveryCallIsAnEventWithTheMethodName) {
  bridge_.call({kHost, "exitGame", "()V"});
  // No handler has this name; the call is recorded all the same.
  bridge_.call({kHost, "ShareAppLinkAndroidJNI", "()V"});
  std::vector<std::string> lines;
  for (auto event : engine::EventLog::instance().take()) {
    event.time = 0;  // whatever the director has run; the fields are what matters here
    lines.push_back(engine::EventLog::toJson(event));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{R"({"type":"host","t":0,"method":"exitGame"})",
                                             R"({"type":"host","t":0,"method":"ShareAppLinkAndroidJNI"})"}));
}

}  // namespace
