// The generated tracing pictures against the stroke data: one canvas per item, guide lines and segments
// trimmed to their ink and placed on it by the item's offsets table, on their paths, ink that the pixel hit
// test can see; every item one shape with its own holes only, standing clear of the floor, and the
// demonstrating hand inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "tracing/picture_offsets.h"
#include "tracing/start_badges.h"
#include "tracing/stroke_paths.h"
#include "tracing/stroke_tables.h"
#include "tracing/tracing_files.h"

namespace {

using tracing::Kind;

// A decoded picture of the resources folder (premultiplied, as the game draws it).
struct Picture {
  engine::Image image;
  bool loaded = false;
};

void load(const std::string& file, Picture& picture) {
  std::ifstream in(std::filesystem::path(PLUMVALE_RESOURCES) / file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  picture.loaded = !bytes.empty() && picture.image.initWithEncodedData(
                                         reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The item's picture offsets table; empty when it cannot be read.
tracing::PictureOffsets readOffsets(Kind kind, int item) {
  std::ifstream in(std::filesystem::path(PLUMVALE_RESOURCES) / tracing::pictureOffsetsFile(kind, item));
  return tracing::PictureOffsets::parse(
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

struct Point {
  double x;
  double y;
};

// The point halfway along piece `piece` of `pieces` equal lengths of a stroke, as the hand's path runs.
Point middleOfPiece(tracing::StrokePath stroke, int piece, int pieces) {
  if (stroke.size() == 1) return {static_cast<double>(stroke[0].x), static_cast<double>(stroke[0].y)};
  double total = 0;
  for (size_t i = 1; i < stroke.size(); ++i) {
    total += std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y);
  }
  double wanted = total * (piece + 0.5) / pieces;
  for (size_t i = 1; i < stroke.size(); ++i) {
    const double step = std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y);
    if (wanted <= step && step > 0) {
      const double t = wanted / step;
      return {stroke[i - 1].x + (stroke[i].x - stroke[i - 1].x) * t,
              stroke[i - 1].y + (stroke[i].y - stroke[i - 1].y) * t};
    }
    wanted -= step;
  }
  return {static_cast<double>(stroke.back().x), static_cast<double>(stroke.back().y)};
}

// The pixel of a picture that the scene shows at a design point (pictures are centred on
// tracing::kPictureCentre in the paths' frame, one pixel per design unit).
// A segment's picture is cut from that canvas at `offset`.
engine::Color4B pixelAtDesign(const engine::Image& image, Point p, int canvasWidth, int canvasHeight,
                              tracing::PictureOffset offset = {}) {
  const int x = static_cast<int>(std::floor(p.x - tracing::kPictureCentre.x + canvasWidth / 2.0));
  const int y = static_cast<int>(std::floor(canvasHeight / 2.0 - (p.y - tracing::kPictureCentre.y)));
  return image.pixelAt(x - offset.left, y - offset.top);
}
engine::Color4B pixelAtDesign(const engine::Image& image, Point p) {
  return pixelAtDesign(image, p, image.width(), image.height());
}

// Whether the picture's outermost rows and columns are clear: trimming cut no ink away.
bool borderIsClear(const engine::Image& image) {
  for (int x = 0; x < image.width(); ++x)
    if (image.pixelAt(x, 0).a != 0 || image.pixelAt(x, image.height() - 1).a != 0) return false;
  for (int y = 0; y < image.height(); ++y)
    if (image.pixelAt(0, y).a != 0 || image.pixelAt(image.width() - 1, y).a != 0) return false;
  return true;
}

// Whether every drawn pixel carries red, which is all the pixel hit test looks at.
bool inkHasRed(const engine::Image& image) {
  const uint8_t* p = image.pixels();
  for (size_t i = 0; i < image.byteCount(); i += 4) {
    if (p[i + 3] >= 8 && p[i] == 0) return false;
  }
  return true;
}

class TracingArt : public ::testing::TestWithParam<Kind> {};

// Loads a trimmed picture of the item and checks where the table places it: whole on the canvas, its ink
// whole inside its box. The offset, or nullopt when the picture or its entry is missing.
std::optional<tracing::PictureOffset> loadPlaced(const std::string& file,
                                                 const tracing::PictureOffsets& offsets, Picture& picture) {
  load(file, picture);
  const auto placed = offsets.pictures.find(file);
  if (!picture.loaded || placed == offsets.pictures.end()) return std::nullopt;
  const tracing::PictureOffset offset = placed->second;
  EXPECT_TRUE(offset.left >= 0 && offset.top >= 0 &&
              offset.left + picture.image.width() <= offsets.canvasWidth &&
              offset.top + picture.image.height() <= offsets.canvasHeight)
      << file << " reaches off its canvas";
  EXPECT_TRUE(borderIsClear(picture.image)) << file << " lost ink to its trim";
  return offset;
}

TEST_P(TracingArt, EveryItemHasItsPicturesOnOneCanvasWithTrimmedGuidesAndSegmentsOnTheirPaths) {
  const Kind kind = GetParam();
  for (int item = 1; item <= tracing::itemCount(kind); ++item) {
    SCOPED_TRACE(tracing::outlineFile(kind, item));
    Picture outline;
    load(tracing::outlineFile(kind, item), outline);
    ASSERT_TRUE(outline.loaded);
    const int width = outline.image.width();
    const int height = outline.image.height();
    // Even sides put the picture's centre on a pixel corner, so design units map to whole pixels.
    EXPECT_EQ(width % 2, 0);
    EXPECT_EQ(height % 2, 0);

    const tracing::PictureOffsets offsets = readOffsets(kind, item);
    EXPECT_EQ(offsets.canvasWidth, width);
    EXPECT_EQ(offsets.canvasHeight, height);
    EXPECT_EQ(offsets.pictures.size(),
              static_cast<size_t>(tracing::segmentTotal(kind, item) + tracing::strokeCount(kind, item)));

    const auto strokes = tracing::strokePaths(kind, item);
    int segment = 0;
    for (int s = 1; s <= tracing::strokeCount(kind, item); ++s) {
      const auto stroke = strokes[s - 1];
      Picture guide;
      const auto guideAt = loadPlaced(tracing::guideFile(kind, item, s), offsets, guide);
      ASSERT_TRUE(guideAt) << "guide " << s;
      const Point start{static_cast<double>(stroke[0].x), static_cast<double>(stroke[0].y)};
      const tracing::BadgePoint badge = tracing::startBadges(kind, item)[static_cast<size_t>(s - 1)];
      EXPECT_GT(pixelAtDesign(guide.image, {badge.x, badge.y}, width, height, *guideAt).a, 200)
          << "start badge of stroke " << s;
      EXPECT_GT(pixelAtDesign(outline.image, start).a, 200) << "outline under stroke " << s;

      const int pieces = tracing::strokeSegments(kind, item, s);
      for (int piece = 0; piece < pieces; ++piece) {
        ++segment;
        Picture picture;
        const auto offset = loadPlaced(tracing::segmentFile(kind, item, segment), offsets, picture);
        ASSERT_TRUE(offset) << "segment " << segment;
        const engine::Color4B ink =
            pixelAtDesign(picture.image, middleOfPiece(stroke, piece, pieces), width, height, *offset);
        EXPECT_EQ(ink.a, 255) << "segment " << segment << " is not on its path";
        EXPECT_GT(ink.r, 0) << "segment " << segment;
        EXPECT_TRUE(inkHasRed(picture.image)) << "segment " << segment;
      }
    }
    EXPECT_EQ(segment, tracing::segmentTotal(kind, item));
    // Nothing beyond the tables: the scenes load exactly T(n) segments and S(n) guide lines.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(PLUMVALE_RESOURCES) /
                                         tracing::segmentFile(kind, item, segment + 1)));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(PLUMVALE_RESOURCES) /
                                tracing::guideFile(kind, item, tracing::strokeCount(kind, item) + 1)));
  }
}

