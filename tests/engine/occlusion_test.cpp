// A picture's opaque middle, and the framebuffer pixels a quad of it surely paints over.
#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// A picture of `width` × `height` with alpha 255 inside `opaque` and 128 elsewhere.
std::vector<uint8_t> pictureOpaqueIn(int width, int height, Rect opaque) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] =
          opaque.containsPoint({x + 0.5f, y + 0.5f}) ? 255 : 128;
  return pixels;
}

TEST(OpaqueMiddle, IsTheLargestBoxOfWhollyOpaqueBlocks) {
  struct Case {
    const char* name;
    int width, height;
    Rect opaque;  // where alpha is 255
    Rect middle;
  };
  const Case cases[] = {
      {"nothing opaque", 40, 24, {}, {}},
      {"all opaque, the edge blocks short", 37, 21, {0, 0, 37, 21}, {0, 0, 37, 21}},
      {"opaque on whole blocks", 64, 64, {8, 16, 40, 24}, {8, 16, 40, 24}},
      {"a block partly translucent is left out", 64, 64, {5, 16, 43, 30}, {8, 16, 40, 24}},
      {"smaller than a block", 64, 64, {20, 20, 6, 6}, {}},
      {"reaching the short edge blocks", 30, 30, {8, 0, 22, 30}, {8, 0, 22, 30}},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> pixels = pictureOpaqueIn(c.width, c.height, c.opaque);
    EXPECT_EQ(opaqueMiddle(pixels.data(), c.width, c.height), c.middle) << c.name;
  }
  // Of two opaque boxes, the larger.
  std::vector<uint8_t> pixels = pictureOpaqueIn(96, 32, {0, 0, 24, 32});
  const std::vector<uint8_t> wide = pictureOpaqueIn(96, 32, {40, 8, 56, 16});
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = std::max(pixels[i], wide[i]);
  EXPECT_EQ(opaqueMiddle(pixels.data(), 96, 32), Rect(40, 8, 56, 16));
}

// A quad of a 64 × 32 picture, `size` points wide and high, its middle at `centre`, turned by `degrees`
// anticlockwise, its texture coordinates from `u` to `u1` and `v` (top) to `v1` (bottom).
Quad pictureQuad(Vec2 centre, Size size, float degrees, float u = 0, float u1 = 1, float v = 0,
                 float v1 = 1) {
  const float turn = degrees * 3.14159265f / 180;
  const auto corner = [&](float x, float y, float s, float t) {
    const Vec2 offset{x * size.width / 2, y * size.height / 2};
    const Vec2 turned{offset.x * std::cos(turn) - offset.y * std::sin(turn),
                      offset.x * std::sin(turn) + offset.y * std::cos(turn)};
    return Vertex{centre + turned, {255, 255, 255, 255}, {s, t}};
  };
  return {corner(-1, -1, u, v1), corner(1, -1, u1, v1), corner(-1, 1, u, v), corner(1, 1, u1, v)};
}

constexpr Size kTexels{64, 32};
constexpr Rect kMiddle{8, 8, 48, 16};
// The framebuffer is twice the points: a pixel is half a point.
constexpr Rect kViewport{0, 0, 800, 600};
constexpr Size kPoints{400, 300};

TEST(PaintedOverPixels, AreTheMiddleLessItsFilteredEdgeInWholePixels) {
  // Upright, a texel a point: the middle's texels 9..55 by 9..23 fall on pixels 18..110 by 18..46 from the
  // quad's corner at (100, 100) points.
  EXPECT_EQ(paintedOverPixels(pictureQuad({132, 116}, {64, 32}, 0), kMiddle, kTexels, kViewport, kPoints),
            Rect(218, 218, 92, 28));
  // Mirrored left to right and upside down, the same pixels.
  EXPECT_EQ(paintedOverPixels(pictureQuad({132, 116}, {64, 32}, 0, 1, 0, 1, 0), kMiddle, kTexels, kViewport,
                              kPoints),
            Rect(218, 218, 92, 28));
  // A middle reaching the picture's edges loses nothing there: filtering reads the edge texels again.
  EXPECT_EQ(
      paintedOverPixels(pictureQuad({132, 116}, {64, 32}, 0), {0, 0, 64, 32}, kTexels, kViewport, kPoints),
      Rect(200, 200, 128, 64));
  // A one-texel picture (a colour layer) paints over all its quad covers.
  EXPECT_EQ(
      paintedOverPixels(pictureQuad({200, 150}, {400, 300}, 0), {0, 0, 1, 1}, {1, 1}, kViewport, kPoints),
      kViewport);
}

