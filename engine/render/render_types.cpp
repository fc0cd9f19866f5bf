// The projection matrix and GL error reports.
#include "engine/render/render_types.h"

#include <string>

#include "engine/base/log.h"

namespace engine {

Mat4 orthographic(Size size) {
  const float w = size.width > 0 ? size.width : 1;
  const float h = size.height > 0 ? size.height : 1;
  return {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
}

bool checkGlError(const char* where) {
  bool clean = true;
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
