// The small value types of drawing: the sprite vertex layout, blend functions and the projection matrix.
#pragma once

#include <GLES2/gl2.h>

#include <array>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

// One vertex of a quad, in world space (points); the layout behind attributes a_position, a_color and
// a_texCoord. The colour is premultiplied when the texture is.
struct Vertex {
  Vec2 position;
  Color4B color;
  Vec2 texCoord;
};

// A quad's corners in the order bottom-left, bottom-right, top-left, top-right.
using Quad = std::array<Vertex, 4>;

struct BlendFunc {
  GLenum source = GL_ONE;
  GLenum destination = GL_ONE_MINUS_SRC_ALPHA;
  constexpr bool operator==(const BlendFunc&) const = default;
};

// Textures are premultiplied at load, so this is the default everywhere.
inline constexpr BlendFunc kBlendPremultiplied{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
// For textures that are not premultiplied.
inline constexpr BlendFunc kBlendAlpha{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
// Adds the source, weighted by its alpha, to what is there.
inline constexpr BlendFunc kBlendAdditive{GL_SRC_ALPHA, GL_ONE};

// Column-major 4x4 matrix, as glUniformMatrix4fv takes it.
using Mat4 = std::array<float, 16>;

// Maps points (0, 0)..(width, height) onto clip space, y up.
Mat4 orthographic(Size size);

// Reports pending GL errors as warnings naming `where`; true when there were none.
bool checkGlError(const char* where);

}  // namespace engine
