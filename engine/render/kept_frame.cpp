// The kept frame buffer: its allocation at the window's size and the copy that shows it.
#include "engine/render/kept_frame.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/render/gl_program.h"
#include "engine/render/render_types.h"

namespace engine {
namespace {

// Texels to pixels one for one: the corners of clip space, the texture's corners.
constexpr char kCopyVertex[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
  gl_Position = a_position;
  v_texCoord = a_texCoord;
}
)";
constexpr char kCopyFragment[] = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

}  // namespace

KeptFrame::KeptFrame() = default;

KeptFrame::~KeptFrame() {
  release();
}

// Zeroing the names lets this run twice, so an explicit call followed by the destructor deletes
// nothing again. `pixels_` keeps its old size, which is why `fit` also tests `framebuffer_` before
// it trusts a matching size.
void KeptFrame::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (corners_) glDeleteBuffers(1, &corners_);
  framebuffer_ = texture_ = corners_ = 0;
  copy_.reset();
  holdsFrame_ = false;
}

bool KeptFrame::fit(Size pixels) {
  // Returning here leaves the GL bindings as they were, whereas a reallocation ends with
  // `framebuffer_` bound.
  if (framebuffer_ && pixels == pixels_) return true;
  pixels_ = pixels;
  // The new storage has no contents to rely on, so the next frame must be drawn whole until
  // `markShown` is called again.
  holdsFrame_ = false;
  // A change of size reuses the same names; only their storage is replaced below.
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &texture_);
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The default minifying filter expects mipmaps, which this texture lacks, and OpenGL ES 2
  // samples sizes that are not powers of two only with clamped edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete) warn("the window's frame buffer is incomplete");
  return complete && checkGlError("allocating the window's frame buffer");
}

void KeptFrame::copyToWindow(const std::vector<Rect>& rectangles) {
  if (!copy_) copy_ = GLProgram::createWithSource(kCopyVertex, kCopyFragment);
  if (!copy_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(pixels_.width), static_cast<GLsizei>(pixels_.height));
  // Blending would mix the frame with the window's undefined contents; a leftover scissor box or
  // colour mask would cut parts of the copy away.
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glUseProgram(copy_->id());
  if (const GLint sampler = copy_->uniformLocation("u_texture"); sampler >= 0) glUniform1i(sampler, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Two triangles a rectangle, each corner its position in clip space and its texture coordinate, in a
  // buffer of the copy's own; the renderer binds its buffers again before it draws.
  std::vector<GLfloat> corners;
  for (const Rect& rect : rectangles) {
    // In a buffer 1920 wide, a rectangle from x 480 to 960 gives s from 0.25 to 0.5, and so clip
    // space x from -0.5 to 0.
    const float left = rect.minX() / pixels_.width, right = rect.maxX() / pixels_.width;
    const float bottom = rect.minY() / pixels_.height, top = rect.maxY() / pixels_.height;
    for (const auto& [s, t] :
         {std::pair{left, bottom}, {right, bottom}, {left, top}, {left, top}, {right, bottom}, {right, top}})
      corners.insert(corners.end(), {s * 2 - 1, t * 2 - 1, s, t});
  }
  if (!corners_) glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(GLfloat)), corners.data(),
               GL_STREAM_DRAW);
  // The copy's shaders read no colour, and its buffer holds none.
  glDisableVertexAttribArray(kAttributeColor);
  glEnableVertexAttribArray(kAttributePosition);
  glEnableVertexAttribArray(kAttributeTexCoord);
  constexpr auto stride = static_cast<GLsizei>(4 * sizeof(GLfloat));
  // With a buffer bound, the last argument is a byte offset into it: positions start at 0, texture
  // coordinates after two floats.
  glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(2 * sizeof(GLfloat)));
  // Four floats make a vertex, so two rectangles give 48 floats and 12 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 4));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // Blending goes back on for the drawing that follows; the scissor test stays off and the colour
  // mask fully open.
  glEnable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  checkGlError("showing the window's frame");
}

}  // namespace engine
