// The real plumvale binary under the automation protocol: the command line, every command and its errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "e2e/plumvale_process.h"
#include "engine/render/image.h"

namespace {

using e2e::PlumvaleProcess;
using e2e::runPlumvale;
using nlohmann::json;

const json kOk = {{"ok", true}};

TEST(Protocol, BadCommandLinesEndWithTheUsageAndStatus2) {
  e2e::TempDir folder;
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--size", "wide"},
      {"--headless", "--script", "/no/such/script.txt"},
      {"--headless", "--script", folder.path()},
      {"--headless", "--control", "--content-scale", "0.0005"},
      {"--headless", "--control", "--size", "16384x16384", "--content-scale", "8"},
      {"--headless", "--control", "--clock", "9223372036854775807"},
  };
  for (const auto& arguments : cases) {
    const auto result = runPlumvale(arguments);
    EXPECT_EQ(result.status, 2) << arguments.back();
    EXPECT_EQ(result.output, "") << arguments.back();
    EXPECT_TRUE(result.errors.starts_with("plumvale: ")) << result.errors;
    const size_t usage = result.errors.find("usage: plumvale");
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
  EXPECT_EQ(game.command("step 60"), json({{"ok", true}, {"t", 1}}));
  EXPECT_EQ(game.command("step 30"), json({{"ok", true}, {"t", 1.5}}));
  EXPECT_EQ(game.quit(), 0);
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
  EXPECT_EQ(game.command("tree"), treeBefore);
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, TouchesKeysAndResizeAnswerOk) {
  PlumvaleProcess game;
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
  ASSERT_FALSE(first["events"].empty());
  EXPECT_EQ(first["events"].back()["type"], "scene");
  EXPECT_EQ(first["events"].back()["t"], 0);
  game.command("step 2");
  EXPECT_EQ(game.command("events"), json({{"ok", true}, {"events", json::array()}}));
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, StateIsAnObjectEvenBeforeTheGameFillsIt) {
  PlumvaleProcess game;
  const json answer = game.command("state");
  EXPECT_EQ(answer["ok"], true);
  EXPECT_TRUE(answer["state"].is_object());
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, AWarningIsAnEventWithItsText) {
  PlumvaleProcess game;
  game.command("step 1");
  game.command("events");
  game.expectWarning("cannot write PNG");
  game.command("shot /no/such/folder/x.png");
  const json events = game.command("events")["events"];
  ASSERT_EQ(events.size(), 1u) << events;
  EXPECT_EQ(events[0]["type"], "warning");
  EXPECT_EQ(events[0]["text"], "cannot write PNG '/no/such/folder/x.png': No such file or directory");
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
  game.command("step 1");
  EXPECT_EQ(game.command("shot " + resized), kOk);
  game.expectWarning("cannot write PNG '/no/such/folder/x.png'");
  EXPECT_EQ(game.command("shot /no/such/folder/x.png")["ok"], false);
  EXPECT_EQ(game.quit(), 0);

  struct Expected {
    const std::string& file;
    int width, height;
  };
  for (const Expected& e : {Expected{first, 1024, 768}, Expected{resized, 640, 480}}) {
    engine::Image image;
    ASSERT_TRUE(image.initWithFile(e.file)) << e.file;
    EXPECT_EQ(image.width(), e.width);
    EXPECT_EQ(image.height(), e.height);
    EXPECT_EQ(image.pixelAt(0, 0).a, 255) << "a drawn frame is opaque";
  }
}

// A shot goes only to a regular file or a new path, and says why when it cannot: a device, a FIFO or the
// game's own input would swallow it, block the game, or feed its commands.
TEST(Protocol, AShotThatCannotBeWrittenAnswersWhy) {
  PlumvaleProcess game;
  const std::string fifo = game.scratchDir() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  struct Case {
    std::string file;
    std::string reason;
  };
  const Case cases[] = {
      {"/dev/full", "it is not a regular file"},
      {"/dev/stdin", "it is not a regular file"},
      {fifo, "it is not a regular file"},
      {game.scratchDir(), "Is a directory"},
      {"/no/such/folder/x.png", "No such file or directory"},
  };
  game.command("step 1");
  for (const Case& c : cases) {
    game.expectWarning("cannot write PNG '" + c.file + "': " + c.reason);
    EXPECT_EQ(game.command("shot " + c.file),
              json({{"ok", false}, {"error", "cannot write '" + c.file + "': " + c.reason}}));
  }
  EXPECT_EQ(game.command("step 1")["ok"], true) << "the game still reads its commands";
  EXPECT_EQ(game.quit(), 0);
}

// A window whose pixels the platform cannot give (or would give at gigabytes a frame) is refused, and the
// window stays as it was.
TEST(Protocol, AResizeBeyondThePixelLimitIsRefused) {
  PlumvaleProcess game({"--size", "400x300", "--content-scale", "8"});
  game.command("step 1");
  const json box = game.command("tree")["tree"]["box"];
  for (const char* line : {"resize 16384 16384", "resize 1025 300"}) {
    const json answer = game.command(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_NE(answer["error"].get<std::string>().find("8192"), std::string::npos) << answer;
  }
  game.command("step 1");
  EXPECT_EQ(game.command("tree")["tree"]["box"], box);
  EXPECT_EQ(game.command("resize 500 300"), kOk);
  EXPECT_EQ(game.quit(), 0);
}

TEST(Protocol, ContentScaleMultipliesThePixels) {
  PlumvaleProcess game({"--size", "400x300", "--content-scale", "2"});
  const std::string file = game.scratchDir() + "/scaled.png";
  game.command("step 1");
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
  game.closeInput();
  EXPECT_EQ(game.wait(), 0);
}

TEST(Protocol, ScriptsAnswerLikeStandardInput) {
  e2e::TempDir dir;
  const std::string script = dir.path() + "/run.txt";
  std::ofstream(script) << "# one second, then a bad line\nstep 60\n\nwobble\nquit\nstep 1\n";
  const auto result = runPlumvale({"--headless", "--data-dir", dir.path(), "--script", script});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output,
            "{\"ok\":true,\"t\":1}\n{\"ok\":false,\"error\":\"unknown command 'wobble'\"}\n{\"ok\":true}\n");
}

}  // namespace
