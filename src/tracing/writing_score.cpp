// Resampling, normalising and the time-warped distance between the child's strokes and the item's.
#include "tracing/writing_score.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tracing/stroke_paths.h"

namespace tracing {

namespace {

double lengthOf(const WrittenStroke& stroke) {
  double total = 0;
  for (size_t i = 1; i < stroke.size(); ++i) total += stroke[i].distance(stroke[i - 1]);
  return total;
}

// `count` points evenly spaced along the stroke, its ends included; a dot (or a stroke that never moved)
// is its first point, repeated.
WrittenStroke resampled(const WrittenStroke& stroke, int count) {
  const double total = lengthOf(stroke);
  if (stroke.empty()) return {};
  if (total <= 0 || count < 2) return WrittenStroke(count, stroke.front());
  WrittenStroke points{stroke.front()};
  const double step = total / (count - 1);
  double along = 0;
  size_t i = 1;
  for (int k = 1; k < count - 1; ++k) {
    const double wanted = k * step;
    while (i < stroke.size() && along + stroke[i].distance(stroke[i - 1]) < wanted) {
      along += stroke[i].distance(stroke[i - 1]);
      ++i;
    }
    if (i >= stroke.size()) break;
    const double piece = stroke[i].distance(stroke[i - 1]);
    const float u = piece > 0 ? static_cast<float>((wanted - along) / piece) : 0;
    points.push_back(stroke[i - 1] + (stroke[i] - stroke[i - 1]) * u);
  }
  while (static_cast<int>(points.size()) < count - 1) points.push_back(stroke.back());
  points.push_back(stroke.back());
  return points;
}

struct Frame {
  engine::Vec2 centre;
  double spread = 1;  // root mean square distance from the centre
};

// The centre and spread of the ink, each stroke weighing as long as it is, so that a dot moves neither.
Frame frameOf(const Writing& writing) {
  double total = 0;
  for (const WrittenStroke& stroke : writing) total += lengthOf(stroke);
  std::vector<engine::Vec2> cloud;
  constexpr int kCloudPoints = 128;
  for (const WrittenStroke& stroke : writing) {
    const int count = total > 0 ? std::max(1, static_cast<int>(kCloudPoints * lengthOf(stroke) / total)) : 1;
    const WrittenStroke points = resampled(stroke, count);
    cloud.insert(cloud.end(), points.begin(), points.end());
  }
  Frame frame;
  if (cloud.empty()) return frame;
  double x = 0, y = 0;
  for (const engine::Vec2 p : cloud) x += p.x, y += p.y;
  frame.centre = {static_cast<float>(x / cloud.size()), static_cast<float>(y / cloud.size())};
  double squares = 0;
  for (const engine::Vec2 p : cloud) squares += std::pow(p.distance(frame.centre), 2);
  frame.spread = std::max(std::sqrt(squares / cloud.size()), 1e-6);
  return frame;
}

WrittenStroke normalised(const WrittenStroke& stroke, const Frame& frame) {
  WrittenStroke points = resampled(stroke, kStrokePoints);
  for (engine::Vec2& p : points) p = (p - frame.centre) / static_cast<float>(frame.spread);
  return points;
}

// The mean distance of matched points along the cheapest alignment that keeps both orders, ends to ends.
double warpedDistance(const WrittenStroke& a, const WrittenStroke& b) {
  const size_t n = a.size(), m = b.size();
  if (n == 0 || m == 0) return std::numeric_limits<double>::infinity();
  struct Cell {
    double cost;
    int steps;
  };
  const Cell far{std::numeric_limits<double>::infinity(), 0};
  std::vector<Cell> previous(m + 1, far), current(m + 1, far);
  previous[0] = {0, 0};
  for (size_t i = 1; i <= n; ++i) {
    current.assign(m + 1, far);
    for (size_t j = 1; j <= m; ++j) {
      const double d = a[i - 1].distance(b[j - 1]);
      const Cell* best = &previous[j - 1];
      if (previous[j].cost < best->cost) best = &previous[j];
      if (current[j - 1].cost < best->cost) best = &current[j - 1];
      current[j] = {best->cost + d, best->steps + 1};
    }
    std::swap(previous, current);
  }
  return previous[m].cost / std::max(1, previous[m].steps);
}

double scoreOf(double distance) {
  const double t = (distance - kPerfectDistance) / (kZeroDistance - kPerfectDistance);
  return 100 * std::clamp(1 - t, 0.0, 1.0);
}

int starsOf(double score) {
  if (score >= kThreeStarScore) return 3;
  if (score >= kTwoStarScore) return 2;
  return 1;
}

}  // namespace

Writing modelWriting(Kind kind, int item) {
  Writing writing;
  for (const StrokePath stroke : strokePaths(kind, item)) {
    WrittenStroke points;
    for (const PathPoint p : stroke) points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    writing.push_back(std::move(points));
  }
  return writing;
}

WritingScore scoreWriting(const Writing& model, const Writing& written) {
  WritingScore result;
  if (model.empty() || written.empty()) return result;
  const Frame modelFrame = frameOf(model);
  const Frame writtenFrame = frameOf(written);
  double total = 0;
  for (const WrittenStroke& stroke : model) total += lengthOf(stroke);
  double weights = 0;
  double sum = 0;
  for (size_t s = 0; s < model.size(); ++s) {
    const double weight = std::max(kLeastStrokeWeight, total > 0 ? lengthOf(model[s]) / total : 1.0);
    // A stroke the child left out is as far off as the whole figure is wide.
    const double d = s < written.size() ? warpedDistance(normalised(model[s], modelFrame),
                                                         normalised(written[s], writtenFrame))
                                        : 1.0;
    sum += weight * d;
    weights += weight;
    result.worstStroke = std::max(result.worstStroke, d);
  }
  result.distance = sum / weights;
  result.score = scoreOf(result.distance);
  // The worst stroke counts by itself, at half weight: one stroke far off spoils a writing even when the
  // others are fine.
  result.score = std::min(result.score, scoreOf(result.worstStroke / 2));
  result.stars = starsOf(result.score);
  if (written.size() != model.size()) {
    result.stars = 1;
    result.score = std::min(result.score, kTwoStarScore - 1);
  }
  return result;
}

}  // namespace tracing
