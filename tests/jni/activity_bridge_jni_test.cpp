// The JNI host backend against a real Java VM: lookups, arguments, results, missing methods, texts.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/platform/activity_bridge.h"
#include "engine/platform/activity_bridge_jni.h"

namespace {

// Calls static methods of a Java test class through the activity bridge and reads back what
// arrived on the Java side. A single VM is started on first use and shared, while each case gets
// its own bridge and backend. SetUp drains what earlier cases left in the host, the event log and
// the warnings before it starts capturing output. TearDown then searches that output, so a JNI
// misuse fails the case that caused it.
constexpr const char* kHost = "org/plumvale/test/TestHost";

// One VM for the whole binary; -Xcheck:jni makes the VM report any misuse (a call with an exception
// pending, leaked local references) on standard output, which the tests capture.
JavaVM* javaVm() {
  // A static local runs its initialiser once, which matters because a process cannot simply start
  // a second VM. A failed start is kept as null and makes SetUp stop.
  static JavaVM* vm = []() -> JavaVM* {
    std::string classPath = std::string("-Djava.class.path=") + PLUMVALE_JAVA_CLASSES;
    // JavaVMOption takes a plain char pointer, hence the casts. The class path string must live
    // until JNI_CreateJavaVM has returned.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr}};
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    // Must equal the number of entries in options, or the VM skips one or reads past the array.
    arguments.nOptions = 2;
    arguments.options = options;
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;
    return created;
  }();
  return vm;
}

class JniActivityBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(javaVm(), nullptr);
    bridge_.setBackend(std::make_unique<engine::JniActivityBackend>(javaVm()));
    // The host's record lives in the shared VM and so outlasts a case. This call comes before the
    // event log is cleared, so it is not counted there.
    call("takeCalls", "()Ljava/lang/String;");
    engine::EventLog::instance().clear();
    engine::takeWarnings();
    ::testing::internal::CaptureStdout();
  }

  void TearDown() override {
    const std::string vmOutput = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(vmOutput.find("WARNING"), std::string::npos) << vmOutput;
  }

  // The argument is handed over even when the signature takes none; the signature decides whether
  // it is used.
  std::string call(const std::string& name, const std::string& signature, const std::string& argument = {}) {
    return bridge_.call({kHost, name, signature}, argument);
  }

  std::string takeCalls() { return call("takeCalls", "()Ljava/lang/String;"); }

  engine::ActivityBridge bridge_;
};

TEST_F(JniActivityBridgeTest, CallsReachTheHostWithTheirArguments) {
  call("exitGame", "()V");
  call("unzipResources", "(Ljava/lang/String;)V", "/sdcard/a.zip");
  // The test host writes a text as the hex code points of its characters: 2f 73 64 is the start of
  // /sdcard.
  EXPECT_EQ(takeCalls(), "exitGame;unzipResources(2f 73 64 63 61 72 64 2f 61 2e 7a 69 70);");
  EXPECT_EQ(call("echo", "(Ljava/lang/String;)Ljava/lang/String;", "plum"), "plum");
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(JniActivityBridgeTest, TextsOutsideAsciiCrossBothWays) {
  // Holds characters of two, three and four UTF-8 bytes. The last is a surrogate pair in a Java
  // string, and JNI's modified UTF-8 encodes it differently from standard UTF-8, so a plain byte
  // copy would not do.
  const std::string text = "caf\xC3\xA9 \xE5\xAD\x97 \xF0\x9F\x98\x80";  // café 字 😀
  call("unzipResources", "(Ljava/lang/String;)V", text);
  EXPECT_EQ(takeCalls(), "unzipResources(63 61 66 e9 20 5b57 20 1f600);");
  EXPECT_EQ(call("getCashPath", "()Ljava/lang/String;"), "/data/cach\xC3\xA9/\xE5\xAD\x97/\xF0\x9F\x98\x80");
  EXPECT_EQ(call("echo", "(Ljava/lang/String;)Ljava/lang/String;", text), text);
}

TEST_F(JniActivityBridgeTest, MissingClassesAndMethodsAreSilent) {
  struct Case {
    const char* classPath;
    const char* name;
    const char* signature;
  };
  constexpr Case kCases[] = {
      {"org/plumvale/test/NoSuchHost", "exitGame", "()V"},
      {kHost, "ShareAppLinkAndroidJNI", "()V"},
      {kHost, "getImageString", "()Ljava/lang/String;"},
      {kHost, "exitGame", "(Ljava/lang/String;)V"},  // exists, but with another signature
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.classPath) + "." + c.name + c.signature);
    EXPECT_EQ(bridge_.call({c.classPath, c.name, c.signature}, "x"), "");
  }
  EXPECT_EQ(call("nothing", "()Ljava/lang/String;"), "");
  EXPECT_TRUE(engine::takeWarnings().empty());
  // The bridge still works: no Java exception was left pending.
  call("exitGame", "()V");
  EXPECT_EQ(takeCalls(), "exitGame;");
  // Four calls from the table, then nothing, exitGame and takeCalls make seven: calls that find no
  // method are logged too.
  EXPECT_EQ(engine::EventLog::instance().peek().size(), 7u);
}

TEST_F(JniActivityBridgeTest, AThrowingHostMethodWarnsAndLeavesTheBridgeWorking) {
  call("fail", "()V");
  EXPECT_EQ(engine::takeWarnings(), std::vector<std::string>{"host method 'fail' threw an exception"});
  // With an exception still pending, most JNI functions may not be called, so a working call shows
  // that it was cleared.
  call("exitGame", "()V");
  EXPECT_EQ(takeCalls(), "exitGame;");
}

TEST_F(JniActivityBridgeTest, ManyCallsReleaseTheirLocalReferences) {
  // A leak would pass the VM's local reference capacity and make -Xcheck:jni warn.
  for (int i = 0; i < 2000; ++i) call("echo", "(Ljava/lang/String;)Ljava/lang/String;", "x");
  // Shows that results still arrive after the loop; the leak itself would be caught by TearDown.
  EXPECT_EQ(call("echo", "(Ljava/lang/String;)Ljava/lang/String;", "last"), "last");
}

}  // namespace
