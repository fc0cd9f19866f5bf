// The strokes' centre lines on the screen, and the nearest place on them.
#include "tracing/ink_map.h"

#include <algorithm>
#include <cmath>

#include "tracing/stroke_paths.h"

namespace tracing {

namespace {

// Places an item's strokes on the screen once, in the constructor, and answers every later
// question from those polylines. Points and lengths sit in parallel lists, stroke s at index s -
// 1, and line() and length() check the range for the other methods. Touches become fractions of a
// stroke's length through placeOn(), and pointAt() goes the other way; segments are compared on
// the same 0 to 1 scale.
const std::vector<engine::Vec2> kNoLine;

double distanceOf(engine::Vec2 a, engine::Vec2 b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

}  // namespace

InkMap::InkMap(Kind kind, int item, engine::Vec2 centre, float scale)
    : kind_(kind), item_(item), centre_(centre), scale_(scale), inkRadius_(penWidth(kind) * scale / 2.0) {
  for (const StrokePath stroke : strokePaths(kind, item)) {
    std::vector<engine::Vec2> line;
    for (const PathPoint p : stroke)
      line.push_back(fromDesign({static_cast<float>(p.x), static_cast<float>(p.y)}));
    double total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += distanceOf(line[i - 1], line[i]);
    lines_.push_back(std::move(line));
    lengths_.push_back(total);
  }
}

engine::Vec2 InkMap::fromDesign(engine::Vec2 design) const {
  return {centre_.x + (design.x - kPictureCentre.x) * scale_,
          centre_.y + (design.y - kPictureCentre.y) * scale_};
}

// The inverse of fromDesign(); it divides by the scale, which must therefore not be 0.
engine::Vec2 InkMap::toDesign(engine::Vec2 point) const {
  return {kPictureCentre.x + (point.x - centre_.x) / scale_,
          kPictureCentre.y + (point.y - centre_.y) / scale_};
}

const std::vector<engine::Vec2>& InkMap::line(int stroke) const {
  return stroke >= 1 && stroke <= strokeCount() ? lines_[stroke - 1] : kNoLine;
}

double InkMap::length(int stroke) const {
  return stroke >= 1 && stroke <= strokeCount() ? lengths_[stroke - 1] : 0;
}

InkPlace InkMap::placeOn(int stroke, engine::Vec2 point) const {
  const std::vector<engine::Vec2>& points = line(stroke);
  InkPlace best;
  if (points.empty()) return best;
  // Starting from the first point gives a one-point stroke, which has no pieces to walk, its
  // answer: fraction 0.
  best = {stroke, 0, distanceOf(point, points.front())};
  const double total = length(stroke);
  double along = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const engine::Vec2 a = points[i - 1], b = points[i];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double piece = std::hypot(dx, dy);
    // Repeated points make a piece of length 0, which would divide by zero in the projection.
    if (piece > 0) {
      const double u = std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / (piece * piece), 0.0, 1.0);
      const engine::Vec2 at{static_cast<float>(a.x + dx * u), static_cast<float>(a.y + dy * u)};
      const double d = distanceOf(point, at);
      // Only a strictly nearer place wins, so where a closed stroke's ends meet, the touch reads
      // as fraction 0, not 1.
      if (d < best.distance) best = {stroke, total > 0 ? (along + piece * u) / total : 0, d};
    }
    along += piece;
  }
  return best;
}

InkPlace InkMap::nearest(engine::Vec2 point) const {
  InkPlace best;
  for (int s = 1; s <= strokeCount(); ++s) {
    const InkPlace place = placeOn(s, point);
    if (place.distance < best.distance) best = place;
  }
  return best;
}

engine::Vec2 InkMap::middle() const {
  double x = 0, y = 0, weight = 0;
  for (int s = 1; s <= strokeCount(); ++s) {
    // Each stroke as ten points along it; a dot as one.
    const int samples = length(s) > 0 ? 10 : 1;
    for (int i = 0; i < samples; ++i) {
      const engine::Vec2 p = pointAt(s, samples > 1 ? i / (samples - 1.0) : 0);
      // The ten samples share the stroke's length: one 200 long adds 20 per sample, 200 in all,
      // while a dot adds 1.
      const double w = length(s) > 0 ? length(s) / samples : 1;
      x += p.x * w, y += p.y * w, weight += w;
    }
  }
  return weight > 0 ? engine::Vec2{static_cast<float>(x / weight), static_cast<float>(y / weight)} : centre_;
}

engine::Vec2 InkMap::pointAt(int stroke, double fraction) const {
  const std::vector<engine::Vec2>& points = line(stroke);
  if (points.empty()) return {};
  const double wanted = std::clamp(fraction, 0.0, 1.0) * length(stroke);
  double along = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const double piece = distanceOf(points[i - 1], points[i]);
    if (along + piece >= wanted && piece > 0) {
      const float u = static_cast<float>((wanted - along) / piece);
      return points[i - 1] + (points[i] - points[i - 1]) * u;
    }
    along += piece;
  }
  // Reached only when the stroke has no length, as with a dot; any fraction then gives its last
  // point.
  return points.back();
}

std::vector<engine::Vec2> InkMap::slice(int stroke, double from, double to) const {
  const std::vector<engine::Vec2>& points = line(stroke);
  if (points.size() < 2) return points;
  const double total = length(stroke);
  std::vector<engine::Vec2> part{pointAt(stroke, from)};
  double along = 0;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    along += distanceOf(points[i - 1], points[i]);
    const double at = total > 0 ? along / total : 0;
    // Strict bounds, because pointAt() already supplies both ends; a corner lying exactly on one
    // would otherwise appear twice.
    if (at > from && at < to) part.push_back(points[i]);
  }
  part.push_back(pointAt(stroke, to));
  return part;
}

// Segments are numbered through the whole item, and a stroke owns those after the previous
// stroke's end up to its own.
int InkMap::strokeOfSegment(int segment) const {
  for (int s = 1; s <= strokeCount(); ++s)
    if (segment > strokeEnd(kind_, item_, s - 1) && segment <= strokeEnd(kind_, item_, s)) return s;
  return 0;
}

double InkMap::segmentStart(int segment) const {
  const int s = strokeOfSegment(segment);
  if (s == 0) return 0;
  // With the previous stroke ending at segment 3 and four segments in this one, segment 5 starts
  // at (5 - 1 - 3) / 4 = 0.25 and segmentEnd() gives 0.5.
  return static_cast<double>(segment - 1 - strokeEnd(kind_, item_, s - 1)) / strokeSegments(kind_, item_, s);
}

double InkMap::segmentEnd(int segment) const {
  const int s = strokeOfSegment(segment);
  if (s == 0) return 0;
  return static_cast<double>(segment - strokeEnd(kind_, item_, s - 1)) / strokeSegments(kind_, item_, s);
}

}  // namespace tracing
