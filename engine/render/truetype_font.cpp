// TrueType fonts: loading faces with FreeType and laying out and rasterising lines of text.
#include "engine/render/truetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/resource_cache.h"
#include "engine/base/unicode.h"
#include "engine/render/image.h"

namespace engine {

namespace {

// Beyond this a label would not fit one texture on small GPUs; the text is cut there.
constexpr int kMaxSidePixels = 4096;
// Requests above this are drawn at 1024 pixels yet keep the asked pixels per point, so they show
// smaller: 600 points at 2 pixels per point asks for 1200 and comes out at about 512 points.
constexpr float kMaxPixelSize = 1024;

// The static initialiser runs once, on the first call. A failed start is kept as nullptr and not
// tried again, so every later init then returns false.
FT_Library library() {
  // Never closed: faces cached until the process ends need it to the last.
  static FT_Library instance = [] {
    FT_Library opened = nullptr;
    return FT_Init_FreeType(&opened) == 0 ? opened : nullptr;
  }();
  return instance;
}

// A glyph's coverage where it lands, in pixels from the first line's top-left corner, y down.
struct PlacedGlyph {
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<uint8_t> coverage;
};

// The bitmap belongs to the face's glyph slot, which the next FT_Load_Glyph overwrites, so the
// coverage is copied out. Rows are found through the pitch because they may be padded beyond the
// glyph's width.
PlacedGlyph copyBitmap(const FT_Bitmap& bitmap, int left, int top) {
  PlacedGlyph glyph{left, top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.rows);
  for (int y = 0; y < glyph.rows; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
      // Mono bitmaps pack eight pixels a byte, highest bit first: x = 10 reads bit 5 of byte 1.
      // The bit becomes 0 or 255 to match the grey coverage.
      const uint8_t value = mono ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
      glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = value;
    }
  }
  return glyph;
}

// FreeType positions count 64ths of a pixel: 100 is 1.56 pixels and rounds to 2. Halves round away
// from zero, so 96 gives 2 and -96 gives -2.
int pixels(FT_Pos position) {
  return static_cast<int>(std::lround(static_cast<double>(position) / 64));
}

ResourceCache<TrueTypeFont>& cache() {
  static ResourceCache<TrueTypeFont> fonts("font");
  return fonts;
}

}  // namespace

TrueTypeFont* TrueTypeFont::load(const std::string& file) {
  return cache().get(file, [&file] { return make<TrueTypeFont>(file); });
}

void TrueTypeFont::removeUnusedFonts() {
  cache().dropUnused();
}

void TrueTypeFont::clearCache() {
  cache().clear();
}

bool TrueTypeFont::init(const std::string& file) {
  std::optional<std::string> bytes = readFile(file);
  if (!bytes || !library()) return false;
  // The bytes go to the member before the face is opened, because the face keeps the address of
  // this buffer. Changing bytes_ afterwards would leave the face reading stale memory.
  bytes_ = std::move(*bytes);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(bytes_.data()),
                         static_cast<FT_Long>(bytes_.size()), 0, &face) != 0)
    return false;
  // Stored before the scalability test, so that the destructor closes the face of a refused font
  // too.
  face_ = face;
  // Bitmap-only fonts have no outlines to scale to any size.
  return FT_IS_SCALABLE(face_);
}

TrueTypeFont::~TrueTypeFont() {
  // The destructor's body runs before bytes_ is destroyed, so the face still has its memory while
  // it closes.
  if (face_) FT_Done_Face(face_);
}

