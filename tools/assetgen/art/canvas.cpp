// The drawing library behind every generated picture: cairo canvas, PNG/JPEG output, shapes, text.
#include "art/canvas.h"

#include <cairo-ft.h>
#if CAIRO_HAS_SVG_SURFACE
#include <cairo-svg.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "art/png_file.h"
#include "art/straight_alpha.h"

namespace assetgen::art {

namespace {

// Draws shapes and text on a cairo surface and writes the result as PNG, JPEG or SVG. Callers work
// in units; a per-thread density, read when a bitmap canvas is built, sets how many pixels a unit
// gets, and the surface's device scale does the conversion. Shape methods add to the current path,
// and fills and strokes then use it up unless told to preserve it. Shadows and the careful text
// outline are built as A8 masks of the canvas's pixel size, edited byte by byte and painted back.
// The font face is shared by the threads, while the measuring context is not.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";

// One face for the whole run: cairo locks a FreeType face around every use, so jobs may share it.
cairo_font_face_t* gameFont() {
  // Initialised once, even when several threads ask at the same moment. If it throws, the next
  // call tries again.
  static cairo_font_face_t* face = [] {
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFontFile, 0, &ftFace) != 0) {
      throw std::runtime_error(std::string("cannot open font ") + kFontFile);
    }
    // Cairo does not take over the FreeType face, so the face and its library stay open for as
    // long as the cairo face may be used.
    return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  }();
  return face;
}

// Three box-blur passes per axis come close to a Gaussian and cost the same at any radius.
void boxBlurLine(unsigned char* data, int count, int stride, int radius,
                 std::vector<unsigned char>& scratch) {
  // The line is copied first because the sums need the old values, which the loop overwrites in
  // place. The vector is reused from line to line to save allocations.
  scratch.resize(count);
  for (int i = 0; i < count; ++i) scratch[i] = data[i * stride];
  const int window = 2 * radius + 1;
  int sum = 0;
  // The sum for the first pixel. Positions beyond the ends repeat the end pixel, so the window
  // holds the same count everywhere: 0 90 0 with radius 1 becomes 30 30 30.
  for (int i = -radius; i <= radius; ++i) sum += scratch[std::clamp(i, 0, count - 1)];
  for (int i = 0; i < count; ++i) {
    data[i * stride] = static_cast<unsigned char>(sum / window);
    // Moves the window one pixel on by adding the value that enters and taking off the one that
    // leaves, which is why the radius does not affect the cost.
    sum += scratch[std::min(i + radius + 1, count - 1)] - scratch[std::max(i - radius, 0)];
  }
}

// Works on A8 surfaces, where a pixel is one byte. The blur is in pixels, not units, and is split
// over the three passes: 10 gives radius 3, and small values still give 1.
void blurAlpha(cairo_surface_t* surface, double blur) {
  const int radius = std::max(1, static_cast<int>(std::lround(blur / 3.0)));
  // Cairo needs a flush before its pixels are touched directly and a dirty mark afterwards, or
  // pending drawing and cached copies may disagree with the bytes.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) boxBlurLine(data + y * stride, w, 1, radius, scratch);
    // A column is a line whose neighbours lie one stride apart.
    for (int x = 0; x < w; ++x) boxBlurLine(data + x, h, stride, radius, scratch);
  }
  cairo_surface_mark_dirty(surface);
}

// A canvas copies this when it is built, so a later change does not affect it. Being per thread,
// it lets parallel jobs draw at different densities.
thread_local double t_density = 1;

// The constructor and the size getters share this rounding, so they agree on the surface's size:
// 101 units at 1.5 are 151.5, which gives 152 pixels.
int pixels(int units, double density) {
  return static_cast<int>(std::lround(units * density));
}

// Glyph advances unrounded, so that a text's width does not hang on the pixel grid of a density.
void unhintMetrics(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// A context on a 1x surface of its own per thread, for measuring text.
cairo_t* measuringContext() {
  thread_local const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context = [] {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    // The context holds its own reference, so the surface lives on until the context is destroyed
    // when the thread ends.
    cairo_surface_destroy(surface);
    unhintMetrics(cr);
    return std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cr, &cairo_destroy);
  }();
  return context.get();
}

