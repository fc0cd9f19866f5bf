// The generated tracing pictures against the stroke data: one canvas per item, segments trimmed to their ink
// and placed on it by the item's offsets table, on their paths, with ink that the pixel hit test can see.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "tracing/segment_offsets.h"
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

TEST_P(TracingArt, EveryItemHasItsPicturesOnOneCanvasWithTrimmedSegmentsOnTheirPaths) {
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

    std::ifstream table(std::filesystem::path(PLUMVALE_RESOURCES) / tracing::segmentOffsetsFile(kind, item));
    ASSERT_TRUE(table.good());
    const tracing::SegmentOffsets offsets = tracing::SegmentOffsets::parse(
        std::string((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>()));
    EXPECT_EQ(offsets.canvasWidth, width);
    EXPECT_EQ(offsets.canvasHeight, height);
    EXPECT_EQ(offsets.pictures.size(), static_cast<size_t>(tracing::segmentTotal(kind, item)));

    const auto strokes = tracing::strokePaths(kind, item);
    int segment = 0;
    for (int s = 1; s <= tracing::strokeCount(kind, item); ++s) {
      const auto stroke = strokes[s - 1];
      Picture guide;
      load(tracing::guideFile(kind, item, s), guide);
      ASSERT_TRUE(guide.loaded) << "guide " << s;
      EXPECT_EQ(guide.image.width(), width);
      EXPECT_EQ(guide.image.height(), height);
      const Point start{static_cast<double>(stroke[0].x), static_cast<double>(stroke[0].y)};
      EXPECT_GT(pixelAtDesign(guide.image, start).a, 200) << "start dot of stroke " << s;
      EXPECT_GT(pixelAtDesign(outline.image, start).a, 200) << "outline under stroke " << s;

      const int pieces = tracing::strokeSegments(kind, item, s);
      for (int piece = 0; piece < pieces; ++piece) {
        ++segment;
        const std::string file = tracing::segmentFile(kind, item, segment);
        Picture picture;
        load(file, picture);
        ASSERT_TRUE(picture.loaded) << "segment " << segment;
        const auto placed = offsets.pictures.find(file);
        ASSERT_NE(placed, offsets.pictures.end()) << "segment " << segment << " has no offset";
        const tracing::PictureOffset offset = placed->second;
        EXPECT_TRUE(offset.left >= 0 && offset.top >= 0 && offset.left + picture.image.width() <= width &&
                    offset.top + picture.image.height() <= height)
            << "segment " << segment << " reaches off its canvas";
        EXPECT_TRUE(borderIsClear(picture.image)) << "segment " << segment << " lost ink to its trim";
        const engine::Color4B ink =
            pixelAtDesign(picture.image, middleOfPiece(stroke, piece, pieces), width, height, offset);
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

INSTANTIATE_TEST_SUITE_P(AllKinds, TracingArt, ::testing::Values(Kind::Capital, Kind::Small, Kind::Number),
                         [](const auto& info) {
                           return info.param == Kind::Capital ? "Capitals"
                                  : info.param == Kind::Small ? "SmallLetters"
                                                              : "Numbers";
                         });

}  // namespace
