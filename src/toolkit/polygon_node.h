// A node that draws filled convex polygons with a border: the outline the hit test's debugging aid returns.
//   auto* outline = PolygonNode::create();
//   outline->drawPolygon({{0, 0}, {50, 0}, {50, 20}, {0, 20}}, {1, 0, 0, 1}, 1, {0, 1, 0, 1});
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class PolygonNode final : public engine::Node {
 public:
  struct Polygon {
    std::vector<engine::Vec2> corners;
    engine::Color4F fill;
    float borderWidth = 0;
    engine::Color4F border;
  };

  static PolygonNode* create() { return engine::make<PolygonNode>(); }

  // Adds a convex polygon (corners in order, node space) filled with `fill`, its edges `borderWidth`
  // points wide in `border`.
  void drawPolygon(std::vector<engine::Vec2> corners, engine::Color4F fill, float borderWidth,
                   engine::Color4F border);
  // The corners of a regular polygon of `sides` round `centre`: a circle as drawPolygon takes one.
  static std::vector<engine::Vec2> circleCorners(engine::Vec2 centre, float radius, int sides);
  void clear() { polygons_.clear(); }
  const std::vector<Polygon>& polygons() const { return polygons_; }

  void draw(engine::Renderer& renderer, const engine::AffineTransform& transform) override;

 private:
  std::vector<Polygon> polygons_;
};