void addStops(cairo_pattern_t* pattern, std::initializer_list<ColourStop> stops) {
  for (const auto& stop : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.r, stop.colour.g, stop.colour.b,
                                      stop.colour.a);
  }
}

}  // namespace

Rgba lighter(const Rgba& colour, double amount) {
  const double target = amount > 0 ? 1.0 : 0.0;
  const double t = std::fabs(amount);
  return {colour.r + (target - colour.r) * t, colour.g + (target - colour.g) * t,
          colour.b + (target - colour.b) * t, colour.a};
}

void setSource(cairo_t* cr, const Rgba& colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// Remembers the density it replaces, so scopes can nest. They must end in reverse order and on the
// thread that opened them, or the wrong value is put back.
DrawingDensity::DrawingDensity(double pixelsPerUnit) : previous_(t_density) {
  t_density = pixelsPerUnit;
}

DrawingDensity::~DrawingDensity() {
  t_density = previous_;
}

double DrawingDensity::current() {
  return t_density;
}

Canvas::Canvas(int width, int height)
    : Canvas(width, height, t_density,
             cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(width, t_density),
                                        pixels(height, t_density))) {}

#if CAIRO_HAS_SVG_SURFACE
// An SVG is made at density 1 whatever the thread's density is, since vector output has no pixel
// grid. The stored file name is what lets saveSvg accept this canvas.
Canvas::Canvas(int width, int height, const std::filesystem::path& svgFile)
    : Canvas(width, height, 1, cairo_svg_surface_create(svgFile.c_str(), width, height)) {
  svgFile_ = svgFile;
}
#endif

// Takes over the surface, which the destructor releases.
Canvas::Canvas(int width, int height, double density, cairo_surface_t* surface)
    : width_(width), height_(height), density_(density), surface_(surface) {
  // The device scale makes every drawing call, and this canvas used as another's source, work in units.
  cairo_surface_set_device_scale(surface_, density_, density_);
  cr_ = cairo_create(surface_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  unhintMetrics(cr_);
}

int Canvas::pixelWidth() const {
  return pixels(width_, density_);
}

int Canvas::pixelHeight() const {
  return pixels(height_, density_);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::savePng(const std::filesystem::path& file) const {
  // The box is in units, as everywhere in the interface, not in pixels.
  writePng(*this, {0, 0, width_, height_}, file);
}

void Canvas::savePng(const std::filesystem::path& file, UnitBox box) const {
  writePng(*this, box, file);
}

void Canvas::saveSvg() {
  // Finishing writes the remaining output, so the status is read after it to catch write errors.
  // Nothing can be drawn on the canvas from here on.
  cairo_surface_finish(surface_);
  if (svgFile_.empty() || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " +
                             (svgFile_.empty() ? "an SVG from a bitmap" : svgFile_.string()));
  }
}

void Canvas::saveJpeg(const std::filesystem::path& file, int quality) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  // Rows may be padded, so they are found by stride and not by width times four.
  const int stride = cairo_image_surface_get_stride(surface_);
  const int width = pixelWidth(), height = pixelHeight();
  // The cast comes before the multiplication, so a large picture does not overflow int.
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) straightRgb(row[x], &rgb[(static_cast<size_t>(y) * width + x) * 3]);
  }
  if (stbi_write_jpg(file.c_str(), width, height, 3, rgb.data(), quality) == 0) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius) {
  // A radius beyond half the shorter side would make the corners overlap. A 100 x 40 box asked for
  // radius 50 gets 20 and ends in half circles.
  const double r = std::min({radius, w / 2, h / 2});
  // Without a new sub-path, cairo would draw a line from the previous point to the start of the
  // arc.
  cairo_new_sub_path(cr_);
  // The four arcs run clockwise from the top right corner, and cairo joins them with the straight
  // sides.
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void Canvas::circle(double cx, double cy, double radius) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
  cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  // A unit circle is stretched to the two radii, neither of which may be zero, as cairo rejects a
  // matrix it cannot invert. The restore comes before any stroke, so an outline keeps an even
  // width around the ellipse.
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr_);
  cairo_restore(cr_);
}