double strokeLength(tracing::StrokePath stroke) {
  double total = 0;
  for (size_t i = 1; i < stroke.size(); ++i)
    total += std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y);
  return total;
}

// Number tracing shows every stroke's guide line at once, and letters show them in turn over one another's
// traced ink: no start badge may stand on another badge, nor under another stroke's dots or arrow, and a
// badge moved off a shared start stays on its stroke's first segment, where a finger starts the stroke.
TEST_P(TracingArt, StartBadgesStandClearOfOneAnotherAndOfEveryOtherGuideLine) {
  const Kind kind = GetParam();
  constexpr double kBadge = tracing::kStartBadgeRadius + tracing::kStartBadgeRing;
  for (int item = 1; item <= tracing::itemCount(kind); ++item) {
    SCOPED_TRACE(tracing::outlineFile(kind, item));
    const tracing::PictureOffsets offsets = readOffsets(kind, item);
    const std::vector<tracing::BadgePoint> badges = tracing::startBadges(kind, item);
    const auto strokes = tracing::strokePaths(kind, item);
    ASSERT_EQ(badges.size(), strokes.size());
    std::vector<Picture> guides(badges.size());
    for (size_t s = 0; s < badges.size(); ++s) {
      load(tracing::guideFile(kind, item, static_cast<int>(s) + 1), guides[s]);
      ASSERT_TRUE(guides[s].loaded);
      const int stroke = static_cast<int>(s) + 1;
      EXPECT_LE(badges[s].along, strokeLength(strokes[s]) / tracing::strokeSegments(kind, item, stroke))
          << "badge " << stroke << " left its first segment";
      for (size_t other = 0; other < s; ++other)
        EXPECT_GE(tracing::badgeDistance(badges[s], badges[other]), 2 * kBadge)
            << "badges " << other + 1 << " and " << stroke << " overlap";
    }
    for (size_t s = 0; s < badges.size(); ++s) {
      for (size_t other = 0; other < guides.size(); ++other) {
        if (other == s) continue;
        const std::string file = tracing::guideFile(kind, item, static_cast<int>(other) + 1);
        const tracing::PictureOffset at = offsets.pictures.at(file);
        int covered = 0;
        for (double dy = -kBadge; dy <= kBadge; dy += 1) {
          for (double dx = -kBadge; dx <= kBadge; dx += 1) {
            if (std::hypot(dx, dy) > kBadge) continue;
            const engine::Image& image = guides[other].image;
            const int x = static_cast<int>(std::floor(badges[s].x + dx - tracing::kPictureCentre.x +
                                                      offsets.canvasWidth / 2.0)) -
                          at.left;
            const int y = static_cast<int>(std::floor(offsets.canvasHeight / 2.0 -
                                                      (badges[s].y + dy - tracing::kPictureCentre.y))) -
                          at.top;
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixelAt(x, y).a >= 64)
              ++covered;
          }
        }
        EXPECT_EQ(covered, 0) << "guide " << other + 1 << " runs over badge " << s + 1;
      }
    }
  }
}

