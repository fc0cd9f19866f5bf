// A road is one walk through the game as a child goes it: the real binary from its launch, screen after
// screen, driven over the automation protocol. The end-to-end tests are roads: each steps frames and keeps
// every event, finds nodes by their picture, taps them, traces strokes and drags between nodes as a finger
// does, and checks the screens and events that come.
//
//   e2e::Road road;
//   road.reachMenu();
//   EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/finger.h"
#include "e2e/plumvale_process.h"
#include "tracing/stroke_paths.h"

namespace e2e {

using nlohmann::json;

// A drag's pace: window points between two touch moves.
constexpr double kDragStep = 8;

// Where a screen made for a 1024 x 768 window is shown in the window: its scene's top-left corner in window
// points, and window points per design unit.
struct Shown {
  double left = 0, top = 0, scale = 1;
};

// A walk through the game: remembers every event it has read, and finds nodes by their picture.
class Road {
 public:
  explicit Road(const std::string& dataDir = "") : game_({}, dataDir) {}
  // With more command-line arguments, such as a window size.
  Road(const std::vector<std::string>& arguments, const std::string& dataDir) : game_(arguments, dataDir) {}

  PlumvaleProcess& game() { return game_; }

  // Runs frames and collects what happened, unless the game has left by then.
  void step(int frames) {
    game_.command("step " + std::to_string(frames));
    const json answer = game_.command("events");
    if (answer.is_object())
      for (const json& event : answer["events"]) seen_.push_back(event);
  }
  // The `field` values of the events of `type` since the last look at that type.
  std::vector<json> take(const std::string& type, const std::string& field) {
    std::vector<json> values;
    for (size_t i = read_[type]; i < seen_.size(); ++i)
      if (seen_[i]["type"] == type) values.push_back(seen_[i].value(field, json()));
    read_[type] = seen_.size();
    return values;
  }
  // The screens that started since the last look.
  std::vector<json> screens() { return take("scene", "class"); }

  json tree() { return game_.command("tree")["tree"]; }
  // The first node drawn from `texture`, depth first.
  std::optional<json> find(const std::string& texture) { return find(tree(), texture); }
  void tap(const std::string& texture) {
    const auto node = find(texture);
    ASSERT_TRUE(node) << texture;
    tapNode(*node);
  }
  // A tap on the centre of a node of the tree.
  void tapNode(const json& node) {
    const auto [x, y] = centreOf(node);
    game_.command("tap " + std::to_string(x) + " " + std::to_string(y));
    step(1);
  }
  // Down on the first node's centre, moves a few points at a time to the second's, up there.
  void drag(const std::string& fromTexture, const std::string& toTexture) {
    const auto from = find(fromTexture), to = find(toTexture);
    ASSERT_TRUE(from) << fromTexture;
    ASSERT_TRUE(to) << toTexture;
    dragNode(*from, *to);
  }
  void dragNode(const json& from, const json& to) {
    const auto [x0, y0] = centreOf(from);
    const auto [x1, y1] = centreOf(to);
    const auto at = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y); };
    game_.command("down " + at(x0, y0));
    step(1);
    const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / kDragStep));
    for (int k = 1; k <= steps; ++k) {
      game_.command("move " + at(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps));
      if (k % kMovesPerFrame == 0) step(1);
    }
    game_.command("up " + at(x1, y1));
    step(1);
  }
  // The first node whose text starts with `start`, depth first.
  std::optional<json> findTextStarting(const std::string& start) { return findTextStarting(tree(), start); }
  // Reads the grown-ups' gate off its board ("Tap four, nine, two, seven") and taps its keys in order.
  void answerTheGate() {
    const auto prompt = findTextStarting("Tap ");
    ASSERT_TRUE(prompt) << "no gate";
    const std::vector<std::string> names = {"one", "two",   "three", "four", "five",
                                            "six", "seven", "eight", "nine"};
    std::string words = prompt->value("text", "").substr(4);
    for (size_t start = 0; start < words.size();) {
      const size_t end = std::min(words.find(", ", start), words.size());
      const auto number =
          std::find(names.begin(), names.end(), words.substr(start, end - start)) - names.begin();
      tap("machNumber_" + std::to_string(number + 1) + ".png");
      start = end + 2;
    }
  }
  void back() {
    game_.command("key back");
    step(1);
  }

  // From launch to the main menu.
  void reachMenu() {
    step(kSplashAndFade);
    ASSERT_EQ(screens(), (std::vector<json>{"SplashScreen", "MainScreen"}));
  }
  // Taps, then lets the fade end; the screen that came.
  json tapInto(const std::string& texture) {
    tap(texture);
    step(kFade);
    const auto started = screens();
    return started.empty() ? json() : started.back();
  }
  // Where the running screen, made for a 1024 x 768 window, is shown now.
  Shown shown() {
    const json box = tree()["box"];
    return {box[0].get<double>(), box[1].get<double>(), box[2].get<double>() / 1024};
  }
  // Traces the stroke at a finger's pace. The screen was made for a 1024 x 768 window, so design and screen
  // points agree but for y, which grows downwards in the window; `shown` says where the screen is shown.
  void traceStroke(tracing::StrokePath stroke, Shown shown = {}) {
    const auto at = [shown](double x, double y) {
      return std::to_string(shown.left + x * shown.scale) + " " +
             std::to_string(shown.top + (768 - y) * shown.scale);
    };
    drawStroke(game_, stroke, at, [this] { step(1); });
  }

  json backInto() {
    back();
    step(kFade);
    const auto started = screens();
    return started.empty() ? json() : started.back();
  }

 private:
  // The centre of a node's box, in window points.
  static std::pair<double, double> centreOf(const json& node) {
    const json& box = node["box"];
    return {box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
  }
  static std::optional<json> findTextStarting(const json& node, const std::string& start) {
    if (node.value("text", "").starts_with(start)) return node;
    for (const json& child : node.value("children", json::array()))
      if (auto found = findTextStarting(child, start)) return found;
    return std::nullopt;
  }
  static std::optional<json> find(const json& node, const std::string& texture) {
    if (node.value("texture", "") == texture) return node;
    for (const json& child : node.value("children", json::array()))
      if (auto found = find(child, texture)) return found;
    return std::nullopt;
  }

  PlumvaleProcess game_;
  std::vector<json> seen_;
  std::map<std::string, size_t> read_;
};

}  // namespace e2e
