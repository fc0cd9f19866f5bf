// The projection matrix and GL error reports.
#include "engine/render/render_types.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/base/log.h"

namespace engine {

// Ties the engine's drawing types to GL: the blend factors are checked against GL's constants at
// compile time, so a wrong number stops the build and a factor can be cast straight to GLenum. The
// functions below build the projection and turn pending GL errors into warnings.
static_assert(static_cast<GLenum>(BlendFactor::Zero) == GL_ZERO);
static_assert(static_cast<GLenum>(BlendFactor::One) == GL_ONE);
static_assert(static_cast<GLenum>(BlendFactor::SourceColor) == GL_SRC_COLOR);
static_assert(static_cast<GLenum>(BlendFactor::OneMinusSourceColor) == GL_ONE_MINUS_SRC_COLOR);
static_assert(static_cast<GLenum>(BlendFactor::SourceAlpha) == GL_SRC_ALPHA);
static_assert(static_cast<GLenum>(BlendFactor::OneMinusSourceAlpha) == GL_ONE_MINUS_SRC_ALPHA);
static_assert(static_cast<GLenum>(BlendFactor::DestinationAlpha) == GL_DST_ALPHA);
static_assert(static_cast<GLenum>(BlendFactor::OneMinusDestinationAlpha) == GL_ONE_MINUS_DST_ALPHA);
static_assert(static_cast<GLenum>(BlendFactor::DestinationColor) == GL_DST_COLOR);
static_assert(static_cast<GLenum>(BlendFactor::OneMinusDestinationColor) == GL_ONE_MINUS_DST_COLOR);
static_assert(static_cast<GLenum>(BlendFactor::SourceAlphaSaturate) == GL_SRC_ALPHA_SATURATE);

Mat4 orthographic(Size size) {
  // A size of zero or less counts as 1, which avoids dividing by zero. With a width of 480, x =
  // 480 maps to 480 * 2 / 480 - 1 = 1 and x = 0 to -1.
  const float w = size.width > 0 ? size.width : 1;
  const float h = size.height > 0 ? size.height : 1;
  return {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
}

bool checkGlError(const char* where) {
  bool clean = true;
  // Each glGetError call returns and clears one flag, so the loop runs until none is left.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    warn("GL error 0x" +
         [error] {
           char code[16];
           std::snprintf(code, sizeof code, "%04x", error);
           return std::string(code);
         }() +
         " in " + where);
    clean = false;
  }
  return clean;
}

}  // namespace engine
