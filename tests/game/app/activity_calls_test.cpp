// BridgeClass: each operation reaches its method of the host activity by name and signature with its
// argument, a host that lacks them stays silent, and the coin and hint counters keep their store keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/activity_calls.h"
#include "app/addresses.h"
#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/platform/activity_bridge.h"
#include "engine/platform/link.h"

namespace {

namespace fs = std::filesystem;

// Every call as "class name signature (argument)"; text methods answer with their own name.
class RecordingHost final : public engine::ActivityBackend {
 public:
  // The list belongs to the test and is held by reference, so the test can still read and clear it
  // after the host has moved into the bridge.
  explicit RecordingHost(std::vector<std::string>& calls) : calls_(calls) {}
  std::string call(const engine::ActivityMethod& method, const std::string& argument) override {
    // With no argument the line ends in an empty pair of brackets: "exitGame ()V ()" holds the
    // signature "()V" and then the empty argument.
    calls_.push_back(method.classPath + " " + method.name + " " + method.signature + " (" + argument + ")");
    return "from " + method.name;
  }

 private:
  std::vector<std::string>& calls_;
};

// One row of the table. The expected call leaves out the class name, which the test puts in front.
struct HostCase {
  const char* operation;
  std::function<std::string()> run;  // the operation's text result, "" for the others
  const char* call;
  const char* result = "";
};

// An operation and its host method may differ in name: ShareAppLink calls ShareAppLinkAndroidJNI,
// openImageJNI calls openImage and getImagePathJNI calls getImageString. Operations without a
// result use the comma operator to return an empty string, so that all rows fit one function type.
// The bytes C3 A4 are one UTF-8 letter and must arrive unchanged.
const std::vector<HostCase> kHostCases = {
    {"exitGame", [] { return BridgeClass::exitGame(), std::string(); }, "exitGame ()V ()"},
    {"ShareAppLink", [] { return BridgeClass::ShareAppLink(), std::string(); },
     "ShareAppLinkAndroidJNI ()V ()"},
    {"ShowLoding", [] { return BridgeClass::ShowLoding(), std::string(); }, "ShowLoding ()V ()"},
    {"HideLoding", [] { return BridgeClass::HideLoding(), std::string(); }, "HideLoding ()V ()"},
    {"getCashPath", [] { return BridgeClass::getCashPath(); }, "getCashPath ()Ljava/lang/String; ()",
     "from getCashPath"},
    {"unzipResources", [] { return BridgeClass::unzipResources("/data/r.zip"), std::string(); },
     "unzipResources (Ljava/lang/String;)V (/data/r.zip)"},
    {"openImageJNI", [] { return BridgeClass::openImageJNI(), std::string(); }, "openImage ()V ()"},
    {"getImagePathJNI", [] { return BridgeClass::getImagePathJNI(); },
     "getImageString ()Ljava/lang/String; ()", "from getImageString"},
    {"SaveImageAndroidJNI", [] { return BridgeClass::SaveImageAndroidJNI("p\xC3\xA4.png"), std::string(); },
     "SaveImageAndroidJNI (Ljava/lang/String;)V (p\xC3\xA4.png)"},
    {"ShareImageAndroidJNI", [] { return BridgeClass::ShareImageAndroidJNI("a.png"), std::string(); },
     "ShareImageAndroidJNI (Ljava/lang/String;)V (a.png)"},
};

class BridgeClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the folder, so it is removed before the store opens.
    folder_ = fs::path(::testing::TempDir()) / ("plumvale_bridge_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    engine::Store::instance().open(folder_.string());
    // The event log and the warnings are shared by the whole process; what earlier code left there
    // would otherwise show up in this test's expectations.
    engine::EventLog::instance().clear();
    engine::takeWarnings();
  }
  void TearDown() override {
    // The backend and the launcher may hold references to locals of the test body, which are gone
    // by now, so neither may stay installed for the next test.
    engine::ActivityBridge::instance().setBackend(nullptr);
    engine::LinkOpener::instance().useSystemLauncher();
    fs::remove_all(folder_);
  }

