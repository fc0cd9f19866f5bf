// Cardinal spline evaluation (Hermite form with tangents (1 − tension) / 2 × (P[i + 1] − P[i − 1])).
#include "engine/action/cardinal_spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"

namespace engine {

// Moves a node along a smooth curve through a shared list of points. Each update passes the list,
// the tension and the time fraction to cardinalSplineAt, which keeps no state: it picks the piece
// under way and blends the four points around it. The action holds a reference to the list, not a
// copy, so a later change to a point also shows in running actions and their clones.
bool ControlPoints::init(size_t capacity) {
  points_.reserve(capacity);
  return true;
}

bool ControlPoints::init(std::vector<Vec2> points) {
  points_ = std::move(points);
  return true;
}

void ControlPoints::replace(size_t index, Vec2 point) {
  if (index < points_.size()) points_[index] = point;
}

ControlPoints* ControlPoints::reversed() const {
  return createWithPoints({points_.rbegin(), points_.rend()});
}

Vec2 cardinalSplineAt(const std::vector<Vec2>& points, float tension, float fraction) {
  if (points.empty()) return {};
  const auto last = static_cast<std::ptrdiff_t>(points.size()) - 1;
  // Returning the stored point avoids rounding at the end. For a single point it also keeps the
  // clamp below from getting an upper bound of -1, under its lower bound, which is undefined.
  if (last == 0 || fraction == 1) return points[static_cast<size_t>(last)];

  const double scaled = static_cast<double>(fraction) * static_cast<double>(last);
  // The clamp keeps overshooting fractions on an end piece, with u outside 0..1. With 4 points,
  // fraction 0.5 gives scaled 1.5, piece 1 and u 0.5; fraction 1.2 gives 3.6, piece 2 and u 1.6.
  const auto piece = std::clamp(static_cast<std::ptrdiff_t>(std::floor(scaled)), std::ptrdiff_t{0}, last - 1);
  const double u = scaled - static_cast<double>(piece);
  const auto point = [&](std::ptrdiff_t i) {
    return points[static_cast<size_t>(std::clamp(i, std::ptrdiff_t{0}, last))];
  };
  const Vec2 p0 = point(piece - 1), p1 = point(piece), p2 = point(piece + 1), p3 = point(piece + 2);

  const double s = (1.0 - tension) / 2;
  const double u2 = u * u, u3 = u2 * u;
  // The four weights add up to 1 for every u. With tension 0 and u 0.5 they are -0.0625, 0.5625,
  // 0.5625 and -0.0625.
  const double b0 = -s * u3 + 2 * s * u2 - s * u;
  const double b1 = (2 - s) * u3 + (s - 3) * u2 + 1;
  const double b2 = (s - 2) * u3 + (3 - 2 * s) * u2 + s * u;
  const double b3 = s * u3 - s * u2;
  return {static_cast<float>(p0.x * b0 + p1.x * b1 + p2.x * b2 + p3.x * b3),
          static_cast<float>(p0.y * b0 + p1.y * b1 + p2.y * b2 + p3.y * b3)};
}

bool CardinalSplineTo::init(float duration, ControlPoints* points, float tension) {
  if (!points) return false;
  points_ = points;
  tension_ = tension;
  return initWithDuration(duration);
}

void CardinalSplineTo::start(Node* target) {
  ActionInterval::start(target);
  if (points_->count() > 0) target->setPosition(points_->at(0));
}

void CardinalSplineTo::update(float fraction) {
  Node* node = target();
  if (node && points_->count() > 0)
    node->setPosition(cardinalSplineAt(points_->points(), tension_, fraction));
}

CardinalSplineTo* CardinalSplineTo::clone() const {
  return create(duration(), points_.get(), tension_);
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
  return create(duration(), points_->reversed(), tension_);
}

}  // namespace engine
