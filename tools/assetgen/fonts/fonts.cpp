// The game's two fonts: the TrueType font for labels and a bitmap font (white letters, dark outline) drawn
// from it with FreeType.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "generator.h"
#include "toolkit/asset_files.h"

namespace assetgen::fonts {

namespace {

// Andika: SIL's font for beginning readers (single-storey a and g), under the SIL Open Font License.
constexpr const char* kSourceFont = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
constexpr const char* kGameFont = asset::kAachenb;
constexpr const char* kBitmapFont = asset::kFont;
constexpr const char* kBitmapPage = "font_0.png";
// A rendering of the font is a modified version under the OFL, which may not carry the reserved name Andika.
constexpr const char* kBitmapFace = "Plumvale Letters";

constexpr int kPixelSize = 64;
constexpr int kOutline = 4;  // pixels of dark edge round every letter, so white text reads on any picture
constexpr int kSpacing = 2;  // empty pixels between glyphs on the page, against bleeding when scaled
constexpr int kLineGap = 6;
constexpr int kPageWidth = 1024;
constexpr char32_t kFirstChar = 32;
constexpr char32_t kLastChar = 126;

struct Bitmap {
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<unsigned char> coverage;
};

struct Glyph {
  char32_t id;
  Bitmap fill, edge;
  int advance;
  int x = 0, y = 0;
};

// The font at `density` pixels a unit of the page: letters and outlines that much larger.
struct FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  explicit FreeType(double density) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(library, kSourceFont, 0, &face) != 0) {
      throw std::runtime_error(std::string("cannot open font ") + kSourceFont);
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(kPixelSize * density)));
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, std::lround(kOutline * density * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
  }
  ~FreeType() {
    FT_Stroker_Done(stroker);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
};

// Renders an outline glyph (consumed) to an 8-bit coverage map.
Bitmap render(FT_Glyph glyph) {
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(glyph);
    throw std::runtime_error("FreeType cannot render a glyph");
  }
  const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& source = bitmapGlyph->bitmap;
  Bitmap out{
      bitmapGlyph->left, bitmapGlyph->top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
  out.coverage.resize(static_cast<size_t>(out.width) * out.rows);
  for (int row = 0; row < out.rows; ++row) {
    std::copy_n(source.buffer + row * source.pitch, out.width, out.coverage.begin() + row * out.width);
  }
  FT_Done_Glyph(glyph);
  return out;
}

Glyph loadGlyph(const FreeType& ft, char32_t id) {
  if (FT_Load_Char(ft.face, id, FT_LOAD_NO_BITMAP) != 0) throw std::runtime_error("font lacks a character");
  FT_Glyph fill = nullptr;
  FT_Get_Glyph(ft.face->glyph, &fill);
  FT_Glyph edge = nullptr;
  FT_Glyph_Copy(fill, &edge);
  FT_Glyph_StrokeBorder(&edge, ft.stroker, 0, 1);
  // The outline widens every letter, so the pen moves on by its width too and outlines never overlap.
  const int advance = static_cast<int>(std::lround(ft.face->glyph->advance.x / 64.0)) + kOutline;
  return {id, render(fill), render(edge), advance};
}

// Shelf packing in character order; returns the page height, a power of two as older GPUs want.
int pack(std::vector<Glyph>& glyphs) {
  int x = kSpacing, y = kSpacing, shelf = 0;
  for (Glyph& glyph : glyphs) {
    if (x + glyph.edge.width + kSpacing > kPageWidth) {
      x = kSpacing;
      y += shelf + kSpacing;
      shelf = 0;
    }
    glyph.x = x;
    glyph.y = y;
    x += glyph.edge.width + kSpacing;
    shelf = std::max(shelf, glyph.edge.rows);
  }
  int height = 1;
  while (height < y + shelf + kSpacing) height *= 2;
  return height;
}

std::vector<Glyph> loadGlyphs(const FreeType& ft) {
  std::vector<Glyph> glyphs;
  for (char32_t id = kFirstChar; id <= kLastChar; ++id) glyphs.push_back(loadGlyph(ft, id));
  return glyphs;
}

// A rectangle of the page's pixels, right and bottom exclusive.
struct Cell {
  int left, top, right, bottom;
};

// White fill over the dark outline, written as premultiplied ARGB into the page with the outline's top-left
// pixel at (x, y), inside the cell.
void drawGlyph(const Glyph& glyph, int x, int y, Cell cell, unsigned char* data, int stride) {
  const art::Rgba edgeColour = art::palette::ink;
  const int fillX = glyph.fill.left - glyph.edge.left;
  const int fillY = glyph.edge.top - glyph.fill.top;
  for (int row = std::max(0, cell.top - y); row < std::min(glyph.edge.rows, cell.bottom - y); ++row) {
    auto* pixels = reinterpret_cast<uint32_t*>(data + (y + row) * stride) + x;
    for (int col = std::max(0, cell.left - x); col < std::min(glyph.edge.width, cell.right - x); ++col) {
      const double edge = glyph.edge.coverage[row * glyph.edge.width + col] / 255.0;
      const int fx = col - fillX, fy = row - fillY;
      const bool inFill = fx >= 0 && fy >= 0 && fx < glyph.fill.width && fy < glyph.fill.rows;
      const double fill = inFill ? glyph.fill.coverage[fy * glyph.fill.width + fx] / 255.0 : 0.0;
      const double alpha = fill + edge * (1 - fill);
      auto channel = [&](double edgeValue) {
        return static_cast<uint32_t>(std::lround(255 * (fill + edgeValue * edge * (1 - fill))));
      };
      pixels[col] = static_cast<uint32_t>(std::lround(255 * alpha)) << 24 | channel(edgeColour.r) << 16 |
                    channel(edgeColour.g) << 8 | channel(edgeColour.b);
    }
  }
}

