// Opening links: only web addresses are handed on, every request is an event, tests never open a browser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/platform/link.h"

namespace {

// These tests drive the LinkOpener singleton with addresses and compare what reaches the launcher
// with the event log and the warnings. The opener, the log and the warnings are shared by the
// whole process, so each test starts with both records emptied. It ends with the system launcher
// back in place, because a test's own launcher may refer to its local variables.
class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EventLog::instance().clear();
    engine::takeWarnings();
  }
  void TearDown() override { engine::LinkOpener::instance().useSystemLauncher(); }
};

TEST_F(LinkTest, OnlyHttpAndHttpsAddressesAreLaunched) {
  struct Case {
    const char* address;
    bool launched;
  };
  constexpr Case kCases[] = {
      {"https://play.example.org/store/apps/details?id=org.plumvale", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/About", true},
      {"https://", false},
      {"ftp://example.org/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--option", false},
  };
  std::vector<std::string> launched;
  // Returning true stands for a successful launch, so open() returning false for a case can only
  // come from a refusal.
  engine::LinkOpener::instance().setLauncher([&](const std::string& address) {
    launched.push_back(address);
    return true;
  });
  std::vector<std::string> expectedLaunches;
  size_t refusals = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(engine::LinkOpener::instance().open(c.address), c.launched);
    if (c.launched) expectedLaunches.push_back(c.address);
    // Adds one for each refused case: 3 of the 12 are launched, so 9 warnings are expected.
    refusals += !c.launched;
  }
  EXPECT_EQ(launched, expectedLaunches);
  EXPECT_EQ(engine::takeWarnings().size(), refusals);

  // Every address is logged, refused or not; the refusals' warnings come in between.
  std::vector<engine::Event> urls;
  for (engine::Event& event : engine::EventLog::instance().take())
    if (event.type == "url") urls.push_back(std::move(event));
  // An assertion, because the loop below indexes kCases by the number of events.
  ASSERT_EQ(urls.size(), std::size(kCases));
  for (size_t i = 0; i < urls.size(); ++i)
    EXPECT_EQ(std::get<std::string>(*urls[i].find("address")), kCases[i].address);
}

TEST_F(LinkTest, AWarningShowsARefusedAddressOnOneLine) {
  engine::LinkOpener::instance().open("mailto:a@b\nwarning: forged");
  EXPECT_EQ(engine::takeWarnings(),
            std::vector<std::string>{
                "not opening \"mailto:a@b\\nwarning: forged\": only http and https links are opened"});
}

TEST_F(LinkTest, HeadlessRunsLaunchNothing) {
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  // Copied before the loop, since setenv may invalidate the text getenv pointed to.
  const std::string previousDriver = previous ? previous : "";
  for (const char* driver : {"offscreen", "dummy"}) {
    SCOPED_TRACE(driver);
    ::setenv("SDL_VIDEODRIVER", driver, 1);
    // Chosen again after each change of the variable, so no choice made under the earlier driver
    // is tested.
    engine::LinkOpener::instance().useSystemLauncher();
    EXPECT_FALSE(engine::LinkOpener::instance().open("https://example.org"));
    EXPECT_TRUE(engine::takeWarnings().empty());
  }
  engine::LinkOpener::instance().setLauncher(nullptr);
  EXPECT_FALSE(engine::LinkOpener::instance().open("https://example.org"));
  // One event for each of the two drivers and one for the null launcher.
  EXPECT_EQ(engine::EventLog::instance().take().size(), 3u);
  if (previous) {
    ::setenv("SDL_VIDEODRIVER", previousDriver.c_str(), 1);
  } else {
    ::unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
