// The pixel-accurate hit tests: one off-screen pass of the sprite alone and a read-back through the queue.
#include "toolkit/pixel_collision.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/director.h"
#include "engine/render/gl_program.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/polygon_node.h"

namespace {

constexpr const char* kVertexShaderFile = asset::kSolidColorShaderVsh;
constexpr const char* kFragmentShaderFile = asset::kSolidColorShaderFsh;
// Pixels no sprite draws on stay zero in every channel, which both pixel tests read as a miss.
constexpr engine::Color4F kTransparent{0, 0, 0, 0};
// Used by drawRect alone; the overlap test gets its red and blue from the shader's uniforms.
constexpr engine::Color4F kOpaqueRed{1, 0, 0, 1};
// Below this alpha an overlap is too faint to count as touching.
constexpr uint8_t kOpaqueAlpha = 50;
constexpr float kRectBorderWidth = 1;

// Factor from points to pixels: node positions and target sizes are in points, while read-backs
// are in pixels.
float contentScale() {
  return engine::Director::instance().contentScaleFactor();
}

// The window's size in points, each side cut to a whole number.
std::pair<int, int> windowPoints() {
  // windowTarget compares the target's size with these same whole numbers. With the fractions left
  // in, a window 1366.5 points wide would never match and the target would be made anew for each
  // test.
  const engine::Size window = engine::Director::instance().winSize();
  return {static_cast<int>(window.width), static_cast<int>(window.height)};
}

}  // namespace

std::unique_ptr<PixelCollision> PixelCollision::s_instance;

PixelCollision* PixelCollision::getInstance() {
  if (!s_instance) s_instance = std::make_unique<PixelCollision>(Token{});
  return s_instance.get();
}

void PixelCollision::destroyInstance() {
  s_instance.reset();
}

// Frees the target but keeps the program; the next test makes a new target through windowTarget.
// Without an instance it does nothing and creates none.
void PixelCollision::releaseTarget() {
  if (s_instance) s_instance->target_.reset();
}

PixelCollision::PixelCollision(Token)
    : program_(engine::GLProgram::createWithFiles(kVertexShaderFile, kFragmentShaderFile)) {
  windowTarget();
}

PixelCollision::~PixelCollision() = default;

engine::RenderTarget* PixelCollision::windowTarget() {
  const auto [width, height] = windowPoints();
  // The pixel width is checked as well as the size in points: if a 1024-point window goes from
  // content scale 2 to 1, its points stay equal but the target is still 2048 pixels wide and has
  // to be replaced.
  const bool fits = target_ &&
                    target_->size() == engine::Size(static_cast<float>(width), static_cast<float>(height)) &&
                    target_->pixelWidth() == static_cast<int>(std::lround(width * contentScale()));
  if (!fits) target_ = engine::RenderTarget::create(width, height);
  // Null if the target could not be made. The point test then answers false, and the sprite test
  // falls back on the boxes.
  return target_.get();
}

// The sprite is drawn without its parent, so its position is set to the world position for the
// pass. The sprite must have a parent. The caller has to put the returned position back once the
// queue has run.
engine::Vec2 PixelCollision::visitAlone(engine::Sprite* sprite) {
  const engine::Vec2 saved = sprite->position();
  sprite->setPosition(sprite->parent()->convertToWorldSpace(saved));
  target_->visit(sprite);
  return saved;
}

bool PixelCollision::collidesWithPoint(engine::Sprite* sprite, engine::Vec2 point) {
  engine::RenderTarget* target = windowTarget();
  if (!target) return false;
  const float scale = contentScale();
  // The point is in the space of the sprite's parent. At content scale 2 a world point (100.3, 50)
  // becomes pixel (200.6, 100); the cleared area then starts at (100, 50), half a point wide, and
  // pixel (200, 100) is read.
  const engine::Vec2 pixel = sprite->parent()->convertToWorldSpace(point) * scale;
  // Written so that a point that is not a number (a far touch through a scaled window) fails it too.
  const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < static_cast<float>(target->pixelWidth()) &&
                      pixel.y < static_cast<float>(target->pixelHeight());
  if (!inside) return false;

  // Clearing and filling only the pixel that is read keeps a pass cheap on a large window.
  const engine::Rect area(std::floor(pixel.x) / scale, std::floor(pixel.y) / scale, 1 / scale, 1 / scale);
  engine::Renderer& renderer = engine::Renderer::instance();
  const float z = sprite->globalZOrder();
  target->begin(kTransparent, area);
  // Mask, sprite and read are queued in this order at the sprite's own z. The mask lets only red
  // and alpha through, and red alone decides: a pure black, green or blue pixel is no hit.
  renderer.addColorMask(z, true, false, false, true);
  const engine::Vec2 saved = visitAlone(sprite);
  probe_.queueRead(renderer, z, static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1);
  target->end();
  // The read is only queued until here; the pixel can be looked at after the queue has run.
  renderer.executeNow();
  sprite->setPosition(saved);
  return probe_.pixelAt(0, 0).r != 0;
}

