// The real program without its resources: one line saying where it looked or what is missing, status 2;
// without a file it can do without, it plays and warns once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/plumvale_process.h"
#include "e2e/road.h"

namespace {

namespace fs = std::filesystem;

using e2e::runPlumvale;

// Compares the whole of standard error, so the line must stand alone: no usage text follows it,
// unlike after a bad command line.
void expectRefusal(const e2e::RunResult& result, const std::string& error) {
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.errors, "plumvale: " + error + "\n");
}

// The program is copied into an otherwise empty tree so that no real resources lie near it. Run
// from `<machine>/games`, it must name `<machine>/games/resources` and then
// `<machine>/share/plumvale`, in that order.
TEST(ResourceLookup, AProgramWithNoResourcesAroundItSaysWhereItLooked) {
  e2e::TempDir machine;
  const fs::path games = fs::path(machine.path()) / "games";
  fs::create_directories(games);
  fs::copy_file(PLUMVALE_BINARY, games / "plumvale");
  expectRefusal(runPlumvale({"--headless"}, (games / "plumvale").string()),
                "no resources folder: looked in " + (games / "resources").string() + " and " +
                    machine.path() + "/share/plumvale (give one with --resources DIR)");
}

TEST(ResourceLookup, AWrongOrIncompleteFolderIsNamedWithItsFirstMissingFile) {
  e2e::TempDir folder;
  // Works on a copy, since the next line deletes a file and the build's own resources serve other
  // tests too.
  fs::copy(PLUMVALE_RESOURCES, folder.path(), fs::copy_options::recursive);
  fs::remove(fs::path(folder.path()) / "btn_play.png");
  expectRefusal(runPlumvale({"--headless", "--control", "--resources", folder.path()}),
                "the resources folder " + folder.path() + " is incomplete: btn_play.png is missing");
  // A folder that is absent gets a different message from one that lacks a file.
  expectRefusal(runPlumvale({"--headless", "--resources", folder.path() + "/nowhere"}),
                "the resources folder " + folder.path() + "/nowhere does not exist");
}

TEST(ResourceLookup, WithoutAPictureItCanDoWithoutTheGameStartsAndWarnsOnceNamingIt) {
  e2e::TempDir folder;
  fs::copy(PLUMVALE_RESOURCES, folder.path(), fs::copy_options::recursive);
  fs::remove(fs::path(folder.path()) / "title.png");
  e2e::Road road({"--resources", folder.path()}, "");
  // Accepts any number of matching warnings, so the count is checked separately at the end.
  road.game().expectWarning("'title.png'");
  road.reachMenu();
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  // Going home builds the menu a second time, which gives the missing picture a second chance to
  // be reported.
  EXPECT_EQ(road.tapInto("btn_home.png"), "MainScreen");
  EXPECT_EQ(road.game().quit(), 0);
  // Works after the program has ended because `step` has already stored the events. This is the
  // first look at warnings, so it covers the run from launch.
  EXPECT_EQ(road.take("warning", "text"), std::vector<nlohmann::json>{"cannot load image 'title.png'"})
      << "once, though the menu was built twice";
}

}  // namespace
