// Where each stroke of a traced item lies on the screen, and where along its strokes a touch falls.
//
// The strokes are the item's control points (tracing/stroke_paths.h) placed as the scene places the
// pictures drawn along them: about the pictures' centre at the uniform scale. A stroke's segments are equal
// lengths of it, as the pictures are cut, so the fraction of a stroke's length at which a point lies says
// which of its segments it is on.
//   const tracing::InkMap ink(Kind::Capital, 1, layoutPoint(512, 384), baseScale());
//   const tracing::InkPlace place = ink.nearest(touchPoint);  // stroke 1..S, fraction 0..1, distance
//   if (place.distance <= ink.inkRadius()) ...;                // on the ink
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "tracing/stroke_tables.h"

namespace tracing {

struct InkPlace {
  int stroke = 0;         // 1-based; 0 when the item has no strokes
  double fraction = 0;    // of the stroke's length from its start
  double distance = 1e9;  // from the stroke's centre line, in points
};

class InkMap final {
 public:
  // `centre` is where the scene shows the pictures' centre (for small letters, already lowered), in the
  // layer's points; `scale` is the pictures'.
  InkMap(Kind kind, int item, engine::Vec2 centre, float scale);

  Kind kind() const { return kind_; }
  int item() const { return item_; }
  int strokeCount() const { return static_cast<int>(lines_.size()); }
  // Half the width of the ink, in points.
  double inkRadius() const { return inkRadius_; }
  // The centre line of stroke s (1-based) in the layer's points; empty outside the item.
  const std::vector<engine::Vec2>& line(int stroke) const;
  double length(int stroke) const;

  // The place on stroke s nearest to a point.
  InkPlace placeOn(int stroke, engine::Vec2 point) const;
  // The nearest place over all strokes; an equal distance keeps the earlier stroke.
  InkPlace nearest(engine::Vec2 point) const;
  // The middle of the item's ink: the mean of its strokes' points, each stroke weighing as long as it is.
  engine::Vec2 middle() const;
  // The point at a fraction of stroke s's length.
  engine::Vec2 pointAt(int stroke, double fraction) const;
  // The part of stroke s between two fractions of its length, both ends included.
  std::vector<engine::Vec2> slice(int stroke, double from, double to) const;

  // The stroke that segment k belongs to, 0 outside the item, and the fractions of that stroke at which
  // the segment starts and ends.
  int strokeOfSegment(int segment) const;
  double segmentStart(int segment) const;
  double segmentEnd(int segment) const;

  // A layer point in the stroke paths' design frame, and back.
  engine::Vec2 toDesign(engine::Vec2 point) const;
  engine::Vec2 fromDesign(engine::Vec2 design) const;

 private:
  Kind kind_;
  int item_;
  engine::Vec2 centre_;
  float scale_;
  double inkRadius_;
  std::vector<std::vector<engine::Vec2>> lines_;
  std::vector<double> lengths_;
};

}  // namespace tracing
