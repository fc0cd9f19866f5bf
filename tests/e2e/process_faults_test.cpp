// The desktop program against faults of its surroundings and input beyond its bounds: a file-size limit on
// every file it writes, shots to what is no file, no standard output to answer on, command lines of any
// length, and windows and clocks larger than it can have.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "e2e/plumvale_process.h"

namespace {

namespace fs = std::filesystem;
using e2e::PlumvaleProcess;
using nlohmann::json;

std::string readText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Lowers this process's file-size limit while it lives, so that a child started meanwhile inherits it.
class FileSizeLimit final {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
};

// Under `ulimit -f` a write past the limit fails: the store's flush and a shot each warn and answer so, the
// old store stays whole, nothing half-written is left, and the game plays on.
TEST(ProcessFaults, AFileSizeLimitFailsWritesWithoutEndingTheGame) {
  constexpr rlim_t kLimit = 4096;
  e2e::TempDir data;
  const fs::path store = fs::path(data.path()) / "store.json";
  std::string text = "{";
  for (int k = 0; k < 300; ++k) text += "\"progress " + std::to_string(k) + "\":" + std::to_string(k) + ",";
  text += "\"TotalCoin\":42}";
  ASSERT_GT(text.size(), kLimit) << "the first-launch flush must pass the limit";
  std::ofstream(store) << text;
  std::unique_ptr<PlumvaleProcess> game;
  {
    FileSizeLimit limit(kLimit);
    game = std::make_unique<PlumvaleProcess>(std::vector<std::string>{}, data.path());
  }
  game->expectWarning("cannot write the store '" + store.string() + "': File too large");
  const std::string shot = game->scratchDir() + "/frame.png";
  game->expectWarning("cannot write PNG '" + shot + "': File too large");
  EXPECT_EQ(game->command("step 1")["ok"], true);
  EXPECT_EQ(game->command("shot " + shot),
            json({{"ok", false}, {"error", "cannot write '" + shot + "': File too large"}}));
  EXPECT_EQ(game->quit(), 0);
  EXPECT_EQ(readText(store), text);
  EXPECT_FALSE(fs::exists(shot));
  // Nothing half-written beside the store: no temporary file of a flush is left.
  std::vector<std::string> stores;
  for (const auto& entry : fs::directory_iterator(data.path()))
    if (entry.path().filename().string().starts_with("store.json")) stores.push_back(entry.path().filename());
  EXPECT_THAT(stores, ::testing::ElementsAre("store.json"));
}

// Without standard output there is nowhere to answer: one line says so, and the run ends at once.
TEST(ProcessFaults, ClosedStandardOutputEndsTheRunWithOneLine) {
  e2e::TempDir data;
  const e2e::RunResult result = e2e::runPlumvale({"--headless", "--control", "--data-dir", data.path()},
                                                 PLUMVALE_BINARY, e2e::StandardOutput::Closed);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, "plumvale: standard output is closed: the commands' answers have nowhere to go\n");
}

// A line longer than any command is answered once, quoting a little of it, and the next line is read.
TEST(ProcessFaults, AnOverlongLineIsOneErrorAndTheNextLineIsRead) {
  PlumvaleProcess game;
  const std::string line(1 << 20, 'x');
  EXPECT_EQ(
      game.command(line),
      json({{"ok", false},
            {"error", "a command line is longer than 65536 bytes: '" + std::string(40, 'x') + "...'"}}));
  EXPECT_EQ(game.command("step 60"), json({{"ok", true}, {"t", 1}}));
  EXPECT_EQ(game.quit(), 0);
}

// A shot goes only to a regular file or a new path, and says why when it cannot: a device, a FIFO or the
// game's own input would swallow it, block the game, or feed its commands.
TEST(ProcessFaults, AShotThatCannotBeWrittenAnswersWhy) {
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
TEST(ProcessFaults, AResizeBeyondThePixelLimitIsRefused) {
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
  EXPECT_EQ(game.command("resize 500 300"), json({{"ok", true}}));
  EXPECT_EQ(game.quit(), 0);
}

// Values the program cannot live with end the run at once, as every bad command line does: one line of
// error, the usage, status 2.
TEST(ProcessFaults, CommandLinesBeyondTheBoundsEndWithTheUsageAndStatus2) {
  e2e::TempDir folder;
  const std::vector<std::vector<std::string>> cases = {
      {"--headless", "--script", folder.path()},
      {"--headless", "--control", "--content-scale", "0.0005"},
      {"--headless", "--control", "--size", "16384x16384", "--content-scale", "8"},
      {"--headless", "--control", "--clock", "9223372036854775807"},
  };
  for (const auto& arguments : cases) {
    const auto result = e2e::runPlumvale(arguments);
    EXPECT_EQ(result.status, 2) << arguments.back();
    EXPECT_EQ(result.output, "") << arguments.back();
    const size_t usage = result.errors.find("usage: plumvale");
    EXPECT_TRUE(result.errors.starts_with("plumvale: ") && usage != std::string::npos &&
                result.errors.find('\n') == usage - 1)
        << "one line of error, then the usage:\n"
        << result.errors;
  }
}

}  // namespace
