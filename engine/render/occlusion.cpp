// Finding a picture's opaque middle, and the pixels a quad of it paints over.
#include "engine/render/occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kBlock = 8;
// How far, in points, a quad's fourth corner may lie from where a parallelogram puts it.
constexpr float kCornerTolerance = 0.01f;

using Span = std::pair<float, float>;

// Where between `from` (0) and `to` (1) the values `a` to `b` lie, within 0 to 1; none when nowhere.
std::optional<Span> spanBetween(float from, float to, float a, float b) {
  if (from == to) return std::nullopt;
  float first = (a - from) / (to - from), last = (b - from) / (to - from);
  if (a >= b) return std::nullopt;
  if (first > last) std::swap(first, last);
  first = std::max(first, 0.0f);
  last = std::min(last, 1.0f);
  if (first >= last) return std::nullopt;
  return Span{first, last};
}

float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Whether `point` lies inside (or on) the convex polygon whose corners go round in order.
bool inside(const std::array<Vec2, 4>& corners, Vec2 point) {
  bool left = false, right = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
    const float side = cross(to - from, point - from);
    left = left || side > 0;
    right = right || side < 0;
  }
  return !(left && right);
}

}  // namespace

Rect opaqueMiddle(const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return {};
  const int columns = (width + kBlock - 1) / kBlock, rows = (height + kBlock - 1) / kBlock;
  std::vector<uint8_t> opaque(static_cast<size_t>(columns) * static_cast<size_t>(rows), 1);
  for (int y = 0; y < height; ++y) {
    const uint8_t* line = rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    uint8_t* blocks = &opaque[static_cast<size_t>(y / kBlock) * static_cast<size_t>(columns)];
    for (int column = 0; column < columns; ++column) {
      uint8_t all = 255;
      for (int x = column * kBlock; x < std::min((column + 1) * kBlock, width); ++x) all &= line[x * 4 + 3];
      if (all != 255) blocks[column] = 0;
    }
  }
  // Row by row, each column's run of opaque blocks ending there; the largest box under those runs is
  // found with a stack of columns whose runs grow from left to right.
  std::vector<int> runs(static_cast<size_t>(columns), 0);
  std::vector<int> growing;
  Rect best;
  float bestArea = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      runs[column] = opaque[static_cast<size_t>(row) * columns + column] ? runs[column] + 1 : 0;
    growing.clear();
    for (int column = 0; column <= columns; ++column) {
      const int run = column < columns ? runs[column] : 0;
      while (!growing.empty() && runs[growing.back()] >= run) {
        const int tall = runs[growing.back()];
        growing.pop_back();
        const int first = growing.empty() ? 0 : growing.back() + 1;
        const float x0 = static_cast<float>(first * kBlock);
        const float x1 = static_cast<float>(std::min(column * kBlock, width));
        const float y0 = static_cast<float>((row - tall + 1) * kBlock);
        const float y1 = static_cast<float>(std::min((row + 1) * kBlock, height));
        if (tall > 0 && (x1 - x0) * (y1 - y0) > bestArea) {
          bestArea = (x1 - x0) * (y1 - y0);
          best = {x0, y0, x1 - x0, y1 - y0};
        }
      }
      growing.push_back(column);
    }
  }
  return best;
}

std::optional<Rect> paintedOverPixels(const Quad& quad, const Rect& middle, Size texels, const Rect& viewport,
                                      Size points) {
  const auto& [bottomLeft, bottomRight, topLeft, topRight] = quad;
  if (middle.size.width <= 0 || middle.size.height <= 0 || texels.width <= 0 || texels.height <= 0 ||
      points.width <= 0 || points.height <= 0)
    return std::nullopt;
  const bool alongSides =
      bottomLeft.texCoord.x == topLeft.texCoord.x && bottomRight.texCoord.x == topRight.texCoord.x &&
      bottomLeft.texCoord.y == bottomRight.texCoord.y && topLeft.texCoord.y == topRight.texCoord.y;
  const Vec2 across = bottomRight.position - bottomLeft.position;
  const Vec2 up = topLeft.position - bottomLeft.position;
  const Vec2 fourth = bottomLeft.position + across + up;
  const bool parallelogram = std::abs(fourth.x - topRight.position.x) <= kCornerTolerance &&
                             std::abs(fourth.y - topRight.position.y) <= kCornerTolerance;
  if (!alongSides || !parallelogram) return std::nullopt;
  // The middle less a texel on each side within the picture, so that filtering anywhere in there reads
  // middle texels only; at the picture's edges the filter reads the edge texels again.
  const auto inset = [](float from, float to, float extent) {
    return Span{(from > 0 ? from + 1 : from) / extent, (to < extent ? to - 1 : to) / extent};
  };
  const auto [u0, u1] = inset(middle.minX(), middle.maxX(), texels.width);
  const auto [v0, v1] = inset(middle.minY(), middle.maxY(), texels.height);
  const std::optional<Span> s = spanBetween(bottomLeft.texCoord.x, bottomRight.texCoord.x, u0, u1);
  const std::optional<Span> t = spanBetween(bottomLeft.texCoord.y, topLeft.texCoord.y, v0, v1);
  if (!s || !t) return std::nullopt;
  const float scaleX = viewport.size.width / points.width;
  const float scaleY = viewport.size.height / points.height;
  // A plain copy to capture: not every compiler lets a lambda capture a structured binding.
  const Vec2 origin = bottomLeft.position;
  const auto pixel = [&](float along, float upward) {
    const Vec2 point = origin + across * along + up * upward;
    return Vec2{viewport.minX() + point.x * scaleX, viewport.minY() + point.y * scaleY};
  };
  const std::array<Vec2, 4> corners = {pixel(s->first, t->first), pixel(s->second, t->first),
                                       pixel(s->second, t->second), pixel(s->first, t->second)};
  // Between the two inner corners' x and the two inner corners' y: for a quad turned by a small angle,
  // the largest box of whole pixels that is surely inside.
  std::array<float, 4> xs{}, ys{};
  for (size_t i = 0; i < corners.size(); ++i) xs[i] = corners[i].x, ys[i] = corners[i].y;
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  const float left = std::ceil(xs[1]), right = std::floor(xs[2]);
  const float bottom = std::ceil(ys[1]), top = std::floor(ys[2]);
  if (left >= right || bottom >= top) return std::nullopt;
  for (const Vec2 corner : {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{left, top}, Vec2{right, top}})
    if (!inside(corners, corner)) return std::nullopt;
  return Rect{left, bottom, right - left, top - bottom};
}

std::vector<Rect> piecesAround(const Rect& outer, const Rect& inner) {
  std::vector<Rect> pieces;
  const auto add = [&pieces](float x0, float y0, float x1, float y1) {
    if (x1 > x0 && y1 > y0) pieces.push_back({x0, y0, x1 - x0, y1 - y0});
  };
  add(outer.minX(), outer.minY(), outer.maxX(), inner.minY());
  add(outer.minX(), inner.maxY(), outer.maxX(), outer.maxY());
  add(outer.minX(), inner.minY(), inner.minX(), inner.maxY());
  add(inner.maxX(), inner.minY(), outer.maxX(), inner.maxY());
  return pieces;
}

}  // namespace engine
