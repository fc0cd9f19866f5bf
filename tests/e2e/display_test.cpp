// The window as a parent changes it, on the real binary: a resize in the middle of a letter keeps the screen
// and the child's ink, and the letter is finished where the picture shows it; windows of every shape show
// the whole game, centred on a calm margin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/road.h"
#include "engine/render/image.h"
#include "tracing/stroke_paths.h"

namespace {

using e2e::kFade;
using e2e::Road;
using e2e::Shown;
using nlohmann::json;

// The host's margin round the drawing area.
constexpr engine::Color4B kMargin{110, 90, 150, 255};
constexpr int kM = 13;

// Every node of a tree, depth first, without its children.
void flatten(const json& node, std::vector<json>& nodes) {
  json flat = node;
  flat.erase("children");
  nodes.push_back(flat);
  for (const json& child : node["children"]) flatten(child, nodes);
}
std::vector<json> nodesOf(const json& tree) {
  std::vector<json> nodes;
  flatten(tree, nodes);
  return nodes;
}

// The same nodes in the same state, each box moved from where the screen was shown to where it is now.
void expectSameScreenMoved(const std::vector<json>& before, Shown from, const std::vector<json>& after,
                           Shown to) {
  ASSERT_EQ(before.size(), after.size());
  const double scale = to.scale / from.scale;
  for (size_t i = 0; i < before.size(); ++i) {
    json same = after[i];
    same["box"] = before[i]["box"];
    EXPECT_EQ(same, before[i]) << "node " << i;
    const json& was = before[i]["box"];
    const json& is = after[i]["box"];
    EXPECT_NEAR(is[0].get<double>(), to.left + (was[0].get<double>() - from.left) * scale, 1e-3) << i;
    EXPECT_NEAR(is[1].get<double>(), to.top + (was[1].get<double>() - from.top) * scale, 1e-3) << i;
    EXPECT_NEAR(is[2].get<double>(), was[2].get<double>() * scale, 1e-3) << i;
  }
}

bool boxContains(const json& box, double x, double y) {
  return x >= box[0].get<double>() && x <= box[0].get<double>() + box[2].get<double>() &&
         y >= box[1].get<double>() && y <= box[1].get<double>() + box[3].get<double>();
}

TEST(Display, AResizeInTheMiddleOfALetterKeepsTheInkAndTheLetterIsFinished) {
  Road road;
  road.reachMenu();
  for (const auto& [button, screen] : {std::pair{"btn_play.png", "MainLevelScreen"},
                                       {"levelBtn_1.png", "AbcLevelScreen"},
                                       {"abcMenu_btn_1.png", "AbcSelection"},
                                       {"capital_13.png", "AbcdCapital"}})
    ASSERT_EQ(road.tapInto(button), screen);
  const auto strokes = tracing::strokePaths(tracing::Kind::Capital, kM);
  ASSERT_EQ(strokes.size(), 4u);
  road.traceStroke(strokes[0]);
  road.traceStroke(strokes[1]);

  // Shrunk: the half-traced letter is shown whole, smaller; nothing of it changes.
  const Shown shrunk{0, 0, 800.0 / 1024}, maximised{240, 0, 1080.0 / 768};
  std::vector<json> before = nodesOf(road.tree());
  road.game().command("resize 800 600");
  expectSameScreenMoved(before, {}, nodesOf(road.tree()), shrunk);
  road.traceStroke(strokes[2], road.shown());

  // Maximised to 16:9: shown at the window's height, centred on the margin.
  before = nodesOf(road.tree());
  road.game().command("resize 1920 1080");
  expectSameScreenMoved(before, shrunk, nodesOf(road.tree()), maximised);
  road.traceStroke(strokes[3], road.shown());
  EXPECT_TRUE(road.screens().empty()) << "the letter's screen stays through both resizes";

  // The finish: a second's pause, then the picture and its caption, inside the picture shown.
  road.step(90);
  const json screenBox = road.tree()["box"];
  EXPECT_EQ(screenBox, json({240, 0, 1440, 1080}));
  std::optional<json> caption;
  for (const json& node : nodesOf(road.tree()))
    if (node.value("text", "").starts_with("M for ")) caption = node;
  ASSERT_TRUE(caption) << "the finish shows 'M for ...'";
  const json& box = (*caption)["box"];
  EXPECT_TRUE(boxContains(screenBox, box[0].get<double>(), box[1].get<double>()) &&
              boxContains(screenBox, box[0].get<double>() + box[2].get<double>(),
                          box[1].get<double>() + box[3].get<double>()))
      << box;

  // The next letter is made for the window as it is now, and fills it.
  std::vector<json> screens;
  for (int waited = 0; waited < 30 * 60 && screens.empty(); waited += 30) {
    road.step(30);
    screens = road.screens();
  }
  EXPECT_EQ(screens, std::vector<json>{"AbcdCapital"});
  EXPECT_EQ(road.game().command("state")["state"]["whichNumber"], kM + 1) << "N";
  EXPECT_EQ(road.tree()["box"], json({0, 0, 1920, 1080}));
  EXPECT_EQ(road.game().quit(), 0);
}

struct WindowShape {
  int width, height;
  std::vector<int> area;  // left, top, width, height
};

// Every picture of the screen lies in the drawing area, its background covers the area, and the window
// round the area shows that background on, dimmed.
void expectWholeOnTheMargin(Road& road, const WindowShape& shape, const std::string& screen) {
  SCOPED_TRACE(screen);
  const json tree = road.tree();
  const json area = shape.area;
  EXPECT_EQ(tree["box"], area);
  bool backgroundSeen = false;
  for (const json& node : nodesOf(tree)) {
    const std::string texture = node.value("texture", "");
    if (texture.empty() || !node["visible"].get<bool>()) continue;
    const json& box = node["box"];
    if (!backgroundSeen && texture.ends_with(".jpg")) {
      backgroundSeen = true;
      EXPECT_TRUE(boxContains(box, shape.area[0], shape.area[1]) &&
                  boxContains(box, shape.area[0] + shape.area[2], shape.area[1] + shape.area[3]))
          << texture << " " << box << " covers the area";
      continue;
    }
    EXPECT_TRUE(boxContains(area, box[0].get<double>() + box[2].get<double>() / 2,
                            box[1].get<double>() + box[3].get<double>() / 2))
        << texture << " " << box;
  }
  EXPECT_TRUE(backgroundSeen);

  const std::string file = road.game().scratchDir() + "/" + screen + ".png";
  ASSERT_EQ(road.game().command("shot " + file)["ok"], true);
  engine::Image shot;
  ASSERT_TRUE(shot.initWithFile(file));
  ASSERT_EQ(shot.width(), shape.width);
  const bool narrowed = shape.area[2] != shape.width || shape.area[3] != shape.height;
  if (narrowed) {
    // The margin is the screen's background going on (the engine's tests hold its dimming), not the flat
    // colour, on both sides of the area.
    EXPECT_NE(shot.pixelAt(0, 0), kMargin) << "the margin shows the background";
    EXPECT_NE(shot.pixelAt(shape.width - 1, shape.height - 1), kMargin) << "the margin shows the background";
  }
  EXPECT_NE(shot.pixelAt(shape.area[0] + 1, shape.area[1] + 1), kMargin) << "the picture starts at the area";
}

TEST(Display, WindowsOfEveryShapeShowTheWholeGameWithItsBackgroundDimmedRoundIt) {
  const WindowShape kShapes[] = {
      {768, 1024, {0, 224, 768, 576}},
      {1280, 800, {0, 0, 1280, 800}},
      {2560, 1080, {20, 0, 2520, 1080}},
  };
  for (const WindowShape& shape : kShapes) {
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    SCOPED_TRACE(size);
    Road road({"--size", size}, "");
    road.reachMenu();
    expectWholeOnTheMargin(road, shape, "MainScreen");
    for (const auto& [button, screen] : {std::pair{"btn_play.png", "MainLevelScreen"},
                                         {"levelBtn_1.png", "AbcLevelScreen"},
                                         {"abcMenu_btn_1.png", "AbcSelection"}}) {
      ASSERT_EQ(road.tapInto(button), screen);
      expectWholeOnTheMargin(road, shape, screen);
    }
    EXPECT_EQ(road.game().quit(), 0);
  }
}

}  // namespace
