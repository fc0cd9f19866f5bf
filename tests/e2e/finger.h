// A finger on the real binary, shared by the end-to-end road and the contact sheets: the frames of the
// splash and of a fade, and a stroke traced at a child's pace, so that both walk the game alike.
//
//   e2e::drawStroke(game, stroke, [](double x, double y) { return windowPoint(x, y); }, [&] { step(1); });
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "e2e/plumvale_process.h"
#include "tracing/stroke_paths.h"

namespace e2e {

// The whole frames of the splash (3.0 s) and of a fade (1.0 s), and a little more.
constexpr int kSplashAndFade = 4 * 60 + 2;
constexpr int kFade = 60 + 2;
// A finger's pace along a stroke: design units between two touch moves, and moves within one frame.
constexpr double kTraceStep = 4;
constexpr int kMovesPerFrame = 3;

// Down at the stroke's first point, moves every kTraceStep design units along it, up at its last point.
// `at` gives the protocol's "X Y" for a point of the stroke paths; `frame` runs one frame, after every
// kMovesPerFrame moves and after the lift.
template <class WindowPoint, class Frame>
void drawStroke(PlumvaleProcess& game, tracing::StrokePath stroke, WindowPoint at, Frame frame) {
  game.command("down " + at(stroke[0].x, stroke[0].y));
  int moves = 0;
  for (size_t i = 1; i < stroke.size(); ++i) {
    const double dx = stroke[i].x - stroke[i - 1].x;
    const double dy = stroke[i].y - stroke[i - 1].y;
    const int steps = std::max(1, static_cast<int>(std::hypot(dx, dy) / kTraceStep));
    for (int k = 1; k <= steps; ++k) {
      game.command("move " + at(stroke[i - 1].x + dx * k / steps, stroke[i - 1].y + dy * k / steps));
      if (++moves % kMovesPerFrame == 0) frame();
    }
  }
  game.command("up " + at(stroke.back().x, stroke.back().y));
  frame();
}

}  // namespace e2e
