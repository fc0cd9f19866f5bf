// Render targets: a framebuffer with a texture attached, bound and released through the render queue.
#include "engine/render/render_target.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/window_metrics.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

// Builds a texture-backed framebuffer and queues drawing into it. The commands queued by begin and
// end form one group: its first callback saves the current framebuffer and viewport in the target,
// binds, clears and pushes a projection, and its second undoes that. Since the saved state lives
// in the target itself, a begin must be matched by end before the same target is begun again.
// Creation and read-back call GL at once instead, so the queue has to run before pixels are read.
bool RenderTarget::init(int width, int height, float pixelsPerPoint) {
  if (width <= 0 || height <= 0) {
    warn("render target of size " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  size_ = Size(static_cast<float>(width), static_cast<float>(height));
  const float scale = pixelsPerPoint > 0 ? pixelsPerPoint : windowMetrics().contentScaleFactor();
  // Rounds to the nearest whole pixel: 101 points at a scale of 1.5 give 151.5, hence 152 pixels.
  const int pixelWidth = static_cast<int>(std::lround(width * scale));
  const int pixelHeight = static_cast<int>(std::lround(height * scale));
  texture_ = make<Texture>();
  if (!texture_->initForRenderTarget(pixelWidth, pixelHeight, size_)) return false;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Restored before the status is looked at, so that the failure path leaves the caller's
  // framebuffer bound too.
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    warn("render target framebuffer incomplete (" + std::to_string(status) + ")");
    return false;
  }
  return checkGlError("creating a render target");
}

RenderTarget::~RenderTarget() {
  // Zero means that init stopped before a framebuffer was generated.
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::begin(Color4F clear, std::optional<Rect> area) {
  // The commands hold a reference so that a target dropped before the queue runs still works.
  RefPtr<RenderTarget> self(this);
  Renderer::instance().pushGroup(
      0,
      [self, clear, area] {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &self->previousFramebuffer_);
        glGetIntegerv(GL_VIEWPORT, self->previousViewport_);
        glBindFramebuffer(GL_FRAMEBUFFER, self->framebuffer_);
        glViewport(0, 0, self->pixelWidth(), self->pixelHeight());
        if (area) {
          // Taken from the real pixel width, so it includes the rounding done in init.
          const float scale = static_cast<float>(self->pixelWidth()) / self->size_.width;
          // Rounds outwards so that partly covered pixels are included: at scale 2, x from 10.3 to
          // 20.2 becomes 20.6 to 40.4, so the box starts at 20 and is 41 - 20 = 21 pixels wide.
          const auto left = static_cast<GLint>(std::floor(area->minX() * scale));
          const auto bottom = static_cast<GLint>(std::floor(area->minY() * scale));
          glEnable(GL_SCISSOR_TEST);
          glScissor(left, bottom, static_cast<GLsizei>(std::ceil(area->maxX() * scale)) - left,
                    static_cast<GLsizei>(std::ceil(area->maxY() * scale)) - bottom);
        }
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        // glClear obeys the scissor box, which is why the box is set first; the same box then
        // limits the drawing until the closing callback.
        glClear(GL_COLOR_BUFFER_BIT);
        Renderer::instance().pushProjection(self->size_);
      },
      [self] {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, self->previousFramebuffer_);
        const GLint* v = self->previousViewport_;
        glViewport(v[0], v[1], v[2], v[3]);
        Renderer::instance().popProjection();
      });
}

void RenderTarget::visit(Node* node) {
  if (node) node->visit(Renderer::instance(), AffineTransform::identity());
}

void RenderTarget::end() {
  Renderer::instance().popGroup();
}

Image* RenderTarget::readImage(bool upright) const {
  const int width = pixelWidth();
  const int height = pixelHeight();
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  checkGlError("reading a render target back");
  auto* image = make<Image>();
  image->initWithPixels(width, height, std::move(pixels), true);
  // A target 100 points wide with 200 pixels gives 2, so a texture made from the image keeps the
  // target's size in points.
  image->setPixelsPerPoint(size_.width > 0 ? static_cast<float>(width) / size_.width : 1);
  // glReadPixels delivers the bottom row first.
  if (upright) image->flipVertically();
  return image;
}

}  // namespace engine