TEST(PaintedOverPixels, OfATurnedQuadLieInsideItsMiddle) {
  // Four points a texel: the middle less a texel is 368 × 112 pixels.
  for (const float degrees : {3.0f, -7.5f}) {
    const Quad quad = pictureQuad({200, 150}, {256, 128}, degrees);
    const std::optional<Rect> pixels = paintedOverPixels(quad, kMiddle, kTexels, kViewport, kPoints);
    ASSERT_TRUE(pixels) << degrees;
    EXPECT_GT(pixels->size.width * pixels->size.height, 0.5f * 368 * 112) << degrees;
    // Each corner of the box, taken back to texels, is inside the middle less a texel.
    const float turn = -degrees * 3.14159265f / 180;
    for (const Vec2 corner : {pixels->origin, Vec2{pixels->maxX(), pixels->minY()},
                              Vec2{pixels->minX(), pixels->maxY()}, Vec2{pixels->maxX(), pixels->maxY()}}) {
      const Vec2 offset = corner / 2 - Vec2{200, 150};
      const Vec2 upright{offset.x * std::cos(turn) - offset.y * std::sin(turn),
                         offset.x * std::sin(turn) + offset.y * std::cos(turn)};
      const Vec2 texel{32 + upright.x / 4, 16 - upright.y / 4};
      EXPECT_TRUE((Rect{9, 9, 46, 14}).containsPoint(texel))
          << degrees << "°: " << texel.x << ", " << texel.y;
    }
  }
}

TEST(PaintedOverPixels, NoneWhereTheQuadCannotVouchForThem) {
  Quad sheared = pictureQuad({200, 150}, {128, 64}, 0);
  sheared[3].position.x += 10;
  Quad textureTurned = pictureQuad({200, 150}, {128, 64}, 0);
  std::swap(textureTurned[1].texCoord, textureTurned[2].texCoord);
  const struct {
    const char* name;
    Quad quad;
    Rect middle;
  } cases[] = {
      {"not a parallelogram", sheared, kMiddle},
      {"texture coordinates across the sides", textureTurned, kMiddle},
      {"no middle", pictureQuad({200, 150}, {128, 64}, 0), {}},
      {"a middle of two texels, nothing left once filtered",
       pictureQuad({200, 150}, {128, 64}, 0),
       {30, 10, 2, 8}},
      {"the quad shows another part of the picture", pictureQuad({200, 150}, {128, 64}, 0, 0, 0.1f), kMiddle},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(paintedOverPixels(c.quad, c.middle, kTexels, kViewport, kPoints)) << c.name;
}

TEST(PiecesAround, CoverTheOuterLessTheInnerOnce) {
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
  };
  const Rect outer{10, 20, 100, 50};
  for (const Rect& inner : {Rect{30, 30, 20, 10}, Rect{10, 20, 100, 50}, Rect{10, 20, 40, 50}}) {
    std::vector<Rect> all = piecesAround(outer, inner);
    all.push_back(inner);
    float area = 0;
    for (size_t i = 0; i < all.size(); ++i) {
      area += all[i].size.width * all[i].size.height;
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(all[i], all[j]));
    }
    EXPECT_EQ(area, 5000);
  }
}

}  // namespace
}  // namespace engine
