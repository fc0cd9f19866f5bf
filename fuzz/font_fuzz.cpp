// libFuzzer target: bitmap font descriptions (AngelCode text) from hostile bytes, read and then queried.
//
// Opt-in, with clang; not part of `make test`. How to build and run: the README's "Fuzzing" section.
// Pages are looked up in a folder that does not exist, so no file the bytes name is ever read.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/render/bitmap_font.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

constexpr const char* kNoFolder = "/nonexistent-plumvale-fuzz/";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::BitmapFont font;
  if (font.initWithDescription(text, kNoFolder)) {
    require(std::isfinite(font.size()) && std::isfinite(font.lineHeight()));
    for (char32_t id = 0; id < 128; ++id) {
      if (const engine::BitmapGlyph* glyph = font.glyph(id)) {
        require(font.page(glyph->page) == nullptr);
        require(std::isfinite(glyph->xAdvance) && std::isfinite(font.kerning(id, U'A')));
      }
    }
  }
  engine::ReleasePool::instance().drain();
  engine::takeWarnings();
  return 0;
}
