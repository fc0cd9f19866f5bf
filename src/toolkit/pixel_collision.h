// Pixel-accurate hit tests: is a point on a drawn pixel of a sprite, do two sprites overlap in opaque pixels.
//
// The sprite is drawn alone into an off-screen target (its ancestors' transforms left out, whatever covers
// it on screen ignored) and the pixels under the point are read back from the graphics memory inside the
// call: the renderer's queue runs at once. The point test counts a pixel as a hit when its red component
// is non-zero; the sprite test draws the two sprites in solid red and blue with additive blending and looks
// for pixels holding both. Call it from input handlers (between frames), never while a frame is drawn.
//   if (PixelCollision::getInstance()->collidesWithPoint(segment, touchInLayer)) ...
#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/pixel_probe.h"

namespace engine {
class GLProgram;
class RenderTarget;
class Sprite;
}  // namespace engine

class PolygonNode;

class PixelCollision {
 public:
  // The one instance, made on first use (the shader program and the window-sized target).
  static PixelCollision* getInstance();
  static void destroyInstance();
  // Lets the window-sized target go with the screen that tested on it; the next test makes a new one.
  static void releaseTarget();

  // Whether `point`, in the space of the sprite's parent, lies on a pixel the sprite draws with red in it.
  // The sprite must have a parent; it keeps its position, program and blending. A point outside the
  // window is a miss.
  bool collidesWithPoint(engine::Sprite* sprite, engine::Vec2 point);
  // Whether the sprites' boxes intersect and, when `pixelPerfect`, some pixel is clearly opaque in both.
  // After a pixel test both sprites have the standard program and premultiplied blending.
  bool collidesWithSprite(engine::Sprite* spriteA, engine::Sprite* spriteB, bool pixelPerfect);
  bool collidesWithSprite(engine::Sprite* spriteA, engine::Sprite* spriteB);
  // The overlap of two rectangles in points, in window pixels.
  engine::Rect getIntersection(const engine::Rect& rectA, const engine::Rect& rectB) const;

  // Queues the sprite alone in solid red (or blue) with additive blending; returns its position from
  // before, which resetSprite puts back.
  engine::Vec2 renderSprite(engine::Sprite* sprite, bool red);
  void resetSprite(engine::Sprite* sprite, engine::Vec2 savedPosition);

  // A debugging aid: a node outlining `rect` (window pixels), filled red, with a border in `color`.
  PolygonNode* drawRect(const engine::Rect& rect, engine::Color4F color) const;

  virtual ~PixelCollision();

 private:
  // Only getInstance makes one.
  struct Token {};

 public:
  explicit PixelCollision(Token);

 private:
  // The target follows the window: a resize or a new content scale makes a new one.
  engine::RenderTarget* windowTarget();
  // Queues the sprite drawn alone at its world position; returns the position it had.
  engine::Vec2 visitAlone(engine::Sprite* sprite);

  engine::RefPtr<engine::GLProgram> program_;
  engine::RefPtr<engine::RenderTarget> target_;
  engine::PixelProbe probe_;

  static std::unique_ptr<PixelCollision> s_instance;
};
