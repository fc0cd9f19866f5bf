// The real plumvale binary under the automation protocol: the command line, every command and its errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/plumvale_process.h"
#include "engine/render/image.h"

namespace {

using e2e::PlumvaleProcess;
using e2e::runPlumvale;
using nlohmann::json;

// Most tests here start a plumvale process of their own, so no game state passes from one test to
// another. PlumvaleProcess sends a command and gives back its JSON answer, while runPlumvale runs
// the binary to its end and hands over status, output and errors. Game time is moved on by step
// commands, and reading the events also empties their list, so the order of commands decides what
// each check sees. kOk is the whole answer of a command that has nothing more to report.
const json kOk = {{"ok", true}};

TEST(Protocol, BadCommandLinesEndWithTheUsageAndStatus2) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"--size", "wide"}, {"--headless", "--script", "/no/such/script.txt"}};
  for (const auto& arguments : cases) {
    const auto result = runPlumvale(arguments);
    EXPECT_EQ(result.status, 2) << arguments.back();
    EXPECT_EQ(result.output, "") << arguments.back();
    EXPECT_TRUE(result.errors.starts_with("plumvale: ")) << result.errors;
    const size_t usage = result.errors.find("usage: plumvale");
    // The first line break must sit directly before the usage, which leaves room for exactly one
    // line of error. Without a usage, find gives npos, and npos - 1 equals neither a real position
    // nor npos, so the check fails then too.
    EXPECT_EQ(result.errors.find('\n'), usage - 1) << "one line of error, then the usage:\n" << result.errors;
  }
}