void Canvas::polygon(std::initializer_list<double> xy) {
  cairo_new_sub_path(cr_);
  // The first line_to of a new sub-path acts as a move. A leftover odd number is ignored: five
  // values give two points.
  for (auto it = xy.begin(); it + 1 < xy.end(); it += 2) cairo_line_to(cr_, it[0], it[1]);
  cairo_close_path(cr_);
}

void Canvas::fill(const Rgba& colour) {
  setSource(cr_, colour);
  cairo_fill(cr_);
}

void Canvas::fillPreserve(const Rgba& colour) {
  setSource(cr_, colour);
  cairo_fill_preserve(cr_);
}

// The stroke is centred on the path, so half its width falls inside the shape. It also consumes
// the path.
void Canvas::outline(const Rgba& colour, double width) {
  setSource(cr_, colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Canvas::fillOutlined(const Rgba& colour, const Rgba& outlineColour, double outlineWidth) {
  fillPreserve(colour);
  outline(outlineColour, outlineWidth);
}

void Canvas::fillLinear(double x0, double y0, double x1, double y1, std::initializer_list<ColourStop> stops,
                        bool preserve) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(pattern, stops);
  cairo_set_source(cr_, pattern);
  preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  // The context keeps its own reference to the pattern, so it can be released here.
  cairo_pattern_destroy(pattern);
}

void Canvas::fillRadial(double cx, double cy, double r0, double r1, std::initializer_list<ColourStop> stops,
                        bool preserve) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  addStops(pattern, stops);
  cairo_set_source(cr_, pattern);
  preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  cairo_pattern_destroy(pattern);
}

// The callback only has to add a path. Whatever path was open before is lost and none is left
// afterwards, so the caller must build the shape again to draw it over its shadow.
void Canvas::dropShadow(const std::function<void()>& shape, double dx, double dy, double blur,
                        const Rgba& colour) {
  cairo_new_path(cr_);
  shape();
  cairo_path_t* path = cairo_copy_path(cr_);
  // The copied path is in the canvas's current coordinates, so the mask needs the same matrix to
  // place it in the same spot.
  cairo_matrix_t matrix;
  cairo_get_matrix(cr_, &matrix);
  cairo_new_path(cr_);

  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, pixelWidth(), pixelHeight());
  cairo_surface_set_device_scale(mask, density_, density_);
  cairo_t* mc = cairo_create(mask);
  // Set before the shape's matrix, so the offset is in canvas units and does not turn or grow with
  // a rotated or scaled shape.
  cairo_translate(mc, dx, dy);
  cairo_transform(mc, &matrix);
  cairo_append_path(mc, path);
  cairo_fill(mc);
  cairo_destroy(mc);
  cairo_path_destroy(path);
  // The blur runs on mask pixels, so the units are converted here: blur 6 at density 2 is 12
  // pixels, or radius 4.
  if (blur > 0) blurAlpha(mask, blur * density_);

  cairo_save(cr_);
  // The mask already contains the transform; with the matrix still set it would be applied twice.
  cairo_identity_matrix(cr_);
  setSource(cr_, colour);
  cairo_mask_surface(cr_, mask, 0, 0);
  cairo_restore(cr_);
  cairo_surface_destroy(mask);
}

// Centres the ink on x. Vertically, Ink centres this very text, while the other mode centres a
// capital H, so that words with and without descenders share one baseline. The bearing is negative
// above the baseline: for y 100, bearing -40 and height 50, Ink gives 100 - (-40 + 25) = 115.
void Canvas::textPath(const std::string& text, double x, double y, double size, VerticalCentre centre) {
  cairo_set_font_face(cr_, gameFont());
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t ink;
  cairo_text_extents(cr_, text.c_str(), &ink);
  double baseline;
  if (centre == VerticalCentre::Ink) {
    baseline = y - (ink.y_bearing + ink.height / 2);
  } else {
    cairo_text_extents_t capital;
    cairo_text_extents(cr_, "H", &capital);
    baseline = y - (capital.y_bearing + capital.height / 2);
  }
  // Clears leftovers, so the path afterwards holds just this text.
  cairo_new_path(cr_);
  cairo_move_to(cr_, x - (ink.x_bearing + ink.width / 2), baseline);
  cairo_text_path(cr_, text.c_str());
}