// Works in two passes: the first renders each glyph at the pen and grows the box, the second
// paints the kept glyphs into one buffer of that size. Although const, it changes the shared
// face's size and glyph slot, so one font must not be rasterised on two threads at once.
Image* TrueTypeFont::rasterize(std::string_view text, float pointSize, float pixelsPerPoint) const {
  const float pixelSize = std::clamp(pointSize * pixelsPerPoint, 1.0f, kMaxPixelSize);
  // Clamping lets NaN through, and the negated comparison catches it. At 72 dots per inch a point
  // equals a pixel, so 60 points at 2 pixels per point is 120 pixels, passed as 7680 64ths.
  if (text.empty() || !(pixelSize > 0) ||
      FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72) != 0)
    return nullptr;
  const FT_Size_Metrics& metrics = face_->size->metrics;
  const int lineHeight = pixels(metrics.height);
  const int ascender = pixels(metrics.ascender);

  // The box starts as the lines' own extent and grows to take in ink that reaches past it.
  std::vector<PlacedGlyph> glyphs;
  int lines = 1, left = 0, right = 0, top = 0;
  FT_Pos pen = 0;
  FT_UInt previous = 0;
  for (const char32_t c : utf8ToUtf32(text)) {
    if (c == '\n') {
      ++lines, pen = 0, previous = 0;
      continue;
    }
    const FT_UInt index = FT_Get_Char_Index(face_, c);
    // No kerning applies at the start of a line or after a character the font lacks, whose index
    // is 0.
    if (previous && FT_HAS_KERNING(face_)) {
      FT_Vector kerning{};
      if (FT_Get_Kerning(face_, previous, index, FT_KERNING_DEFAULT, &kerning) == 0) pen += kerning.x;
    }
    previous = index;
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face_->glyph;
    const int baseline = ascender + (lines - 1) * lineHeight;
    // bitmap_top counts upwards from the baseline while rows here count downwards, hence the
    // subtraction. With an ascender of 40 and a line height of 50, the second baseline is at 90,
    // and a bitmap_top of 30 puts the glyph's top at 60.
    PlacedGlyph glyph =
        copyBitmap(slot->bitmap, pixels(pen) + slot->bitmap_left, baseline - slot->bitmap_top);
    pen += slot->advance.x;
    right = std::max(right, pixels(pen));
    // A space has no ink but has already moved the pen and the right edge, so trailing spaces
    // widen the picture.
    if (glyph.width > 0 && glyph.rows > 0) {
      left = std::min(left, glyph.left);
      right = std::max(right, glyph.left + glyph.width);
      top = std::min(top, glyph.top);
      glyphs.push_back(std::move(glyph));
    }
  }
  int bottom = lines * lineHeight;
  for (const PlacedGlyph& glyph : glyphs) bottom = std::max(bottom, glyph.top + glyph.rows);

  int width = right - left, height = bottom - top;
  // Text made only of line breaks has height but no width and ends here.
  if (width <= 0 || height <= 0) return nullptr;
  if (width > kMaxSidePixels || height > kMaxSidePixels) {
    warn("text too large for one texture, cut to " + std::to_string(kMaxSidePixels) + " pixels");
    // The cut loses the right and bottom edges: the loops below skip the pixels that fall outside.
    width = std::min(width, kMaxSidePixels), height = std::min(height, kMaxSidePixels);
  }

  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
  for (const PlacedGlyph& glyph : glyphs) {
    for (int y = 0; y < glyph.rows; ++y) {
      const int row = glyph.top - top + y;
      if (row < 0 || row >= height) continue;
      for (int x = 0; x < glyph.width; ++x) {
        const int column = glyph.left - left + x;
        if (column < 0 || column >= width) continue;
        uint8_t* pixel = &rgba[(static_cast<size_t>(row) * width + column) * 4];
        // Neighbouring glyph boxes can overlap, and the larger coverage wins, so that one glyph's
        // empty margin does not erase another's ink: 200 then 0 stays 200.
        const uint8_t value = std::max(pixel[3], glyph.coverage[static_cast<size_t>(y) * glyph.width + x]);
        pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
      }
    }
  }
  auto* image = make<Image>();
  image->initWithPixels(width, height, std::move(rgba), true);
  image->setPixelsPerPoint(pixelsPerPoint);
  return image;
}

}  // namespace engine