// The enclosed holes of each item, A to Z, a to z, 1 to 20: the counters of its letters and digits.
constexpr std::array<int, 26> kCapitalHoles{1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int, 26> kSmallHoles{1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0,
                                          0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int, 20> kNumberHoles{0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1};

int holesOf(Kind kind, int item) {
  switch (kind) {
    case Kind::Capital:
      return kCapitalHoles[item - 1];
    case Kind::Small:
      return kSmallHoles[item - 1];
    case Kind::Number:
      return kNumberHoles[item - 1];
  }
  return 0;
}

// Where the scene centres an item's pictures, in design units.
Point sceneCentre(Kind kind) {
  const double drop = kind == Kind::Small ? tracing::kSmallLetterDrop : 0;
  return {static_cast<double>(tracing::kPictureCentre.x), tracing::kPictureCentre.y - drop};
}

// One channel of a picture the size of the item's canvas, indexed by pixel.
struct Plane {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> value;
  uint8_t at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? value[static_cast<size_t>(y) * width + x] : 0;
  }
  uint8_t atDesign(Point p) const {
    return at(static_cast<int>(std::floor(p.x - tracing::kPictureCentre.x + width / 2.0)),
              static_cast<int>(std::floor(height / 2.0 - (p.y - tracing::kPictureCentre.y))));
  }
};

// A transparent pixel: what lies outside an item and inside its holes (a soft shadow included).
constexpr uint8_t kOpen = 128;
// The outline's border colour, plum, against its light margin and the bright ink.
bool isBorder(const engine::Color4B& p) {
  return p.a >= 200 && p.r + p.g + p.b < 330;
}

Plane alphaOf(const engine::Image& image) {
  Plane plane{image.width(), image.height(),
              std::vector<uint8_t>(static_cast<size_t>(image.width()) * image.height())};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      plane.value[static_cast<size_t>(y) * image.width() + x] = image.pixelAt(x, y).a;
  return plane;
}

// Marks every open pixel connected (side by side) to the seed with `mark`.
void flood(const Plane& alpha, std::vector<int>& region, int seedX, int seedY, int mark) {
  std::vector<std::pair<int, int>> todo{{seedX, seedY}};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= alpha.width || y >= alpha.height) continue;
    const size_t i = static_cast<size_t>(y) * alpha.width + x;
    if (region[i] != 0 || alpha.value[i] >= kOpen) continue;
    region[i] = mark;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
}