// Every glyph in its cell of the 1x layout. On a denser page each is drawn from the font at that density,
// its pen where the 1x glyph's pen is, and kept to its cell, whose place the description gives in units.
void drawPage(const std::vector<Glyph>& layout, const std::vector<Glyph>& drawn, art::Canvas& page) {
  cairo_surface_t* surface = page.surface();
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const double density = page.density();
  const auto pixels = [density](int units) { return static_cast<int>(std::lround(units * density)); };
  for (size_t i = 0; i < layout.size(); ++i) {
    const Glyph& cell = layout[i];
    const Glyph& glyph = drawn[i];
    const int penX = pixels(cell.x - cell.edge.left), penY = pixels(cell.y + cell.edge.top);
    drawGlyph(
        glyph, penX + glyph.edge.left, penY - glyph.edge.top,
        {pixels(cell.x), pixels(cell.y), pixels(cell.x + cell.edge.width), pixels(cell.y + cell.edge.rows)},
        data, stride);
  }
  cairo_surface_mark_dirty(surface);
}

void writeDescription(const FreeType& ft, const std::vector<Glyph>& glyphs, int pageHeight,
                      const std::filesystem::path& file) {
  // The face's own ascender leaves room for accents that this character set never shows; lines fitted to the
  // ink sit closer under the pictures they caption.
  int base = 0, descent = 0;
  for (const Glyph& g : glyphs) {
    base = std::max(base, g.edge.top);
    descent = std::max(descent, g.edge.rows - g.edge.top);
  }
  const int lineHeight = base + descent + kLineGap;
  std::ofstream out(file);
  out << "info face=\"" << kBitmapFace << "\" size=" << kPixelSize
      << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
      << kSpacing << ',' << kSpacing << " outline=" << kOutline << '\n';
  out << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << kPageWidth
      << " scaleH=" << pageHeight << " pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
  out << "page id=0 file=\"" << kBitmapPage << "\"\n";
  out << "chars count=" << glyphs.size() << '\n';
  for (const Glyph& g : glyphs) {
    const bool blank = g.edge.width == 0 || g.edge.rows == 0;
    out << "char id=" << static_cast<uint32_t>(g.id) << " x=" << (blank ? 0 : g.x)
        << " y=" << (blank ? 0 : g.y) << " width=" << g.edge.width << " height=" << g.edge.rows
        << " xoffset=" << (blank ? 0 : g.edge.left) << " yoffset=" << (blank ? 0 : base - g.edge.top)
        << " xadvance=" << g.advance << " page=0 chnl=15\n";
  }
  std::vector<std::string> kernings;
  if (FT_HAS_KERNING(ft.face)) {
    for (const Glyph& first : glyphs) {
      for (const Glyph& second : glyphs) {
        FT_Vector kern{};
        FT_Get_Kerning(ft.face, FT_Get_Char_Index(ft.face, first.id), FT_Get_Char_Index(ft.face, second.id),
                       FT_KERNING_DEFAULT, &kern);
        const long amount = std::lround(kern.x / 64.0);
        if (amount != 0) {
          kernings.push_back("kerning first=" + std::to_string(first.id) +
                             " second=" + std::to_string(second.id) + " amount=" + std::to_string(amount));
        }
      }
    }
  }
  out << "kernings count=" << kernings.size() << '\n';
  for (const std::string& line : kernings) out << line << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The glyphs as the description places them: the 1x font packed on the page.
struct Layout {
  std::vector<Glyph> glyphs;
  int pageHeight;
};

Layout layoutOf(const FreeType& ft) {
  Layout layout{loadGlyphs(ft), 0};
  layout.pageHeight = pack(layout.glyphs);
  return layout;
}

void writeFonts(const std::filesystem::path& dir) {
  std::filesystem::copy_file(kSourceFont, dir / kGameFont, std::filesystem::copy_options::overwrite_existing);
  const FreeType ft(1);
  const Layout layout = layoutOf(ft);
  writeDescription(ft, layout.glyphs, layout.pageHeight, dir / kBitmapFont);
}

void writePage(const std::filesystem::path& dir) {
  const Layout layout = layoutOf(FreeType(1));
  art::Canvas page(kPageWidth, layout.pageHeight);
  const double density = page.density();
  drawPage(layout.glyphs, density == 1 ? layout.glyphs : loadGlyphs(FreeType(density)), page);
  page.savePng(dir / kBitmapPage);
}

const Registration kFonts{"fonts", writeFonts, Output::Files};
const Registration kPage{"bitmap font page", writePage};

}  // namespace

}  // namespace assetgen::fonts
