// The host's plain application end to end: touches reach its scene, its keys reach the host methods.
//
// These cases go when the game's application takes the plain one's place.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/plumvale_process.h"

namespace {

using e2e::PlumvaleProcess;
using nlohmann::json;

// The disc that follows touches: the scene's colour layer's only child.
json disc(PlumvaleProcess& game) {
  return game.command("tree")["tree"]["children"][0]["children"][0];
}

TEST(PlainScene, ATapGlidesTheDiscToTheTouchedPoint) {
  PlumvaleProcess game;
  EXPECT_EQ(disc(game)["box"], json({464, 336, 96, 96}));
  game.command("tap 100 200");
  EXPECT_EQ(disc(game)["actions"], 1);
  game.command("step 20");
  const json settled = disc(game);
  EXPECT_EQ(settled["actions"], 0);
  EXPECT_EQ(settled["box"], json({52, 152, 96, 96})) << "centred on (100, 200) from the top left";
  EXPECT_EQ(game.quit(), 0);
}

TEST(PlainScene, TheBackKeyLeavesThroughExitGame) {
  PlumvaleProcess game;
  EXPECT_EQ(game.command("key back"), json({{"ok", true}}));
  EXPECT_EQ(game.command("step 10"), json({{"ok", true}, {"t", 0.016667}})) << "the run ends after the frame";
  EXPECT_EQ(game.wait(), 0);
  EXPECT_TRUE(std::filesystem::exists(game.dataDir() + "/store.json")) << "the store was flushed";
}

TEST(PlainScene, TheShareKeyPutsTheLinkOnTheClipboard) {
  PlumvaleProcess game;
  game.command("key s");
  game.command("step 1");
  const json share = game.command("events")["events"].back();
  EXPECT_EQ(share["type"], "host");
  EXPECT_EQ(share["method"], "ShareAppLinkAndroidJNI");
  EXPECT_EQ(game.quit(), 0);
  EXPECT_NE(game.errorOutput().find("link is on the clipboard"), std::string::npos) << game.errorOutput();
}

}  // namespace
