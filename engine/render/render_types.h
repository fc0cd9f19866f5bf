// The small value types of drawing: the sprite vertex layout, blend functions and the projection matrix.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

// One vertex of a quad, in world space (points); the layout behind attributes a_position, a_color and
// a_texCoord. The colour is premultiplied when the texture is.
struct Vertex {
  Vec2 position;
  Color4B color;
  Vec2 texCoord;
  constexpr bool operator==(const Vertex&) const = default;
};

// A quad's corners in the order bottom-left, bottom-right, top-left, top-right.
using Quad = std::array<Vertex, 4>;

// The factors of glBlendFunc, numbered as GL numbers them: particle descriptions give them as numbers.
enum class BlendFactor : uint32_t {
  Zero = 0,
  One = 1,
  SourceColor = 0x0300,
  OneMinusSourceColor = 0x0301,
  SourceAlpha = 0x0302,
  OneMinusSourceAlpha = 0x0303,
  DestinationAlpha = 0x0304,
  OneMinusDestinationAlpha = 0x0305,
  DestinationColor = 0x0306,
  OneMinusDestinationColor = 0x0307,
  SourceAlphaSaturate = 0x0308,
};

struct BlendFunc {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSourceAlpha;
  constexpr bool operator==(const BlendFunc&) const = default;
};

// Textures are premultiplied at load, so this is the default everywhere.
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
// For textures that are not premultiplied.
inline constexpr BlendFunc kBlendAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
// Adds the source, weighted by its alpha, to what is there.
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SourceAlpha, BlendFactor::One};

// Column-major 4x4 matrix, as glUniformMatrix4fv takes it.
using Mat4 = std::array<float, 16>;

// Maps points (0, 0)..(width, height) onto clip space, y up.
Mat4 orthographic(Size size);

// Reports pending GL errors as warnings naming `where`; true when there were none.
bool checkGlError(const char* where);

}  // namespace engine