// Open pixels by region: 1 for those joined to the canvas's edge, 2 and up for each hole; and the holes'
// sizes. A speck of a pixel or two where anti-aliased edges cross is no hole.
constexpr size_t kSmallestHole = 3;
std::vector<int> openRegions(const Plane& alpha, std::vector<size_t>& holeSizes) {
  std::vector<int> region(alpha.value.size(), 0);
  for (int x = 0; x < alpha.width; ++x) {
    flood(alpha, region, x, 0, 1);
    flood(alpha, region, x, alpha.height - 1, 1);
  }
  for (int y = 0; y < alpha.height; ++y) {
    flood(alpha, region, 0, y, 1);
    flood(alpha, region, alpha.width - 1, y, 1);
  }
  int next = 2;
  for (int y = 0; y < alpha.height; ++y) {
    for (int x = 0; x < alpha.width; ++x) {
      const size_t i = static_cast<size_t>(y) * alpha.width + x;
      if (region[i] != 0 || alpha.value[i] >= kOpen) continue;
      flood(alpha, region, x, y, next);
      holeSizes.push_back(static_cast<size_t>(std::count(region.begin(), region.end(), next)));
      ++next;
    }
  }
  return region;
}

int countHoles(const Plane& alpha) {
  std::vector<size_t> sizes;
  openRegions(alpha, sizes);
  return static_cast<int>(
      std::count_if(sizes.begin(), sizes.end(), [](size_t n) { return n >= kSmallestHole; }));
}

// The separate pieces of the outline's light inside: one for a letter made in one piece, more where a dot
// or a second digit stands apart, or where an outline runs inside the item between two strokes that should
// have made one shape. Anti-aliased specks where borders cross are no piece.
constexpr size_t kSmallestPiece = 20;
int countPieces(const engine::Image& outline) {
  const int w = outline.width(), h = outline.height();
  std::vector<bool> seen(static_cast<size_t>(w) * h, false);
  const auto inside = [&](int x, int y) {
    const engine::Color4B p = outline.pixelAt(x, y);
    return p.a >= 200 && !isBorder(p);
  };
  int pieces = 0;
  for (int y0 = 0; y0 < h; ++y0) {
    for (int x0 = 0; x0 < w; ++x0) {
      if (seen[static_cast<size_t>(y0) * w + x0] || !inside(x0, y0)) continue;
      size_t size = 0;
      std::vector<std::pair<int, int>> todo{{x0, y0}};
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        const size_t i = static_cast<size_t>(y) * w + x;
        if (seen[i] || !inside(x, y)) continue;
        seen[i] = true;
        ++size;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
      }
      if (size >= kSmallestPiece) ++pieces;
    }
  }
  return pieces;
}

