// The page offline: visited once, then with the network cut it opens again from the offline worker's copy
// and plays to a traced letter.
#include <gtest/gtest.h>

#include "e2e/road.h"

namespace {

using e2e::Road;
using nlohmann::json;

TEST(PageOffline, AfterOneVisitALetterIsTracedWithoutANetwork) {
  constexpr int kA = 1;
  Road road({"--offline-after-a-visit", "--seed", "1"}, "");
  road.reachMenu();
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtn_1.png"), "AbcLevelScreen");
  EXPECT_EQ(road.tapInto("abcMenu_btn_1.png"), "AbcSelection");
  EXPECT_EQ(road.tapInto("capital_1.png"), "AbcdCapital");
  for (const tracing::StrokePath stroke : tracing::strokePaths(tracing::Kind::Capital, kA))
    road.traceStroke(stroke);
  std::vector<json> screens;
  for (int waited = 0; waited < 30 * 60 && screens.empty(); waited += 30) {
    road.step(30);
    screens = road.screens();
  }
  EXPECT_EQ(screens, std::vector<json>{"AbcdCapital"}) << "B comes after A";
  EXPECT_EQ(road.game().command("state")["state"]["whichNumber"], kA + 1);
  EXPECT_EQ(road.game().quit(), 0);
}

}  // namespace
