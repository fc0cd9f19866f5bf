// Points, sizes, rectangles and 2D affine transforms: the plain value types of the scene graph.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  // Compares the floats exactly, with no tolerance, so results that differ only by rounding are
  // unequal.
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

// The origin is the corner with the smallest x and y as long as the size is not negative; with a
// negative width maxX() falls below minX() and containsPoint() is false for every point.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float midY() const { return origin.y + size.height / 2; }

  // Edges count as inside, so a touch on a button's border hits it.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Rectangles that only touch count as intersecting: x spans 0 to 10 and 10 to 20 pass here,
  // though intersectionOf gives them zero width.
  constexpr bool intersectsRect(const Rect& r) const {
    return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
  }
};

constexpr float areaOf(const Rect& rect) {
  return rect.size.width * rect.size.height;
}

// The smallest rectangle round both.
constexpr Rect unionOf(const Rect& a, const Rect& b) {
  // An empty rectangle is not skipped: a default Rect still pulls the union out to the point (0,
  // 0), so start a running union from a real rectangle.
  const float left = std::min(a.minX(), b.minX()), bottom = std::min(a.minY(), b.minY());
  const float right = std::max(a.maxX(), b.maxX()), top = std::max(a.maxY(), b.maxY());
  return {left, bottom, right - left, top - bottom};
}

// Where both lie; of no size when they do not overlap.
constexpr Rect intersectionOf(const Rect& a, const Rect& b) {
  const float left = std::max(a.minX(), b.minX()), bottom = std::max(a.minY(), b.minY());
  const float right = std::min(a.maxX(), b.maxX()), top = std::min(a.maxY(), b.maxY());
  // Spans 0 to 2 and 5 to 9 give left 5 and right 2; the clamp turns the width of -3 into 0, which
  // keeps areaOf from multiplying two negative sides into a positive area.
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// x' = a x + c y + tx, y' = b x + d y + ty
struct AffineTransform {
  // The defaults are the identity. (a, b) is where the unit x vector goes and (c, d) where the
  // unit y vector goes, before the shift by (tx, ty).
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This transform applied after `first`: (this * first)(p) = this(first(p)).
  constexpr AffineTransform operator*(const AffineTransform& first) const {
    // Order matters: translation(10, 0) times a doubling takes x = 1 to 12, while the doubling
    // times the translation takes it to 22.
    return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  AffineTransform inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse; the
    // identity avoids dividing by zero, but does not undo the transform.
    if (det == 0) return identity();
    const float inv = 1 / det;
    // The shift is undone through the inverted matrix: doubling with tx = 10 has det 4, so a
    // becomes 0.5 and tx becomes -20 / 4 = -5, which takes 12 back to 1.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
  // The axis-aligned box round the transformed rectangle.
  Rect apply(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme one: a
    // quarter turn (a = 0, b = 1, c = -1, d = 0) takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
    const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                       apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    // Starting from a corner instead of 0 keeps the origin out of the box unless the shape reaches
    // it.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace engine
