// Filled convex polygons and their borders, as tinted quads on the white texture.
#include "toolkit/polygon_node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/renderer.h"

namespace {

// Opacity goes into the alpha first, so red, green and blue are multiplied by the faded alpha too,
// as premultiplied blending expects. Opaque red at opacity 0.5 gives alpha 0.5 and red 0.5, both
// stored as 128.
engine::Color4B premultiplied(engine::Color4F color, float opacity) {
  color.a *= opacity;
  const auto byte = [](float value) {
    // Adding 0.5 before the cast rounds to the nearest byte; the clamp keeps out-of-range colours
    // from overflowing it.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
  };
  return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

// The corners go in the quad's order: bottom-left, bottom-right, top-left, top-right (two triangles
// sharing the middle edge).
engine::Quad quadOf(const engine::AffineTransform& transform, engine::Color4B color, engine::Vec2 a,
                    engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
  return {{{transform.apply(a), color, {0, 0}},
           {transform.apply(b), color, {1, 0}},
           {transform.apply(c), color, {0, 1}},
           {transform.apply(d), color, {1, 1}}}};
}

}  // namespace

// The first corner lies at angle 0, and the last is not a repeat of it, because draw closes the
// outline itself. Four sides of radius 10 round the origin give about (10, 0), (0, 10), (-10, 0)
// and (0, -10).
std::vector<engine::Vec2> PolygonNode::circleCorners(engine::Vec2 centre, float radius, int sides) {
  std::vector<engine::Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * 3.14159265f * i / sides;
    corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return corners;
}

void PolygonNode::drawPolygon(std::vector<engine::Vec2> corners, engine::Color4F fill, float borderWidth,
                              engine::Color4F border) {
  polygons_.push_back({std::move(corners), fill, borderWidth, border});
}

void PolygonNode::draw(engine::Renderer& renderer, const engine::AffineTransform& transform) {
  engine::Texture* white = engine::Texture::white();
  engine::ProgramState* state = engine::ProgramState::plain();
  const float z = globalZOrder();
  // A fading node fades its polygons.
  const float opacity = this->opacity() / 255.0f;
  const auto add = [&](const engine::Quad& quad) {
    renderer.addQuad(z, white, state, engine::kBlendPremultiplied, quad);
  };
  for (const Polygon& polygon : polygons_) {
    const std::vector<engine::Vec2>& p = polygon.corners;
    // Fewer than three corners enclose no area, so neither fill nor border is drawn.
    if (p.size() < 3) continue;
    // A fan of triangles, each a quad whose last two corners coincide.
    const engine::Color4B fill = premultiplied(polygon.fill, opacity);
    // Every triangle starts at p[0], which covers the shape correctly only when it is convex. Four
    // corners give p0 p1 p2 and p0 p2 p3.
    for (size_t i = 1; i + 1 < p.size(); ++i) add(quadOf(transform, fill, p[0], p[i], p[i + 1], p[i + 1]));
    if (polygon.borderWidth <= 0) continue;
    const engine::Color4B border = premultiplied(polygon.border, opacity);
    for (size_t i = 0; i < p.size(); ++i) {
      // The modulo joins the last corner back to the first.
      const engine::Vec2 from = p[i], to = p[(i + 1) % p.size()];
      const engine::Vec2 along = to - from;
      const float length = along.length();
      // Two equal neighbouring corners make an edge without direction, and the next line would
      // divide by zero.
      if (length == 0) continue;
      // The perpendicular is scaled to half the border width, so the border straddles the edge.
      // For an edge from (0, 0) to (50, 0) and width 1, side is (0, 0.5).
      const engine::Vec2 side = engine::Vec2{-along.y, along.x} * (polygon.borderWidth / 2 / length);
      add(quadOf(transform, border, from - side, to - side, from + side, to + side));
    }
  }
}