// Paints from back to front: shadow, outline, then the fill on top, which hides the inner half of
// the outline.
void Canvas::text(const std::string& text, double x, double y, const TextStyle& style,
                  VerticalCentre centre) {
  if (style.shadow) {
    // Offsets and blur grow with the text: size 100 gives 5 across, 7 down and a blur of 10.
    dropShadow([&] { textPath(text, x, y, style.size, centre); }, style.size * 0.03 + 2,
               style.size * 0.05 + 2, style.size * 0.08 + 2, hex(0x000000, 0.35));
  }
  textPath(text, x, y, style.size, centre);
  // The costly route is taken when the holes ask for a thinner outline than the outside. A
  // negative counter width, or one not below the outline's, falls back to the plain stroke.
  if (style.outlineWidth > 0 && style.counterOutlineWidth >= 0 &&
      style.counterOutlineWidth < style.outlineWidth) {
    outlineKeepingCounters(style);
    // outlineKeepingCounters leaves an empty path, and the fill below needs one.
    textPath(text, x, y, style.size, centre);
  } else if (style.outlineWidth > 0) {
    setSource(cr_, style.outline);
    // Doubled because half the stroke lies under the fill: an outline of 4 is stroked at 8 and
    // shows 4 outside.
    cairo_set_line_width(cr_, style.outlineWidth * 2);
    cairo_stroke_preserve(cr_);
  }
  fill(style.fill);
}

namespace {

// The pixels of an A8 mask that no path from the mask's edge reaches through clear pixels: the holes.
std::vector<bool> enclosedClearPixels(cairo_surface_t* glyph) {
  cairo_surface_flush(glyph);
  const int width = cairo_image_surface_get_width(glyph), height = cairo_image_surface_get_height(glyph);
  const int stride = cairo_image_surface_get_stride(glyph);
  const unsigned char* data = cairo_image_surface_get_data(glyph);
  // Half coverage is the border, so soft edge pixels fall to one side or the other.
  const auto clear = [&](int x, int y) { return data[y * stride + x] < 128; };
  std::vector<bool> outside(static_cast<size_t>(width) * height, false);
  std::vector<std::pair<int, int>> todo;
  const auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height || !clear(x, y)) return;
    if (outside[static_cast<size_t>(y) * width + x]) return;
    // Marked before it is queued, so a pixel enters the list once at most and the flood ends. The
    // explicit list avoids deep recursion on large masks.
    outside[static_cast<size_t>(y) * width + x] = true;
    todo.emplace_back(x, y);
  };
  // The flood starts from clear pixels on the four edges, which count as outside.
  for (int x = 0; x < width; ++x) reach(x, 0), reach(x, height - 1);
  for (int y = 0; y < height; ++y) reach(0, y), reach(width - 1, y);
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    // Spreads to four neighbours and not diagonally, so a thin slanted stroke still closes a hole.
    reach(x + 1, y), reach(x - 1, y), reach(x, y + 1), reach(x, y - 1);
  }
  std::vector<bool> enclosed(outside.size(), false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      enclosed[static_cast<size_t>(y) * width + x] =
          clear(x, y) && !outside[static_cast<size_t>(y) * width + x];
  return enclosed;
}

}  // namespace

// The caller must destroy the returned surface. A stroke width of 0 gives the bare filled shape; a
// positive one adds half its width on both sides of the edge.
cairo_surface_t* Canvas::pathMask(const cairo_path_t* path, const cairo_matrix_t& matrix,
                                  double strokeWidth) const {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, pixelWidth(), pixelHeight());
  cairo_surface_set_device_scale(mask, density_, density_);
  cairo_t* mc = cairo_create(mask);
  cairo_transform(mc, &matrix);
  cairo_append_path(mc, path);
  cairo_fill_preserve(mc);
  if (strokeWidth > 0) {
    cairo_set_line_width(mc, strokeWidth);
    cairo_stroke(mc);
  }
  cairo_destroy(mc);
  return mask;
}

