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
  // The canvases are the outlines' size, under 600 units a side; a damaged table may say anything.
  static constexpr int kMaxCanvasSide = 4096;
  // The pictures' sizes in canvas units come from pixels at either density, a half unit off at most.
  static constexpr double kSizeSlack = 1;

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

  // Whether the table can place a picture of `width` x `height` canvas units named `file`: the canvas is
  // of a sane size and holds the picture whole where the table puts it. A picture it does not list cannot
  // be placed, but does not make the table wrong.
  bool fits(const std::string& file, double width, double height) const {
    const auto found = pictures.find(file);
    if (found == pictures.end()) return true;
    const double left = found->second.left, top = found->second.top;
    return canvasWidth > 0 && canvasHeight > 0 && canvasWidth <= kMaxCanvasSide &&
           canvasHeight <= kMaxCanvasSide && left >= 0 && top >= 0 &&
           left + width <= canvasWidth + kSizeSlack && top + height <= canvasHeight + kSizeSlack;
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