bool PixelCollision::collidesWithSprite(engine::Sprite* spriteA, engine::Sprite* spriteB) {
  return collidesWithSprite(spriteA, spriteB, true);
}

bool PixelCollision::collidesWithSprite(engine::Sprite* spriteA, engine::Sprite* spriteB, bool pixelPerfect) {
  // The upright box round the sprite's content rectangle in world space, with the transforms of
  // its parents included.
  const auto worldBox = [](const engine::Sprite* sprite) {
    return sprite->nodeToWorldTransform().apply(engine::Rect({0, 0}, sprite->contentSize()));
  };
  const engine::Rect boxA = worldBox(spriteA);
  const engine::Rect boxB = worldBox(spriteB);
  const bool boxesMeet = boxA.intersectsRect(boxB);
  engine::RenderTarget* target = windowTarget();
  // Boxes that do not meet settle the answer as false without drawing. When they meet, the box
  // answer true stands if no pixel test is wanted or possible.
  if (!boxesMeet || !pixelPerfect || !target) return boxesMeet;

  const engine::Rect area = getIntersection(boxA, boxB);
  engine::Renderer& renderer = engine::Renderer::instance();
  target->begin(kTransparent);
  // One sprite is drawn in red and the other in blue, with additive blending, so the second adds
  // to the first instead of covering it and a shared pixel holds both colours.
  const engine::Vec2 savedA = renderSprite(spriteA, true);
  const engine::Vec2 savedB = renderSprite(spriteB, false);
  // Queued at the higher z of the two, so that the read comes after both sprites are drawn. The
  // casts cut fractions off the area.
  probe_.queueRead(renderer, std::max(spriteA->globalZOrder(), spriteB->globalZOrder()),
                   static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                   static_cast<int>(area.size.width), static_cast<int>(area.size.height));
  target->end();
  renderer.executeNow();
  // Only after the queue has run: the queued uniform setters look up the program state at that
  // moment and would otherwise find the standard one.
  resetSprite(spriteA, savedA);
  resetSprite(spriteB, savedB);

  const uint8_t* pixels = probe_.pixels();
  // Four bytes a pixel: red, blue at offset 2, alpha at offset 3. Bytes 255, 0, 255, 120 are a
  // touch; 255, 0, 0, 255 is the first sprite alone; an alpha of exactly 50 does not count.
  for (size_t i = 0; i < probe_.byteCount(); i += 4)
    if (pixels[i] != 0 && pixels[i + 2] != 0 && pixels[i + 3] > kOpaqueAlpha) return true;
  return false;
}

// Takes points and returns pixels. Boxes 100 to 200 and 150 to 300 across, at content scale 2,
// give x 300 and width 100. The rectangles must meet, otherwise a side comes out negative.
engine::Rect PixelCollision::getIntersection(const engine::Rect& rectA, const engine::Rect& rectB) const {
  const float x = std::max(rectA.minX(), rectB.minX());
  const float y = std::max(rectA.minY(), rectB.minY());
  const float width = std::min(rectA.maxX(), rectB.maxX()) - x;
  const float height = std::min(rectA.maxY(), rectB.maxY()) - y;
  const float scale = contentScale();
  return {x * scale, y * scale, width * scale, height * scale};
}

engine::Vec2 PixelCollision::renderSprite(engine::Sprite* sprite, bool red) {
  // The uniforms go on the state the sprite has when the queue runs: the solid-colour one set below.
  engine::Renderer::instance().addCustom(sprite->globalZOrder(), [sprite, red] {
    engine::ProgramState* state = sprite->programState();
    state->setUniformInt("u_color_red", red ? 255 : 0);
    state->setUniformInt("u_color_blue", red ? 0 : 255);
  });
  // The earlier program and blend function are not kept; only the position is returned for
  // resetSprite.
  sprite->setProgram(program_.get());
  sprite->setBlendFunc(engine::kBlendAdditive);
  return visitAlone(sprite);
}

// Sets the standard program and premultiplied blending, whatever the sprite had before the test,
// so a sprite with its own program or blending needs them set again.
void PixelCollision::resetSprite(engine::Sprite* sprite, engine::Vec2 savedPosition) {
  sprite->setProgram(engine::GLProgram::standard());
  sprite->setBlendFunc(engine::kBlendPremultiplied);
  sprite->setPosition(savedPosition);
}

// Takes pixels, as getIntersection returns them, and divides back to points for the node. The node
// is not added to any parent here; that is left to the caller.
PolygonNode* PixelCollision::drawRect(const engine::Rect& rect, engine::Color4F color) const {
  const float scale = contentScale();
  const float x = rect.minX() / scale, y = rect.minY() / scale;
  const float width = rect.size.width / scale, height = rect.size.height / scale;
  auto* node = PolygonNode::create();
  node->drawPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, kOpaqueRed,
                    kRectBorderWidth, color);
  return node;
}