// Small i and j have their dot, the numbers from 10 their two digits.
int piecesOf(Kind kind, int item) {
  if (kind == Kind::Small && (item == 9 || item == 10)) return 2;
  if (kind == Kind::Number && item >= 10) return 2;
  return 1;
}

double distance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The point of a stroke's control polyline nearest to p.
Point nearestOn(tracing::StrokePath stroke, Point p) {
  Point best{static_cast<double>(stroke[0].x), static_cast<double>(stroke[0].y)};
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Point a{static_cast<double>(stroke[i - 1].x), static_cast<double>(stroke[i - 1].y)};
    const Point b{static_cast<double>(stroke[i].x), static_cast<double>(stroke[i].y)};
    const double step = distance(a, b);
    const double t =
        step > 0
            ? std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (step * step), 0.0, 1.0)
            : 0;
    const Point q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    if (distance(q, p) < distance(best, p)) best = q;
  }
  return best;
}

Point endOf(tracing::StrokePath stroke, bool start) {
  const tracing::PathPoint p = start ? stroke.front() : stroke.back();
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// The item's pictures as the child sees them at the start and at the end: the outline, and every
// segment revealed over it.
struct ItemPictures {
  Picture outline;
  Plane outlineAlpha;
  Plane ink;  // how opaque all the segments are together
};

// False unless the outline and every segment load, all on one canvas.
bool loadItem(Kind kind, int item, ItemPictures& pictures) {
  load(tracing::outlineFile(kind, item), pictures.outline);
  if (!pictures.outline.loaded) return false;
  pictures.outlineAlpha = alphaOf(pictures.outline.image);
  pictures.ink = {pictures.outlineAlpha.width, pictures.outlineAlpha.height,
                  std::vector<uint8_t>(pictures.outlineAlpha.value.size(), 0)};
  const tracing::PictureOffsets offsets = readOffsets(kind, item);
  for (int k = 1; k <= tracing::segmentTotal(kind, item); ++k) {
    const std::string file = tracing::segmentFile(kind, item, k);
    Picture segment;
    load(file, segment);
    const auto placed = offsets.pictures.find(file);
    if (!segment.loaded || placed == offsets.pictures.end()) return false;
    const Plane alpha = alphaOf(segment.image);
    // Laid one over the other where the scene draws them.
    for (int y = 0; y < alpha.height; ++y) {
      for (int x = 0; x < alpha.width; ++x) {
        const int canvasX = x + placed->second.left, canvasY = y + placed->second.top;
        if (canvasX >= pictures.ink.width || canvasY >= pictures.ink.height) return false;
        uint8_t& ink = pictures.ink.value[static_cast<size_t>(canvasY) * pictures.ink.width + canvasX];
        ink = static_cast<uint8_t>(255 - (255 - ink) * (255 - alpha.at(x, y)) / 255);
      }
    }
  }
  return true;
}

// The lowest design y of the picture's drawn pixels, as the scene shows it.
double lowestInk(const Plane& alpha, Kind kind) {
  for (int y = alpha.height - 1; y >= 0; --y)
    for (int x = 0; x < alpha.width; ++x)
      if (alpha.at(x, y) >= kOpen) return sceneCentre(kind).y + alpha.height / 2.0 - (y + 1);
  return sceneCentre(kind).y;
}

TEST_P(TracingArt, EveryItemIsOneShapeWithItsOwnHolesStandingClearOfTheFloor) {
  const Kind kind = GetParam();
  const double pen = tracing::penWidth(kind);
  // Strokes whose outlines would touch are joined.
  const double reach = pen + 2 * tracing::kOutlineRim;
  for (int item = 1; item <= tracing::itemCount(kind); ++item) {
    SCOPED_TRACE(tracing::outlineFile(kind, item));
    auto pictures = std::make_unique<ItemPictures>();
    ASSERT_TRUE(loadItem(kind, item, *pictures));
    EXPECT_EQ(countHoles(pictures->outlineAlpha), holesOf(kind, item)) << "holes in the outline";
    EXPECT_EQ(countHoles(pictures->ink), holesOf(kind, item)) << "holes in the finished ink";
    EXPECT_EQ(countPieces(pictures->outline.image), piecesOf(kind, item))
        << "pieces, an outline between them";

    // Where an end meets another stroke, the ink runs on into it without a notch: along the way there and,
    // where two ends meet, across the corner they make.
    const auto strokes = tracing::strokePaths(kind, item);
    for (size_t i = 0; i < strokes.size(); ++i) {
      for (const bool start : {true, false}) {
        const Point end = endOf(strokes[i], start);
        for (size_t j = 0; j < strokes.size(); ++j) {
          if (j == i) continue;
          const Point nearEnd =
              distance(endOf(strokes[j], true), end) < distance(endOf(strokes[j], false), end)
                  ? endOf(strokes[j], true)
                  : endOf(strokes[j], false);
          const bool endsMeet = distance(nearEnd, end) < reach;
          const Point to = endsMeet ? nearEnd : nearestOn(strokes[j], end);
          const double gap = distance(to, end);
          if (gap >= reach) continue;
          const Point across{gap > 0 ? -(to.y - end.y) / gap : 0, gap > 0 ? (to.x - end.x) / gap : 0};
          const double side = endsMeet ? pen / 2 - 4 : 0;
          for (double t = 0; t <= 1; t += 0.05) {
            for (const double s : {-side, 0.0, side}) {
              const Point p{end.x + (to.x - end.x) * t + across.x * s,
                            end.y + (to.y - end.y) * t + across.y * s};
              EXPECT_GE(pictures->ink.atDesign(p), 250) << "stroke " << i + 1 << " does not join stroke "
                                                        << j + 1 << " at (" << p.x << ", " << p.y << ")";
            }
          }
        }
      }
    }

    const double bottom = lowestInk(pictures->outlineAlpha, kind);
    EXPECT_GE(bottom, tracing::kFloorHeight + 4) << "on the floor";
    EXPECT_GE(bottom, 40) << "at the window's edge";
  }
}

// The hand's fingertip is the picture's centre; wherever the demonstration takes it, all of it shows.
TEST(TracingHand, StaysInsideTheWindowOnEveryPath) {
  Picture hand;
  load("hand.png", hand);
  ASSERT_TRUE(hand.loaded);
  const Plane alpha = alphaOf(hand.image);
  int left = alpha.width, right = 0, top = alpha.height, bottom = 0;
  for (int y = 0; y < alpha.height; ++y) {
    for (int x = 0; x < alpha.width; ++x) {
      if (alpha.at(x, y) < 8) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  for (const Kind kind : {Kind::Capital, Kind::Small}) {
    const double drop = kind == Kind::Small ? tracing::kSmallLetterDrop : 0;
    for (int item = 1; item <= tracing::itemCount(kind); ++item) {
      for (const tracing::StrokePath stroke : tracing::strokePaths(kind, item)) {
        for (const tracing::PathPoint p : stroke) {
          SCOPED_TRACE(tracing::outlineFile(kind, item) + " at " + std::to_string(p.x) + ", " +
                       std::to_string(p.y));
          const double y = p.y - drop;
          EXPECT_GE(p.x - alpha.width / 2.0 + left, 0);
          EXPECT_LE(p.x - alpha.width / 2.0 + right, 1024);
          EXPECT_GE(y - (bottom - alpha.height / 2.0), 0);
          EXPECT_LE(y + (alpha.height / 2.0 - top), 768);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TracingArt, ::testing::Values(Kind::Capital, Kind::Small, Kind::Number),
                         [](const auto& info) {
                           return info.param == Kind::Capital ? "Capitals"
                                  : info.param == Kind::Small ? "SmallLetters"
                                                              : "Numbers";
                         });

}  // namespace
