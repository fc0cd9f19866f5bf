// The path action: a node follows a cardinal spline through a list of control points, in absolute positions.
//
// With c points the action's time splits into c − 1 equal pieces; piece i runs from point i to point i + 1,
// shaped by the neighbours i − 1 and i + 2 (clamped to the ends) according to the tension. With tension
// 1.0 the neighbours weigh nothing and each piece is the smooth-step straight line
// P[i] + (P[i + 1] − P[i]) × (3u² − 2u³). The node is put on the first point when the action starts and
// is exactly on the last one at the end; a one-point list holds it on that point.
//   auto* path = engine::ControlPoints::create(250);
//   path->append({568, 512});
//   path->append({408, 147});
//   hand->runAction(engine::CardinalSplineTo::create(2.0f, path, 1.0f));
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/action/action.h"
#include "engine/base/geometry.h"

namespace engine {

// An ordered list of points; actions made from it share it, so it is filled before they start.
class ControlPoints final : public Ref {
 public:
  // An empty list with room for `capacity` points (it grows past that when needed).
  static ControlPoints* create(size_t capacity = 0) { return make<ControlPoints>(capacity); }
  static ControlPoints* createWithPoints(std::vector<Vec2> points) {
    return make<ControlPoints>(std::move(points));
  }
  bool init(size_t capacity);
  bool init(std::vector<Vec2> points);

  void append(Vec2 point) { points_.push_back(point); }
  // Changes point `index` in place; an index past the end changes nothing.
  void replace(size_t index, Vec2 point);
  // Point `index`, or (0, 0) past the end.
  Vec2 at(size_t index) const { return index < points_.size() ? points_[index] : Vec2{}; }
  size_t count() const { return points_.size(); }
  size_t capacity() const { return points_.capacity(); }
  const std::vector<Vec2>& points() const { return points_; }
  // A new list with the points in the opposite order.
  ControlPoints* reversed() const;

 private:
  std::vector<Vec2> points_;
};

// The point of the spline through `points` at `fraction` of its time (beyond 0..1 it extrapolates the end
// pieces); (0, 0) for an empty list.
Vec2 cardinalSplineAt(const std::vector<Vec2>& points, float tension, float fraction);

class CardinalSplineTo final : public ActionInterval {
 public:
  static CardinalSplineTo* create(float duration, ControlPoints* points, float tension) {
    return make<CardinalSplineTo>(duration, points, tension);
  }
  // False without a list.
  bool init(float duration, ControlPoints* points, float tension);

  void start(Node* target) override;
  void update(float fraction) override;
  // Shares the list.
  CardinalSplineTo* clone() const override;
  // The same path run backwards, over a reversed copy of the list.
  CardinalSplineTo* reverse() const override;

  ControlPoints* points() const { return points_.get(); }
  float tension() const { return tension_; }

 private:
  RefPtr<ControlPoints> points_;
  float tension_ = 0;
};

}  // namespace engine