TEST(Protocol, HelpPrintsTheUsage) {
  const auto result = runPlumvale({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.output.starts_with("usage: plumvale")) << result.output;
}

TEST(Protocol, StepRunsWholeFramesOfGameTime) {
  PlumvaleProcess game;
  EXPECT_EQ(game.command("step 0"), json({{"ok", true}, {"t", 0}}));
  // t is the total game time in seconds, not the length of this step: 60 frames make 1, and 30
  // more make 1.5. JSON numbers compare by value, so 1 also matches 1.0.
  EXPECT_EQ(game.command("step 60"), json({{"ok", true}, {"t", 1}}));
  EXPECT_EQ(game.command("step 30"), json({{"ok", true}, {"t", 1.5}}));
  EXPECT_EQ(game.quit(), 0);
  // Every answer has been read by now, so anything left would be a stray line on standard output.
  EXPECT_EQ(game.remainingOutput(), "");
}

TEST(Protocol, MalformedCommandsAreRefusedAndChangeNothing) {
  PlumvaleProcess game;
  const json treeBefore = game.command("tree");
  for (const char* line : {"jump", "step -1", "step x", "tap 1", "down 1 2 10", "key nosuchkey", "resize 0 0",
                           "shot", "quit now", "events please"}) {
    const json answer = game.command(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << line;
  }
  // Blank lines and comments get no answer: the next answer is the step's.
  EXPECT_EQ(game.command("\n# a note\nstep 1")["t"], json(0.016667));
  // One frame has run since treeBefore was read, so the tree must be unchanged by that frame as
  // well as by the refused lines.
  EXPECT_EQ(game.command("tree"), treeBefore);
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, TouchesKeysAndResizeAnswerOk) {
  PlumvaleProcess game;
  // Touches work with and without a third number; 1 and 2 are accepted here, while the refused
  // commands include "down 1 2 10". The cancel comes after the up and is still answered ok.
  for (const char* line :
       {"down 10 10", "move 20 20", "up 20 20", "cancel 5 5", "tap 30 30", "down 10 10 1", "move 20 20 1",
        "up 20 20 1", "tap 30 30 2", "key a", "key enter", "resize 640 480"})
    EXPECT_EQ(game.command(line), kOk) << line;
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, EventsAreEachGivenOnce) {
  PlumvaleProcess game;
  const json first = game.command("events");
  ASSERT_EQ(first["ok"], true);
  // An assertion that ends the test, because back() on an empty array is undefined.
  ASSERT_FALSE(first["events"].empty());
  EXPECT_EQ(first["events"].back()["type"], "scene");
  EXPECT_EQ(first["events"].back()["t"], 0);
  game.command("step 2");
  // The first reading took the launch events and two frames add none, so the list must be empty,
  // not repeated.
  EXPECT_EQ(game.command("events"), json({{"ok", true}, {"events", json::array()}}));
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, StateIsAnObjectEvenBeforeTheGameFillsIt) {
  PlumvaleProcess game;
  const json answer = game.command("state");
  EXPECT_EQ(answer["ok"], true);
  // An empty object passes, null does not.
  EXPECT_TRUE(answer["state"].is_object());
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, AWarningIsAnEventWithItsText) {
  PlumvaleProcess game;
  game.command("step 1");
  // Reads away the events so far, so that the one event counted below can only come from the shot.
  game.command("events");
  game.expectWarning("cannot write PNG");
  game.command("shot /no/such/folder/x.png");
  const json events = game.command("events")["events"];
  ASSERT_EQ(events.size(), 1u) << events;
  EXPECT_EQ(events[0]["type"], "warning");
  EXPECT_TRUE(events[0]["text"].get<std::string>().starts_with("cannot write PNG '/no/such/folder/x.png'"))
      << events[0];
  EXPECT_TRUE(events[0]["t"].is_number());
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, ShotWritesTheFrameAsAPngOfTheWindowSize) {
  PlumvaleProcess game;
  const std::string first = game.scratchDir() + "/first.png";
  const std::string resized = game.scratchDir() + "/resized.png";
  game.command("step 1");
  EXPECT_EQ(game.command("shot " + first), kOk);
  game.command("resize 640 480");
  // A frame has to run between the resize and the shot for the picture to show the new size.
  game.command("step 1");
  EXPECT_EQ(game.command("shot " + resized), kOk);
  game.expectWarning("cannot write PNG '/no/such/folder/x.png'");
  EXPECT_EQ(game.command("shot /no/such/folder/x.png")["ok"], false);
  EXPECT_EQ(game.quit(), 0);

  struct Expected {
    const std::string& file;
    int width, height;
  };
  // No size was given on the command line, so the first picture has the size the game starts with.
  for (const Expected& e : {Expected{first, 1024, 768}, Expected{resized, 640, 480}}) {
    engine::Image image;
    ASSERT_TRUE(image.initWithFile(e.file)) << e.file;
    EXPECT_EQ(image.width(), e.width);
    EXPECT_EQ(image.height(), e.height);
    EXPECT_EQ(image.pixelAt(0, 0).a, 255) << "a drawn frame is opaque";
  }
}

TEST(Protocol, ContentScaleMultipliesThePixels) {
  PlumvaleProcess game({"--size", "400x300", "--content-scale", "2"});
  const std::string file = game.scratchDir() + "/scaled.png";
  game.command("step 1");
  // Boxes stay in window points whatever the content scale; only the picture grows, from 400 x 300
  // to 800 x 600.
  EXPECT_EQ(game.command("tree")["tree"]["box"], json({0, 0, 400, 300}));
  EXPECT_EQ(game.command("shot " + file), kOk);
  EXPECT_EQ(game.quit(), 0);
  engine::Image image;
  ASSERT_TRUE(image.initWithFile(file));
  EXPECT_EQ(image.width(), 800);
  EXPECT_EQ(image.height(), 600);
}

TEST(Protocol, TheEndOfTheCommandsEndsTheRun) {
  PlumvaleProcess game;
  game.command("step 1");
  // No quit is sent: the end of the input alone must end the run with status 0.
  game.closeInput();
  EXPECT_EQ(game.wait(), 0);
}

TEST(Protocol, ScriptsAnswerLikeStandardInput) {
  e2e::TempDir dir;
  const std::string script = dir.path() + "/run.txt";
  // The stream is a temporary, closed at the end of this statement, so the script is fully written
  // before the game opens it.
  std::ofstream(script) << "# one second, then a bad line\nstep 60\n\nwobble\nquit\nstep 1\n";
  const auto result = runPlumvale({"--headless", "--data-dir", dir.path(), "--script", script});
  EXPECT_EQ(result.status, 0);
  // Three lines for step, wobble and quit: the comment and the blank line get none, the bad
  // command does not stop the script, and the step after quit is never answered.
  EXPECT_EQ(result.output,
            "{\"ok\":true,\"t\":1}\n{\"ok\":false,\"error\":\"unknown command 'wobble'\"}\n{\"ok\":true}\n");
}

}  // namespace
