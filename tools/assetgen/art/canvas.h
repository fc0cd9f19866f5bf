// A small drawing library on cairo for the generated pictures: canvas, shapes, gradients, shadows, text.
//
// Usage: make a Canvas of the picture's size, build a path with the shape helpers (or raw cairo through
// cr()), then fill/outline it; write text with text() in the game's font; save with savePng/saveJpeg.
//
//   art::Canvas c(200, 120);
//   c.roundedRect(6, 6, 188, 108, 24);
//   c.fillOutlined(art::palette::orange, art::palette::ink, 6);
//   c.text("Go", 100, 60, {.size = 60, .fill = art::palette::white, .outline = art::palette::ink});
//   c.savePng(dir / "btn_go.png");
//
// Every helper is safe to call from several jobs at once: canvases share nothing but the font face.
//
// A canvas is drawn in units and has as many pixels a unit as the drawing density of its thread, so one
// drawing gives the picture at 1x and again, sharper, at 2x; text is measured at 1x, so that sizes worked
// out from it are the same at every density.
//   art::DrawingDensity twice(2);
//   art::Canvas c(200, 120);  // 400 × 240 pixels, drawn in 200 × 120 units
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

namespace assetgen::art {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB to a colour, with an optional opacity.
constexpr Rgba hex(uint32_t rgb, double alpha = 1.0) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Mixes towards white (amount > 0) or black (amount < 0); used for highlights and shade bands.
Rgba lighter(const Rgba& colour, double amount);

// Bright, flat colours that read well to small children; every picture draws from this set so the game looks
// like one piece.
namespace palette {
inline constexpr Rgba ink = hex(0x3b2a4a);  // outlines and dark text: a soft plum, never pure black
inline constexpr Rgba white = hex(0xffffff);
inline constexpr Rgba cream = hex(0xfff6e0);
inline constexpr Rgba red = hex(0xf0524f);
inline constexpr Rgba orange = hex(0xff9a3c);
inline constexpr Rgba yellow = hex(0xffd23f);
inline constexpr Rgba lime = hex(0x9ed84a);
inline constexpr Rgba green = hex(0x4cb944);
inline constexpr Rgba teal = hex(0x2ec4b6);
inline constexpr Rgba sky = hex(0x8fd3f5);
inline constexpr Rgba blue = hex(0x3a8ee6);
inline constexpr Rgba purple = hex(0x9b6ad6);
inline constexpr Rgba plum = hex(0x7b3f8c);
inline constexpr Rgba pink = hex(0xff7eb6);
inline constexpr Rgba wood = hex(0xc98a4b);
inline constexpr Rgba woodDark = hex(0x8a5a2b);
inline constexpr Rgba grey = hex(0xb8b8c8);
}  // namespace palette

struct ColourStop {
  double offset;
  Rgba colour;
};

struct TextStyle {
  double size = 48;
  Rgba fill = palette::white;
  Rgba outline = palette::ink;
  double outlineWidth = 0;  // stroke width in pixels, drawn behind the fill
  bool shadow = false;      // a soft drop shadow under the letters
  // The outline's width inside the holes of letters and digits (the counters of 8, 6, 9, 0, a, e); the
  // outside width when negative. A broad outline fills a small counter: a thinner one keeps it open.
  double counterOutlineWidth = -1;
};

// Whole-text placement: Word centres the capital height on y (words of one size share a baseline), Ink
// centres the letters' own ink (a single letter or digit sits in the middle of its tile).
enum class VerticalCentre { Word, Ink };

// Pixels a unit for the canvases made on this thread while it lives (1 outside any).
class DrawingDensity final {
 public:
  explicit DrawingDensity(double pixelsPerUnit);
  ~DrawingDensity();
  DrawingDensity(const DrawingDensity&) = delete;
  DrawingDensity& operator=(const DrawingDensity&) = delete;

  static double current();

 private:
  double previous_;
};

// A rectangle of a canvas in units (its pixels at 1x), origin top-left.
struct UnitBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class Canvas final {
 public:
  // width × height units, at the thread's drawing density.
  Canvas(int width, int height);
#if CAIRO_HAS_SVG_SURFACE
  // A canvas that draws as vectors into an SVG file, which saveSvg() completes; shadows go in as embedded
  // images.
  Canvas(int width, int height, const std::filesystem::path& svgFile);
#endif
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const {
    return width_;
  }
  int height() const {
    return height_;
  }
  // Pixels a unit, and the surface's size in pixels.
  double density() const {
    return density_;
  }
  int pixelWidth() const;
  int pixelHeight() const;
  cairo_t* cr() const {
    return cr_;
  }
  cairo_surface_t* surface() const {
    return surface_;
  }

  // Writes the canvas, or only the box of it, as PNG.
  void savePng(const std::filesystem::path& file) const;
  void savePng(const std::filesystem::path& file, UnitBox box) const;
  void saveJpeg(const std::filesystem::path& file, int quality = 85) const;
  void saveSvg();

  // Path builders: each starts a new sub-path and leaves it for fill()/outline().
  void roundedRect(double x, double y, double w, double h, double radius);
  void circle(double cx, double cy, double radius);
  void ellipse(double cx, double cy, double rx, double ry);
  void polygon(std::initializer_list<double> xy);

  // Painting the current path; the *Preserve forms keep it for another pass.
  void fill(const Rgba& colour);
  void fillPreserve(const Rgba& colour);
  void outline(const Rgba& colour, double width);
  // The usual thick cartoon shape: filled, then a round-joined outline centred on the edge.
  void fillOutlined(const Rgba& colour, const Rgba& outlineColour, double outlineWidth);
  void fillLinear(double x0, double y0, double x1, double y1, std::initializer_list<ColourStop> stops,
                  bool preserve = false);
  void fillRadial(double cx, double cy, double r0, double r1, std::initializer_list<ColourStop> stops,
                  bool preserve = false);

  // Draws the path built by `shape` as a blurred shadow offset by (dx, dy).
  void dropShadow(const std::function<void()>& shape, double dx, double dy, double blur,
                  const Rgba& colour = hex(0x000000, 0.3));

  // Text in the game's font. Centred horizontally on x by its ink; vertically as `centre` says.
  void text(const std::string& text, double x, double y, const TextStyle& style,
            VerticalCentre centre = VerticalCentre::Word);
  // The largest size not above style.size at which the text fits maxWidth x maxHeight (ink, with outline).
  double fitSize(const std::string& text, const TextStyle& style, double maxWidth, double maxHeight) const;
  // Ink width and height of the text at the given size, as drawn at 1x.
  void measure(const std::string& text, double size, double& inkWidth, double& inkHeight) const;

 private:
  void textPath(const std::string& text, double x, double y, double size, VerticalCentre centre);
  // Strokes the current text path's outline, thinner inside its holes; leaves no path.
  void outlineKeepingCounters(const TextStyle& style);
  // The path filled (and stroked this wide), as an A8 mask of the canvas in pixels.
  cairo_surface_t* pathMask(const cairo_path_t* path, const cairo_matrix_t& matrix, double strokeWidth) const;

  Canvas(int width, int height, double density, cairo_surface_t* surface);

  int width_;
  int height_;
  double density_;
  std::filesystem::path svgFile_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setSource(cairo_t* cr, const Rgba& colour);

}  // namespace assetgen::art
