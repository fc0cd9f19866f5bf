// Diagnostic text from stb_easy_font's quads, drawn as tinted quads of the white texture.
#include "engine/render/debug_text.h"

#define STB_EASY_FONT_IMPLEMENTATION
#include <stb_easy_font.h>

#include <limits>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {
namespace {

// stb_easy_font's vertex: x, y (y down), z, colour.
struct FontVertex {
  float x, y, z;
  unsigned char colour[4];
};

}  // namespace

void queueDebugText(Renderer& renderer, const std::string& text, Vec2 topLeft, float scale, Color4B colour) {
  // The library asks for about 270 bytes a character.
  std::vector<FontVertex> vertices(text.size() * 70 + 4);
  std::string copy = text;
  const int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, vertices.data(),
                                        static_cast<int>(vertices.size() * sizeof(FontVertex)));
  const Color4B premultiplied{static_cast<uint8_t>(colour.r * colour.a / 255),
                              static_cast<uint8_t>(colour.g * colour.a / 255),
                              static_cast<uint8_t>(colour.b * colour.a / 255), colour.a};
  const auto corner = [&](const FontVertex& v) {
    return Vertex{{topLeft.x + v.x * scale, topLeft.y - v.y * scale}, premultiplied, {0.5f, 0.5f}};
  };
  for (int q = 0; q < quads; ++q) {
    // The library's corners run top-left, top-right, bottom-right, bottom-left.
    const FontVertex* v = &vertices[static_cast<size_t>(q) * 4];
    const Quad quad = {corner(v[3]), corner(v[2]), corner(v[0]), corner(v[1])};
    renderer.addQuad(std::numeric_limits<float>::max(), Texture::white(), ProgramState::plain(),
                     kBlendPremultiplied, quad);
  }
}

}  // namespace engine
