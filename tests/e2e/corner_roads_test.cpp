// The grown-ups' road from launch on the real binary: a second child added through the gate, a letter and
// a train finished as the first child, the stars for that child only, and everyone's progress exported,
// a child removed and the export imported again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/road.h"
#include "e2e/train.h"
#include "tracing/stroke_paths.h"

namespace {

using e2e::kFade;
using e2e::Road;
using nlohmann::json;

constexpr int kDriveIn = 4 * 60 + 2;
constexpr int kFinish = 60 + 2;
constexpr int kPopIn = 30;

std::optional<json> findText(const json& node, const std::string& text) {
  if (node.value("text", "") == text) return node;
  for (const json& child : node.value("children", json::array()))
    if (auto found = findText(child, text)) return found;
  return std::nullopt;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The road's own moves on the grown-ups' screens.
class CornerRoad : public Road {
 public:
  using Road::Road;

  // A tap on the button (or anything) that carries the text.
  void tapText(const std::string& text) {
    const auto node = findText(tree(), text);
    ASSERT_TRUE(node) << text;
    tapNode(*node);
    step(2);
  }
  // From the main menu, through the children's board and the gate, into the corner.
  void intoTheCorner() {
    tap("animal_" + std::to_string(badgePicture()) + ".png");
    step(kPopIn);
    tapText("Grown-ups");
    answerTheGate();
    step(kFade);
    ASSERT_EQ(screens().back(), "GrownUpsCorner");
  }
  int badgePicture() {
    for (int n = 1; n <= 8; ++n)
      if (find("animal_" + std::to_string(n) + ".png")) return n;
    return 0;
  }
  json state() { return game().command("state")["state"]; }
  // The file's text once it holds `wanted` (any text when empty): a page's host copies its folder out a
  // little after the game wrote it.
  std::string waitForFile(const std::string& path, const std::string& wanted = "") {
    std::string text = readFile(path);
    for (int tries = 0; tries < 100 && (text.empty() || (!wanted.empty() && text != wanted)); ++tries) {
      step(6);
      text = readFile(path);
    }
    return text;
  }
  // Whether a text starting with `start` shows, within some frames: a page's upload comes back a little
  // after the tap that asked for it.
  bool waitForTextStarting(const std::string& start) {
    for (int tries = 0; tries < 100 && !findTextStarting(start); ++tries) step(6);
    return findTextStarting(start).has_value();
  }
  void type(const std::string& text) {
    for (char letter : text) game().command(std::string("key ") + letter);
    game().command("key enter");
    step(2);
  }
  // Stars on the capital tiles of the letter chooser, opened from the menu and left again.
  int starsOnA() {
    EXPECT_EQ(tapInto("btn_play.png"), "MainLevelScreen");
    EXPECT_EQ(tapInto("levelBtn_1.png"), "AbcLevelScreen");
    EXPECT_EQ(tapInto("abcMenu_btn_1.png"), "AbcSelection");
    const auto a = find("capital_1.png");
    int stars = 0;
    for (const json& child : a->value("children", json::array()))
      stars += child.value("texture", "") == "mainIcon_3.png";
    for (const char* parent : {"AbcLevelScreen", "MainLevelScreen", "MainScreen"})
      EXPECT_EQ(backInto(), parent);
    return stars;
  }
};

TEST(CornerRoads, ASecondChildIsAddedProgressStaysWithItsChildAndAnExportBringsItBack) {
  CornerRoad road;
  road.reachMenu();
  EXPECT_EQ(road.state()["child"], "Child 1");

  road.intoTheCorner();
  road.tapText("Children");
  road.tapText("Add a child");
  road.type("leo");
  EXPECT_TRUE(findText(road.tree(), "Leo")) << "the name, capitalised";
  EXPECT_EQ(road.tapInto("btn_back.png"), "MainScreen");

  // As the first child: A traced, and a letter train finished.
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtn_1.png"), "AbcLevelScreen");
  EXPECT_EQ(road.tapInto("abcMenu_btn_1.png"), "AbcSelection");
  EXPECT_EQ(road.tapInto("capital_1.png"), "AbcdCapital");
  for (const tracing::StrokePath stroke : tracing::strokePaths(tracing::Kind::Capital, 1))
    road.traceStroke(stroke);
  std::vector<json> screens;
  for (int waited = 0; waited < 30 * 60 && screens.empty(); waited += 30) {
    road.step(30);
    screens = road.screens();
  }
  ASSERT_EQ(screens, std::vector<json>{"AbcdCapital"}) << "B follows A";
  for (const char* parent : {"AbcSelection", "AbcLevelScreen"}) EXPECT_EQ(road.backInto(), parent);
  EXPECT_EQ(road.tapInto("abcMenu_btn_6.png"), "SequenceGame");
  road.step(kDriveIn);
  const e2e::Train train = e2e::readTrain(road, "capital_");
  road.dragNode(e2e::choiceWithTag(train, train.hidden["tag"].get<int>(), true), train.hidden);
  road.step(kFinish);
  EXPECT_TRUE(road.find("btn_next.png")) << "the train is finished";
  EXPECT_EQ(road.tapInto("btn_back.png"), "AbcLevelScreen");
  EXPECT_EQ(road.backInto(), "MainLevelScreen");
  EXPECT_EQ(road.backInto(), "MainScreen");
  EXPECT_EQ(road.starsOnA(), 1);

  // The second child plays: no stars of the first.
  road.tap("animal_1.png");
  road.step(kPopIn);
  const auto leo = road.find("animal_2.png");
  ASSERT_TRUE(leo);
  road.tapNode(*leo);
  road.step(2);
  EXPECT_EQ(road.state()["child"], "Leo");
  EXPECT_EQ(road.starsOnA(), 0);

  // Export, remove the first child, import: the stars are back.
  road.intoTheCorner();
  road.tapText("Save & load");
  road.tapText("Export");
  // By default beside the progress files, in the data folder (where a page's download lands too).
  const std::string exportFile = road.game().dataDir() + "/plumvale-progress.json";
  ASSERT_TRUE(road.findTextStarting("Saved to ")) << "saved";
  const std::string exported = road.waitForFile(exportFile);
  EXPECT_NE(exported.find("\"train:letters\":1"), std::string::npos);
  EXPECT_NE(exported.find("\"capital:A\""), std::string::npos);
  road.tapText("Children");
  road.tapText("Remove");  // the first row: Child 1
  road.step(kPopIn);
  road.tap("btn_yes.png");
  road.step(2);
  EXPECT_FALSE(findText(road.tree(), "Child 1"));
  road.tapText("Save & load");
  road.tapText("Import");
  road.step(kPopIn);
  road.tap("btn_yes.png");
  road.step(2);
  EXPECT_TRUE(road.waitForTextStarting("Loaded 2 children"));
  std::filesystem::remove(exportFile);
  road.tapText("Export");
  EXPECT_EQ(road.waitForFile(exportFile, exported), exported) << "the round trip is exact";
  EXPECT_EQ(road.tapInto("btn_back.png"), "MainScreen");
  EXPECT_EQ(road.state()["child"], "Child 1") << "the first child of the file plays";
  EXPECT_EQ(road.starsOnA(), 1);
  EXPECT_EQ(road.game().quit(), 0);
}

}  // namespace
