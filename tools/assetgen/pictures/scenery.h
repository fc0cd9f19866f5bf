// Pieces of landscape and rooms for the backgrounds: sky, sun, clouds, hills, grass, trees, walls, bunting.
//
// Every background is 1820 x 768, wide enough for a 21:9 window (1792 design units at 768 high; the game
// centres it), and keeps its middle calm so that letters and pictures stand out. A background is composed
// on the 1366-wide frame in its middle, what a 16:9 window shows: coordinates are pixels of that frame, y
// down, and the pieces that run across the picture (sky, hills, grass, walls, floors) run on to its edges,
// which lie outside the frame (see across()). The draw functions are handed the canvas in frame coordinates.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "pictures/building_blocks.h"

namespace assetgen::pictures {

inline constexpr int kBackgroundW = 1820;
inline constexpr int kBackgroundH = 768;
inline constexpr int kFrameW = 1366;
// Where the frame lies inside a background, and the 1024-wide design canvas inside the frame.
inline constexpr double kFrameLeft = (kBackgroundW - kFrameW) / 2.0;
inline constexpr double kSafeLeft = (kFrameW - 1024) / 2.0;

// The picture's left and right edges in the canvas's present coordinates (the frame's, in a background).
struct Span {
  double left;
  double right;
  double width() const { return right - left; }
};
Span across(const Canvas& c);

// Deterministic scatter for grass, flowers and stars: the same pictures on every build.
class Dice final {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x1000000);
  }
  double range(double low, double high) { return low + (high - low) * next(); }

 private:
  uint32_t state_;
};

void sky(Canvas& c, const Rgba& top, const Rgba& bottom, double height);
void sun(Canvas& c, double cx, double cy, double r);
void cloud(Canvas& c, double cx, double cy, double scale, double alpha = 0.95);
// A band of rolling hills from y `top` (crests, varying by `wave`) down to the picture's bottom.
void hills(Canvas& c, double top, double wave, double phase, const Rgba& colour);
void grassTufts(Canvas& c, double y0, double y1, int count, const Rgba& colour, uint32_t seed);
void flowers(Canvas& c, double y0, double y1, int count, uint32_t seed, double size = 9);
void roundTree(Canvas& c, double x, double baseY, double height, const Rgba& crown);
void bunting(Canvas& c, double y, double sag, std::initializer_list<Rgba> colours);
void stars(Canvas& c, double y0, double y1, int count, const Rgba& colour, uint32_t seed);
void bubbles(Canvas& c, int count, uint32_t seed);
// A window in a wall with a bit of sky, a hill and a cloud behind it.
void window(Canvas& c, double x, double y, double w, double h);
// A wooden floor from `top` (its skirting board) down to the bottom edge.
void floorBoards(Canvas& c, double top);
void fence(Canvas& c, double y, double height, const Rgba& colour);
void bigLeaf(Canvas& c, double x, double y, double length, double angleDegrees, const Rgba& colour);
// A soft vignette so the picture's middle reads brighter than its edges.
void vignette(Canvas& c, double strength);

}  // namespace assetgen::pictures