void Canvas::outlineKeepingCounters(const TextStyle& style) {
  cairo_path_t* path = cairo_copy_path(cr_);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr_, &matrix);
  // A hole is what the letters enclose; inside one, only the outline's thinner width stays.
  cairo_surface_t* glyphs = pathMask(path, matrix, 0);
  cairo_surface_t* rim = pathMask(path, matrix, style.counterOutlineWidth * 2);
  // Taken from the bare glyphs, because the stroked rim could fill a small hole completely and it
  // would no longer be found.
  const std::vector<bool> holes = enclosedClearPixels(glyphs);
  cairo_surface_t* cut = cairo_image_surface_create(CAIRO_FORMAT_A8, pixelWidth(), pixelHeight());
  cairo_surface_set_device_scale(cut, density_, density_);
  cairo_surface_flush(rim);
  // One stride serves both masks, as they share format and width.
  const int stride = cairo_image_surface_get_stride(cut);
  unsigned char* to = cairo_image_surface_get_data(cut);
  const unsigned char* near = cairo_image_surface_get_data(rim);
  for (int y = 0; y < pixelHeight(); ++y)
    for (int x = 0; x < pixelWidth(); ++x)
      to[y * stride + x] = holes[static_cast<size_t>(y) * pixelWidth() + x]
                               ? static_cast<unsigned char>(255 - near[y * stride + x])
                               : 0;
  cairo_surface_mark_dirty(cut);
  // Drawn apart, so that cutting the holes open again clears nothing beneath the letters.
  cairo_push_group(cr_);
  setSource(cr_, style.outline);
  cairo_new_path(cr_);
  cairo_append_path(cr_, path);
  cairo_set_line_width(cr_, style.outlineWidth * 2);
  // The letters are filled as well, so no seam shows between the outline and the fill that text
  // draws later.
  cairo_fill_preserve(cr_);
  cairo_stroke(cr_);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  // Clearing through the mask removes the wide outline from the holes in proportion to the cut.
  // The restore puts the normal operator back before the group is painted.
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_mask_surface(cr_, cut, 0, 0);
  cairo_restore(cr_);
  cairo_pop_group_to_source(cr_);
  cairo_paint(cr_);
  cairo_new_path(cr_);
  cairo_surface_destroy(cut);
  cairo_surface_destroy(rim);
  cairo_surface_destroy(glyphs);
  cairo_path_destroy(path);
}

void Canvas::measure(const std::string& text, double size, double& inkWidth, double& inkHeight) const {
  // Measured on the thread's own 1x context, so the result does not depend on this canvas's
  // density, matrix or path.
  cairo_t* cr = measuringContext();
  cairo_set_font_face(cr, gameFont());
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text.c_str(), &ink);
  inkWidth = ink.width;
  inkHeight = ink.height;
}

// Ink grows in proportion to the font size, so one measurement at size 100 is enough. With 220
// units of width, an outline of 10 and ink 400 wide, the size is (220 - 20) * 100 / 400 = 50.
double Canvas::fitSize(const std::string& text, const TextStyle& style, double maxWidth,
                       double maxHeight) const {
  constexpr double kProbe = 100;
  double w = 0, h = 0;
  measure(text, kProbe, w, h);
  const double room = 2 * style.outlineWidth;
  // Text without ink, such as an empty string, would divide by zero, so it keeps the style's size.
  const double byWidth = w > 0 ? (maxWidth - room) * kProbe / w : style.size;
  const double byHeight = h > 0 ? (maxHeight - room) * kProbe / h : style.size;
  // The style's size is the upper limit and 1 the lower, so in a very small box the text can still
  // stick out.
  return std::max(1.0, std::min({style.size, byWidth, byHeight}));
}

}  // namespace assetgen::art
