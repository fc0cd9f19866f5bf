// The desktop host's command line: flags, defaults and the faults that end in the usage.
#include <gtest/gtest.h>

#include <map>

#include "host/options.h"

namespace {

using host::Options;
using host::parseOptions;

// Passes argument lists to parseOptions and checks the options, the help flag and the error text
// it returns in one result. An empty error marks a usable command line, so cases that go on to
// read many options assert that first. Faulty command lines sit in a table and are matched by a
// part of their message. The data directory rule is tested through a lookup function passed in, so
// the real environment plays no part.
TEST(HostOptions, NoArgumentsGiveAResizableWindowOfDefaultSize) {
  const auto result = parseOptions({});
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.width, 1024);
  EXPECT_EQ(result.options.height, 768);
  EXPECT_FALSE(result.options.headless);
  EXPECT_FALSE(result.options.fullscreen);
  EXPECT_FALSE(result.options.fast);
  EXPECT_FALSE(result.options.automated());
  EXPECT_FALSE(result.options.contentScale);
  EXPECT_FALSE(result.options.seed);
  EXPECT_FALSE(result.options.clock);
}

TEST(HostOptions, EveryFlagSetsItsOption) {
  // Values are accepted both as the next argument and after an equals sign. The clock value needs
  // 64 bits: it is far above the 32-bit range but below 9223372036854775807.
  const auto result =
      parseOptions({"--headless", "--size", "800x600", "--content-scale=2", "--fullscreen", "--resources",
                    "/r", "--data-dir=/d", "--seed", "42", "--clock", "6000000000000000000", "--fast"});
  ASSERT_EQ(result.error, "");
  const Options& o = result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.contentScale, 2.0f);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.resources, "/r");
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.clock, 6000000000000000000);
  EXPECT_TRUE(o.fast);
}

TEST(HostOptions, AutomationImpliesFast) {
  // The --fast flag is not passed here, so a true value can come only from the automation flag.
  const auto control = parseOptions({"--control"});
  EXPECT_TRUE(control.options.control);
  EXPECT_TRUE(control.options.fast);
  const auto script = parseOptions({"--script", "run.txt"});
  EXPECT_EQ(script.options.script, "run.txt");
  EXPECT_TRUE(script.options.fast);
  EXPECT_TRUE(script.options.automated());
}

TEST(HostOptions, HelpIsNoError) {
  // Help wins even though an unknown option follows it, so the user gets the usage and not a
  // complaint.
  const auto result = parseOptions({"--headless", "--help", "--bogus"});
  EXPECT_TRUE(result.help);
  EXPECT_EQ(result.error, "");
}

struct BadCommandLine {
  // Must hold at least one argument, because the failure message prints the first one.
  std::vector<std::string> arguments;
  const char* errorPart;
};

// Some rows sit right at a limit. 9223372036854775808 is one more than a signed 64-bit number
// holds, but 9223372036854775807 is refused as well, so the clock's upper bound lies below the
// type's own. Size and scale can each be valid and still fail together: 16384 points at scale 8
// make 131072 pixels, and 1 point at 0.1 rounds to 0.
const BadCommandLine kBadCommandLines[] = {
    {{"--bogus"}, "unknown option '--bogus'"},
    {{"headless"}, "unknown option 'headless'"},
    {{"--size"}, "--size wants a value"},
    {{"--size", "800"}, "--size wants WIDTHxHEIGHT"},
    {{"--size", "0x600"}, "--size wants"},
    {{"--size", "800x-1"}, "--size wants"},
    {{"--size", "800x600x2"}, "--size wants"},
    {{"--size", "20000x600"}, "--size wants"},
    {{"--content-scale", "0"}, "--content-scale wants"},
    {{"--content-scale", "nan"}, "--content-scale wants"},
    {{"--content-scale", "1.5x"}, "--content-scale wants"},
    {{"--seed", "-1"}, "--seed wants a whole number"},
    {{"--seed", "12ab"}, "--seed wants"},
    {{"--clock", "9223372036854775808"}, "--clock wants"},
    {{"--clock", "9223372036854775807"}, "--clock wants a whole number from 0 to"},
    {{"--seed", "18446744073709551615"}, "--seed wants a whole number from 0 to"},
    {{"--content-scale", "0.0005"}, "--content-scale wants a number from 0.1 to 8"},
    {{"--content-scale", "1e-45"}, "--content-scale wants"},
    {{"--size", "16384x16384", "--content-scale", "8"}, "the window would be 131072x131072 pixels"},
    {{"--size", "8193x600"}, "the window would be 8193x600 pixels"},
    {{"--size", "1x1", "--content-scale", "0.1"}, "the window would be 0x0 pixels"},
    {{"--clock", "-5"}, "--clock wants"},
    {{"--data-dir="}, "--data-dir wants a path"},
    {{"--headless=yes"}, "--headless takes no value"},
    {{"--control", "--script", "x"}, "cannot be used together"},
};

TEST(HostOptions, BadFlagsAndValuesAreNamed) {
  for (const auto& bad : kBadCommandLines) {
    const auto result = parseOptions(bad.arguments);
    EXPECT_NE(result.error.find(bad.errorPart), std::string::npos)
        << bad.arguments[0] << ": got '" << result.error << "'";
    // The loop runs this for each row, so a message that gains a line break fails here.
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << "the error is one line";
  }
}

TEST(HostOptions, UsageNamesEveryFlag) {
  const std::string text = host::usage();
  // Two of these flags, --left-handed and --write-from-memory, are checked nowhere else in these
  // cases.
  for (const char* flag :
       {"--headless", "--size", "--content-scale", "--fullscreen", "--resources", "--data-dir", "--fast",
        "--seed", "--clock", "--control", "--script", "--left-handed", "--write-from-memory"})
    EXPECT_NE(text.find(flag), std::string::npos) << flag;
}

TEST(HostOptions, DataDirFollowsTheBaseDirectoryRules) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* expected;
  };
  // XDG_DATA_HOME counts only when it is an absolute path; empty or relative values fall through
  // to HOME. With neither variable the result is a relative directory.
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/kid"}}, "/x/data/plumvale"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/plumvale"},
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/plumvale"},
      {{{"HOME", "/home/kid"}}, "/home/kid/.local/share/plumvale"},
      {{}, "plumvale"},
  };
  for (const auto& c : cases) {
    // Behaves like getenv: null for a missing name, which differs from a variable set to empty
    // text. The returned pointer stays valid because the map in the case outlives the call.
    const auto lookup = [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(host::defaultDataDir(lookup), c.expected);
  }
}

}  // namespace
