// The pixel hit test of every tracing segment against its recorded answers: how the segment pictures are
// stored may change, where a touch covers a segment may not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "toolkit/pixel_collision.h"
#include "tracing/tracing_layer.h"

namespace tracing::test {
namespace {

// The grid over a stroke's box widened by the ink on either side, in design units.
constexpr int kGridSteps = 10;
constexpr double kInkMargin = 40;
constexpr double kPathStep = 16;

// The points a segment of `stroke` is tried at: a grid over the stroke's box and points along its path.
std::vector<engine::Vec2> probePoints(Kind kind, StrokePath stroke) {
  double left = stroke[0].x, right = stroke[0].x, bottom = stroke[0].y, top = stroke[0].y;
  for (const PathPoint& p : stroke) {
    left = std::min<double>(left, p.x);
    right = std::max<double>(right, p.x);
    bottom = std::min<double>(bottom, p.y);
    top = std::max<double>(top, p.y);
  }
  left -= kInkMargin;
  right += kInkMargin;
  bottom -= kInkMargin;
  top += kInkMargin;
  std::vector<engine::Vec2> points = walkStroke(kind, stroke, kPathStep);
  for (int i = 0; i <= kGridSteps; ++i)
    for (int j = 0; j <= kGridSteps; ++j)
      points.push_back(windowPointOf(kind, left + (right - left) * i / kGridSteps,
                                     bottom + (top - bottom) * j / kGridSteps));
  return points;
}

// One character a segment's answer at every probe point, '1' a hit; segments apart by spaces.
std::string hitAnswers(const TracingLayer& layer, Kind kind, int n) {
  std::string answers;
  const std::span<const StrokePath> strokes = strokePaths(kind, n);
  int stroke = 1;
  for (int k = 1; k <= segmentTotal(kind, n); ++k) {
    while (k > strokeEnd(kind, n, stroke)) ++stroke;
    engine::Sprite* segment = layer.segment(k);
    if (!answers.empty()) answers += ' ';
    for (const engine::Vec2 window : probePoints(kind, strokes[stroke - 1])) {
      const engine::Vec2 inLayer = segment->parent()->convertToNodeSpace(window);
      answers += PixelCollision::getInstance()->collidesWithPoint(segment, inLayer) ? '1' : '0';
    }
  }
  return answers;
}

std::map<std::string, std::string> recordedAnswers() {
  std::map<std::string, std::string> answers;
  std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "segment_hits.txt");
  std::string name, line;
  while (file >> name && std::getline(file, line)) answers[name] = line.substr(1);
  return answers;
}

class SegmentHitsOfEveryItem : public engine::test::DirectorTest,
                               public ::testing::WithParamInterface<Item> {};

TEST_P(SegmentHitsOfEveryItem, MatchTheRecordedAnswers) {
  const auto [kind, n] = GetParam();
  TracingLayer* layer = startItem(kind, n);
  ASSERT_NE(layer, nullptr);
  const std::string answers = hitAnswers(*layer, kind, n);
  const auto recorded = recordedAnswers();
  const auto found = recorded.find(nameOf(GetParam()));
  ASSERT_NE(found, recorded.end()) << "no recorded answers; today's are:\n"
                                   << nameOf(GetParam()) << ' ' << answers;
  EXPECT_EQ(answers, found->second);
}

INSTANTIATE_TEST_SUITE_P(AllItems, SegmentHitsOfEveryItem, ::testing::ValuesIn(everyItem()), testName);

}  // namespace
}  // namespace tracing::test
