// The automation protocol's command lines: what each parses to, and which lines are refused.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/answer.h"
#include "host/command.h"

namespace {

using host::parseCommand;
namespace command = host::command;

// Feeds protocol text to the parser, the line reader and the JSON writers, and compares the
// results with literal values. Valid lines go through a shared helper that demands an empty error
// and a command of the asked type; on a mismatch it reports the line and returns a default T, so
// the caller's later checks still run instead of throwing. Refused lines go straight to
// parseCommand, because there the command must be absent and the error text is what counts. The
// line reader keeps its place in the stream, so its results are compared in input order.
template <class T>
T parsedAs(std::string_view line) {
  const auto parsed = parseCommand(line);
  EXPECT_EQ(parsed.error, "") << line;
  EXPECT_TRUE(parsed.command && std::holds_alternative<T>(*parsed.command)) << line;
  return parsed.command && std::holds_alternative<T>(*parsed.command) ? std::get<T>(*parsed.command) : T{};
}

TEST(HostCommand, StepCountsFrames) {
  EXPECT_EQ(parsedAs<command::Step>("step 60").frames, 60);
  // Blanks around the line are dropped, a tab separates words as a space does, and zero frames is
  // a legal count.
  EXPECT_EQ(parsedAs<command::Step>("  step\t0  ").frames, 0);
}

TEST(HostCommand, TouchesCarryPhaseAndWindowPoint) {
  struct Case {
    const char* line;
    command::TouchPhase phase;
  };
  const Case cases[] = {{"down 10 20.5", command::TouchPhase::kDown},
                        {"move 10 20.5", command::TouchPhase::kMove},
                        {"up 10 20.5", command::TouchPhase::kUp},
                        {"cancel 10 20.5", command::TouchPhase::kCancel}};
  for (const auto& c : cases) {
    const auto touch = parsedAs<command::Touch>(c.line);
    EXPECT_EQ(touch.phase, c.phase) << c.line;
    // Comparing floats exactly works here because 10 and 20.5 have exact binary forms.
    EXPECT_EQ(touch.x, 10.0f);
    EXPECT_EQ(touch.y, 20.5f);
    // A line without a third number means finger 0.
    EXPECT_EQ(touch.finger, 0);
  }
  // Coordinates may be negative and may carry an exponent: 1e2 arrives as 100.
  const auto tap = parsedAs<command::Tap>("tap -3 1e2");
  EXPECT_EQ(tap.x, -3.0f);
  EXPECT_EQ(tap.y, 100.0f);
  EXPECT_EQ(tap.finger, 0);
}

TEST(HostCommand, TouchesMayNameTheirFinger) {
  EXPECT_EQ(parsedAs<command::Touch>("down 10 20 1").finger, 1);
  // 9 is the highest finger; the table of malformed lines has 10 refused.
  EXPECT_EQ(parsedAs<command::Touch>("cancel 10 20 9").finger, 9);
  EXPECT_EQ(parsedAs<command::Tap>("tap 1 2 3").finger, 3);
}

TEST(HostCommand, KeysAreNamedCaseBlind) {
  for (const char* name : {"back", "escape", "backspace", "enter", "space", "tab", "a", "z", "0", "9"})
    EXPECT_EQ(parsedAs<command::Key>(std::string("key ") + name).name, name);
  EXPECT_EQ(parsedAs<command::Key>("key BACK").name, "back");
  EXPECT_EQ(parsedAs<command::Key>("key Q").name, "q");
}

TEST(HostCommand, ShotTakesTheRestOfTheLine) {
  // The blank inside the path belongs to it, while the two at the end are cut.
  EXPECT_EQ(parsedAs<command::Shot>("shot /tmp/a b.png  ").file, "/tmp/a b.png");
}

TEST(HostCommand, BareCommandsAndResize) {
  // These commands have no fields to compare, so the checks inside parsedAs are the whole test and
  // its result is dropped.
  parsedAs<command::Tree>("tree");
  parsedAs<command::State>("state");
  parsedAs<command::Events>("events");
  // A carriage return at the end counts as blank, so input with CRLF line ends parses too.
  parsedAs<command::Quit>("quit\r");
  const auto resize = parsedAs<command::Resize>("resize 800 600");
  EXPECT_EQ(resize.width, 800);
  EXPECT_EQ(resize.height, 600);
}

TEST(HostCommand, BlankLinesAndCommentsAreNoCommands) {
  // Neither a command nor an error is a third outcome that callers must expect. A # opens a
  // comment even after blanks.
  for (const char* line : {"", "   ", "\t", "# a comment", "  #step 5"}) {
    const auto parsed = parseCommand(line);
    EXPECT_FALSE(parsed.command) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

TEST(HostCommand, MalformedLinesAreRefusedWithAReason) {
  struct Case {
    const char* line;
    const char* errorPart;
  };
  // Command words are case-sensitive, unlike key names. Coordinates are held to more than being
  // numbers: 1e39 does not fit a float, -3.4e38 does and is still refused, and so is 1000001.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"STEP 3", "unknown command"},
      {"step", "step wants"},
      {"step -1", "step wants"},
      {"step 1.5", "step wants"},
      {"step 2 3", "step wants"},
      {"step 1000001", "step wants"},
      {"down 10", "window point"},
      {"move x 3", "window point"},
      {"up 1 2 3 4", "window point"},
      {"down 1 2 10", "finger 0 to 9"},
      {"move 1 2 -1", "finger 0 to 9"},
      {"down 1 2 1.5", "finger 0 to 9"},
      {"tap 1 2 x", "finger 0 to 9"},
      {"cancel 1 inf", "window point"},
      {"tap 1 nan", "tap wants"},
      {"down -3.4e38 300", "window point"},
      {"tap 1 1000001", "tap wants"},
      {"move 1e39 0", "window point"},
      {"key", "key wants"},
      {"key f13", "unknown key 'f13'"},
      {"key back now", "key wants"},
      {"tree now", "no arguments"},
      {"quit 0", "no arguments"},
      {"shot", "shot wants a file"},
      {"resize 800", "resize wants"},
      {"resize 0 600", "resize wants"},
      {"resize 800 600.5", "resize wants"},
  };
  for (const auto& c : cases) {
    const auto parsed = parseCommand(c.line);
    EXPECT_FALSE(parsed.command) << c.line;
    EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos)
        << c.line << ": got '" << parsed.error << "'";
  }
}

// An error quotes a few dozen characters of what it refuses, however long the word.
TEST(HostCommand, ErrorsQuoteLongWordsShort) {
  // The word is far longer than the 80 bytes allowed for the error, and the closing quote must
  // survive the cut.
  const std::string word(100000, 'w');
  for (const std::string& line : {word, "key " + word}) {
    const std::string error = parseCommand(line).error;
    EXPECT_LT(error.size(), 80u) << error;
    EXPECT_TRUE(error.ends_with("www...'")) << error;
  }
}

// Lines of any length come one by one; one longer than the limit is told once, and the next line follows.
TEST(HostCommand, CommandLinesAreBoundedInLength) {
  using Read = host::CommandLines::Read;
  // Exactly the limit still passes as a line; one byte more does not.
  const std::string longest(host::kMaxCommandLineBytes, 's');
  const std::string tooLong(host::kMaxCommandLineBytes + 1, 'x');
  // The last overlong line is more than twice the limit and has no newline, yet it must give one
  // TooLong and then End, not a second piece.
  std::istringstream in("step 1\n" + longest + "\n" + tooLong + "\n\nquit\n" + tooLong + tooLong);
  host::CommandLines lines(in);
  // A TooLong result still hands over the first kMaxCommandLineBytes of the line, which is enough
  // to quote. The empty line after it comes back as a line of its own.
  const std::vector<std::pair<Read, std::string>> expected = {
      {Read::Line, "step 1"},
      {Read::Line, longest},
      {Read::TooLong, std::string(host::kMaxCommandLineBytes, 'x')},
      {Read::Line, ""},
      {Read::Line, "quit"},
      {Read::TooLong, std::string(host::kMaxCommandLineBytes, 'x')},
      {Read::End, ""},
  };
  for (const auto& [read, text] : expected) {
    std::string line;
    EXPECT_EQ(lines.next(line), read) << text.substr(0, 10);
    EXPECT_EQ(line, text);
  }
  EXPECT_EQ(host::tooLongError(tooLong),
            "a command line is longer than 65536 bytes: '" + std::string(40, 'x') + "...'");
}

TEST(HostJson, AnswersAreOneLineObjects) {
  EXPECT_EQ(host::okAnswer(), R"({"ok":true})");
  // The newline in the message leaves as a backslash and an n, which keeps the answer on one line.
  EXPECT_EQ(host::errorAnswer("bad \"x\"\n"), R"({"ok":false,"error":"bad \"x\"\n"})");
  EXPECT_EQ(host::okAnswer("t", host::jsonNumber(3.0 / 60)), R"({"ok":true,"t":0.05})");
  // Keys keep the order they were given in, z before a, and a whole float is written without a
  // decimal point.
  EXPECT_EQ(host::okAnswer("tree", {{"z", 1}, {"a", ""}, {"box", {host::jsonNumber(698.0f)}}}),
            R"({"ok":true,"tree":{"z":1,"a":"","box":[698]}})");
  // Valid UTF-8 passes unescaped, while the stray byte FF becomes U+FFFD, the bytes EF BF BD,
  // instead of failing the answer.
  EXPECT_EQ(host::errorAnswer("caf\xC3\xA9 \xFF"), "{\"ok\":false,\"error\":\"caf\xC3\xA9 \xEF\xBF\xBD\"}");
}

TEST(HostJson, NumbersAreTheShortestTextThatReadsBack) {
  struct Case {
    host::Json number;
    const char* text;
  };
  // A float has to be shortened as a float: 0.1f widened to double would read 0.10000000149011612.
  // Infinity and NaN have no JSON form and become null.
  const Case cases[] = {
      {host::jsonNumber(0.1f), "0.1"},
      {host::jsonNumber(-2.0), "-2"},
      {host::jsonNumber(0.016667), "0.016667"},
      {host::jsonNumber(std::numeric_limits<double>::infinity()), "null"},
      {host::jsonNumber(std::numeric_limits<float>::quiet_NaN()), "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::oneLine(c.number), c.text);
}

}  // namespace
