// Where each trimmed picture of an item sits on its canvas. A segment's or guide line's picture holds only
// the box round its ink; the item's offsets table gives the canvas size and each picture's top-left corner
// on it, so that a sprite can stand in for the whole canvas. The generator writes the table and the scenes
// read it; header only, so the generator needs nothing else of the game.
//   canvas 576 588
//   character_13_2_1.png 88 402
#pragma once

#include <map>
#include <sstream>
#include <string>

namespace tracing {

// In canvas pixels, which are design units: origin top-left.
struct PictureOffset {
  int left = 0;
  int top = 0;
};

struct PictureOffsets {
  int canvasWidth = 0;
  int canvasHeight = 0;
  std::map<std::string, PictureOffset> pictures;

  std::string format() const {
    std::ostringstream out;
    out << "canvas " << canvasWidth << ' ' << canvasHeight << '\n';
    for (const auto& [file, offset] : pictures)
      out << file << ' ' << offset.left << ' ' << offset.top << '\n';
    return out.str();
  }

  // An unreadable line is left out; a table without a canvas line has no canvas (width 0).
  static PictureOffsets parse(const std::string& text) {
    PictureOffsets table;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string name;
      int first = 0;
      int second = 0;
      if (!(fields >> name >> first >> second)) continue;
      if (name == "canvas") {
        table.canvasWidth = first;
        table.canvasHeight = second;
      } else {
        table.pictures[name] = {first, second};
      }
    }
    return table;
  }
};

}  // namespace tracing
