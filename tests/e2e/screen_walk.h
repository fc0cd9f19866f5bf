// A walk of the real plumvale binary through every screen there is, in the order a child meets them,
// stopping at each moment worth a picture: the contact sheets shoot them, the window tests compare what a
// real window shows there with the headless game.
//   e2e::PlumvaleProcess game({"--size", "1024x768", "--seed", "1"});
//   e2e::ScreenWalk walk(game, {1024, 768}, [&](const std::string& name) { game.command("shot ..."); });
//   walkEveryScreen(walk);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "e2e/plumvale_process.h"
#include "tracing/stroke_paths.h"

namespace e2e {

struct WindowSize {
  int width;
  int height;
};

// "1024x768" as a size; nullopt when it is none.
std::optional<WindowSize> parseSize(const std::string& text);

class ScreenWalk final {
 public:
  // `moment` is called at each moment of the walk with its name, the game having drawn it.
  ScreenWalk(PlumvaleProcess& game, WindowSize size, std::function<void(const std::string&)> moment)
      : game_(game), size_(size), moment_(std::move(moment)) {}

  void step(int frames);
  // The back key, and the screen it leads to.
  void back(const std::string& screen);
  void back();
  // Taps the middle of the first node drawn from `texture`, and the screen that leads to (none: the same).
  void tap(const std::string& texture, const std::string& screen = "");
  // Draws the first `strokes` strokes of the item the running tracing scene shows.
  void trace(tracing::Kind kind, int item, int strokes);
  void moment(const std::string& name) { moment_(name); }
  // Something went otherwise than the walk expects: a node missing, another screen.
  bool failed() const { return failed_; }

 private:
  void fail(const std::string& why);
  // The screen that started last since the previous look.
  void expectScreen(const std::string& screen);
  // The window point (origin top left) where a scene shows a point of the stroke paths.
  std::string windowPoint(tracing::Kind kind, double x, double y) const;
  void traceStroke(tracing::Kind kind, tracing::StrokePath stroke);

  PlumvaleProcess& game_;
  WindowSize size_;
  std::function<void(const std::string&)> moment_;
  bool failed_ = false;
};

// Every screen there is; each road starts where the last one ended. Start it on a fresh game.
void walkEveryScreen(ScreenWalk& walk);

}  // namespace e2e
