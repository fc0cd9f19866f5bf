// Off-screen drawing: a texture-backed framebuffer that nodes are drawn into and that can be read back.
//
// The size is in points; the framebuffer has points × content scale factor pixels. begin() and end() are
// queued like any drawing, so what is visited between them lands in the target when the queue runs: at the
// end of the frame, or at once with Renderer::executeNow(). While the target is bound a custom command may
// read it back (PixelProbe).
//   auto* target = engine::RenderTarget::create(width, height);
//   target->begin({0, 0, 0, 0});
//   target->visit(layer);
//   target->end();
//   engine::Renderer::instance().executeNow();
//   engine::Image* snapshot = target->readImage();   // upright, top row first
#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

class Image;
class Node;

class RenderTarget final : public Ref {
 public:
  static RenderTarget* create(int width, int height, float pixelsPerPoint = 0) {
    return make<RenderTarget>(width, height, pixelsPerPoint);
  }
  // Points, with `pixelsPerPoint` pixels a point (0: the director's content scale factor at creation).
  bool init(int width, int height, float pixelsPerPoint = 0);

  // Queues binding the target and clearing it to `clear`. With an `area` (points, target space) only that
  // part is cleared and drawn until end(): a full clear of a large target is the costly part of a pass
  // that reads a few pixels.
  void begin(Color4F clear, std::optional<Rect> area = std::nullopt);
  // Queues drawing `node` and its subtree into the target with its own transform only (no ancestors').
  void visit(Node* node);
  // Queues restoring the framebuffer, viewport and projection that were current before begin.
  void end();

  // Reads the whole target back, top row first (or as stored, bottom row first, when not `upright`);
  // autoreleased. Run the queue first.
  Image* readImage(bool upright = true) const;
  Texture* texture() const { return texture_.get(); }
  Size size() const { return size_; }
  int pixelWidth() const { return texture_ ? texture_->pixelWidth() : 0; }
  int pixelHeight() const { return texture_ ? texture_->pixelHeight() : 0; }
  unsigned framebuffer() const { return framebuffer_; }

  RenderTarget() = default;
  ~RenderTarget() override;

 private:
  RefPtr<Texture> texture_;
  unsigned framebuffer_ = 0;
  Size size_;
  int previousFramebuffer_ = 0;
  int previousViewport_[4] = {0, 0, 0, 0};
};

}  // namespace engine