  // The store events since the last look, as "key=value" and "flush".
  static std::vector<std::string> storeEvents() {
    std::vector<std::string> seen;
    // Taking the events also removes them from the log, so each call reports only what happened
    // after the one before.
    for (const auto& event : engine::EventLog::instance().take()) {
      if (event.type == "store-flush") seen.push_back("flush");
      if (event.type != "store-set") continue;
      const auto* key = event.find("key");
      const auto* value = event.find("value");
      // std::get throws if the value is not an int64_t, so this helper suits only tests that write
      // whole numbers.
      seen.push_back(std::get<std::string>(*key) + "=" + std::to_string(std::get<int64_t>(*value)));
    }
    return seen;
  }

  fs::path folder_;
};

TEST_F(BridgeClassTest, EachOperationCallsItsHostMethodOnTheActivityClass) {
  std::vector<std::string> calls;
  engine::ActivityBridge::instance().setBackend(std::make_unique<RecordingHost>(calls));
  for (const auto& row : kHostCases) {
    // Cleared for each row, so comparing with a list of one also proves that the operation made
    // exactly one call.
    calls.clear();
    EXPECT_EQ(row.run(), row.result) << row.operation;
    EXPECT_EQ(calls, std::vector<std::string>{std::string(AppActivityClassName) + " " + row.call})
        << row.operation;
  }
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(BridgeClassTest, AHostWithoutTheMethodsLeavesEveryOperationSilent) {
  // No backend is installed in this test. Even getCashPath and getImagePathJNI, which return text,
  // must then give an empty string.
  for (const auto& row : kHostCases) EXPECT_EQ(row.run(), "") << row.operation;
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(BridgeClassTest, MoreGamesOpensTheStorePage) {
  std::vector<std::string> opened;
  // Replaces the system launcher, so the address is recorded and no page opens during the test.
  engine::LinkOpener::instance().setLauncher([&](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  BridgeClass::Show_MoreGames();
  EXPECT_EQ(opened, std::vector<std::string>{kStorePageAddress});
}

TEST_F(BridgeClassTest, CoinsAreKeptUnderTotalCoinWithoutAFlush) {
  // A key that was never written reads as 0.
  EXPECT_EQ(BridgeClass::getCoin(), 0);
  BridgeClass::DeductCoin(5);
  EXPECT_EQ(BridgeClass::getCoin(), -5) << "no lower bound";
  BridgeClass::AddCoin(12);
  // -5 + 12 gives 7, and doubling that through the setter gives 14.
  BridgeClass::setCoin(BridgeClass::getCoin() * 2);
  EXPECT_EQ(BridgeClass::getCoin(), 14);
  // Three changes give three writes; the reads between them add no event, and "flush" must not
  // appear.
  EXPECT_EQ(storeEvents(), (std::vector<std::string>{"TotalCoin=-5", "TotalCoin=7", "TotalCoin=14"}));
  EXPECT_FALSE(fs::exists(engine::Store::instance().path()));
}

TEST_F(BridgeClassTest, HintChangesAreFlushedEachUnderItsOwnKey) {
  // Function pointers let the same steps run over both counters, so a method wired to the other
  // counter's key shows up.
  struct HintCounter {
    const char* key;
    int (*get)();
    void (*add)(int);
    void (*deduct)(int);
  };
  const HintCounter counters[] = {
      {"hint1", BridgeClass::getHint1, BridgeClass::addHint1, BridgeClass::deductHint1},
      {"hint2", BridgeClass::getHint2, BridgeClass::addHint2, BridgeClass::deductHint2},
  };
  for (const auto& counter : counters) {
    const std::string key = counter.key;
    // The steps go 0, 2, 4 and then 4 - 7 = -3, each write followed by its own flush.
    counter.add(2);
    counter.add(2);
    EXPECT_EQ(counter.get(), 4) << key;
    counter.deduct(7);
    EXPECT_EQ(counter.get(), -3) << key << ": no lower bound";
    EXPECT_EQ(storeEvents(),
              (std::vector<std::string>{key + "=2", "flush", key + "=4", "flush", key + "=-3", "flush"}));
  }
  // A second store object reads the folder from disk, so the values must have come through the
  // flushes and not from the shared store's memory.
  engine::Store reread;
  reread.open(folder_.string());
  EXPECT_EQ(reread.getInt("hint1"), -3);
  EXPECT_EQ(reread.getInt("hint2"), -3);
  EXPECT_EQ(reread.getInt("TotalCoin"), 0);
}

}  // namespace
