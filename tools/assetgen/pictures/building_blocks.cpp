// Buttons, boards, ribbons, pictograms and motifs shared by every drawn picture.
#include "pictures/building_blocks.h"

#include <cmath>

namespace assetgen::pictures {

namespace palette = art::palette;

namespace {

// Builds paths in a unit square (-1..1 on both axes) centred at (cx, cy); strokes made after the scope ends
// use pixel widths again.
class UnitSpace final {
 public:
  // Cairo applies these to a point in reverse: it is scaled by half the size, then turned, then
  // moved to the centre. With size 100 and no angle, the unit point (1, 0) lands 50 pixels right
  // of cx. The size must not be zero, since cairo rejects a scale of 0 and puts the context in an
  // error state.
  UnitSpace(Canvas& c, double cx, double cy, double size, double angleDegrees = 0) : cr_(c.cr()) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_rotate(cr_, angleDegrees * M_PI / 180);
    cairo_scale(cr_, size / 2, size / 2);
  }
  // Pairs with the cairo_save in the constructor, so saves made inside the scope must be restored
  // before it ends. The current path is not part of cairo's saved state, so a path still open here
  // survives with its points where they were.
  ~UnitSpace() { cairo_restore(cr_); }
  UnitSpace(const UnitSpace&) = delete;
  UnitSpace& operator=(const UnitSpace&) = delete;

 private:
  cairo_t* cr_;
};

// Builds the path again for the fill, since outline() consumed it.
template <typename Shape>
void shapeOutlined(Canvas& c, Shape shape, const Rgba& fill, double outline) {
  // The ink goes down first at double width and the fill then hides its inner half: an outline of
  // 5 is stroked 10 wide and shows 5 outside the shape. Pieces that overlap within one shape
  // therefore merge into one silhouette, with no ink where they join.
  shape();
  c.outline(palette::ink, 2 * outline);
  shape();
  c.fill(fill);
}

// A thick line drawn as ink, then colour on top.
template <typename Shape>
void strokeOutlined(Canvas& c, Shape shape, double width, const Rgba& colour, double outline) {
  // The shape is built twice here too, as the first stroke uses it up. The ink is wider by the
  // outline on both sides: width 10 with outline 3 gives 16 of ink under 10 of colour. An outline
  // of 0 makes both passes equally wide, so the colour covers the ink.
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  shape();
  c.outline(palette::ink, width + 2 * outline);
  shape();
  c.outline(colour, width);
}

// Only adds to the path and draws nothing. The move starts a new sub-path, so several calls can be
// collected and stroked together.
void line(Canvas& c, double x0, double y0, double x1, double y1) {
  cairo_move_to(c.cr(), x0, y0);
  cairo_line_to(c.cr(), x1, y1);
}

// Adds a closed five-pointed star to the path. Ten corners lie 36 degrees apart, even ones on the
// outer radius and odd ones on the inner; starting at -90 degrees puts the first tip at the top,
// because y grows downwards.
void star(Canvas& c, double cx, double cy, double outer, double inner) {
  cairo_t* cr = c.cr();
  // With no current point, the first cairo_line_to acts as a move, so the star is not joined to
  // whatever the path already holds.
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + i * M_PI / 5;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Call it after the surface below is painted: the highlight is translucent white and would vanish
// under a later fill.
void gloss(Canvas& c, double cx, double cy, double rx, double ry) {
  c.ellipse(cx, cy, rx, ry);
  c.fill(art::hex(0xffffff, 0.35));
}

}  // namespace

// The name is joined to the folder as given; no extension is added here.
void save(const Canvas& canvas, const std::filesystem::path& dir, std::string_view name) {
  canvas.savePng(dir / std::string(name));
}

// Two equal discs make the button: a darker one lowered by a tenth of r, then the face, which
// leaves a strip of the lower one showing as the rim. The rim reaches 1.1 r below cy, so callers
// must leave room for it and the shadow. For r = 50 the rim is 5 and the discs have radius 47,
// which brings their 6-wide outlines out to 50.
void roundButton(Canvas& c, double cx, double cy, double r, const Rgba& colour) {
  const double rim = r * 0.1;
  c.dropShadow([&] { c.circle(cx, cy + rim, r); }, 0, r * 0.06, r * 0.12);
  c.circle(cx, cy + rim, r - kLine / 2);
  c.fillOutlined(art::lighter(colour, -0.3), palette::ink, kLine);
  c.circle(cx, cy, r - kLine / 2);
  c.fillOutlined(colour, palette::ink, kLine);
  gloss(c, cx, cy - r * 0.45, r * 0.55, r * 0.28);
}

void cardButton(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& colour) {
  // The rim is 7% of the height up to 10 pixels: a height of 80 gives 5.6, while 200 would give 14
  // and is held at 10.
  const double rim = std::min(10.0, h * 0.07);
  const double half = kLine / 2;
  c.dropShadow([&] { c.roundedRect(x, y + rim, w, h - rim, radius); }, 0, 4, 10);
  // Rim and face have the same height, h - rim with their outlines, and differ only by the shift.
  // Both thus stay within the given box: with y = 2 and h = 80 the face spans 2 to 76.4 and the
  // rim ends at 82. The shadow may fall outside it.
  c.roundedRect(x + half, y + rim + half, w - kLine, h - rim - kLine, radius);
  c.fillOutlined(art::lighter(colour, -0.3), palette::ink, kLine);
  c.roundedRect(x + half, y + half, w - kLine, h - rim - kLine, radius);
  c.fillOutlined(colour, palette::ink, kLine);
  c.roundedRect(x + radius * 0.6, y + kLine + 4, w - radius * 1.2, std::min(h * 0.22, 26.0), radius);
  c.fill(art::hex(0xffffff, 0.3));
}

void board(Canvas& c, double x, double y, double w, double h, double frame, const Rgba& frameColour,
           const Rgba& inside) {
  const double half = kLine / 2;
  // A low board gets smaller corners, a quarter of its height, so that they never take up more
  // than half of a side's height.
  const double radius = std::min(40.0, h / 4);
  c.dropShadow([&] { c.roundedRect(x + half, y + half, w - kLine, h - kLine, radius); }, 0, 6, 14);
  c.roundedRect(x + half, y + half, w - kLine, h - kLine, radius);
  c.fillOutlined(frameColour, palette::ink, kLine);
  // The inner corner is tightened as the frame gets wider, but not below 8: radius 40 with a frame
  // of 30 gives 19. The frame must be less than half of both w and h, or no inside is left.
  c.roundedRect(x + frame, y + frame, w - 2 * frame, h - 2 * frame, std::max(8.0, radius - frame * 0.7));
  c.fillOutlined(inside, art::lighter(frameColour, -0.35), 4);
  // Four bolts make a wide frame read as something built, not a flat shape.
  if (frame < 16) return;
  // The extra 2 centres a bolt in the visible part of the frame. The outer outline covers the
  // first 6 pixels and half of the inner line the last 2, so a frame of 30 shows from 6 to 28, and
  // its middle is 17, or 30 / 2 + 2.
  for (const double bx : {x + frame / 2 + 2, x + w - frame / 2 - 2}) {
    for (const double by : {y + frame / 2 + 2, y + h - frame / 2 - 2}) {
      c.circle(bx, by, frame * 0.18);
      c.fillOutlined(art::lighter(frameColour, 0.45), art::lighter(frameColour, -0.4), 2);
    }
  }
}

void label(Canvas& c, const std::string& text, double cx, double cy, double maxW, double maxH,
           const Rgba& fill, art::VerticalCentre centre) {
  art::TextStyle style{
      .size = maxH, .fill = fill, .outline = palette::ink, .outlineWidth = 0, .shadow = true};
  // The fit is measured with the outline of the largest size, then the outline is set again from
  // the size found. With maxH 100 it starts at 7, and a fitted size of 50 ends with 3.5. Below a
  // size of about 28 the minimum of 2 takes over.
  style.outlineWidth = std::max(2.0, maxH * 0.07);
  style.size = c.fitSize(text, style, maxW, maxH);
  style.outlineWidth = std::max(2.0, style.size * 0.07);
  c.text(text, cx, cy, style, centre);
}

void ribbon(Canvas& c, double cx, double cy, double w, double h, const Rgba& colour,
            const std::string& text) {
  // The tails take 0.45 h at both ends, so w must be well over 0.9 h for a band to remain. For w =
  // 400 and h = 100 the tails are 45 and the band 310.
  const double tail = h * 0.45;
  const double band = w - 2 * tail;
  const Rgba dark = art::lighter(colour, -0.3);
  // Tails sit a little lower and behind the band, with a notch cut into their ends.
  for (const int side : {-1, 1}) {
    const double outer = cx + side * (w / 2 - kLine / 2);
    // The inner end runs 0.3 of a tail under the band, which is painted later and hides it.
    // Without the overlap a gap could show at the joint.
    const double inner = cx + side * (band / 2 - tail * 0.3);
    const double top = cy - h * 0.3;
    const double bottom = cy + h * 0.5 - kLine / 2;
    c.polygon({inner, top, outer, top, outer - side * tail * 0.45, (top + bottom) / 2, outer, bottom, inner,
               bottom});
    c.fillOutlined(dark, palette::ink, kLine);
  }
  c.dropShadow([&] { c.roundedRect(cx - band / 2, cy - h / 2 + kLine / 2, band, h * 0.82, h * 0.2); }, 0, 4,
               8);
  c.roundedRect(cx - band / 2, cy - h / 2 + kLine / 2, band, h * 0.82, h * 0.2);
  c.fillOutlined(colour, palette::ink, kLine);
  c.roundedRect(cx - band / 2 + h * 0.2, cy - h / 2 + kLine + 4, band - h * 0.4, h * 0.16, h * 0.08);
  c.fill(art::hex(0xffffff, 0.3));
  // The band is only 0.82 h high and starts at the top, so its middle lies above cy: for h = 100
  // that is 6 pixels up, and the text sits at 7.5 up.
  label(c, text, cx, cy - h * 0.09 + kLine / 4, band - h * 0.45, h * 0.5);
}

// Points are converted to pixels here instead of by scaling the context, so outline widths stay in
// pixels. The outline is 7% of the size but at least 3: size 35 would give 2.45 and gets 3, size
// 100 gets 7.
void icon(Canvas& c, Icon which, double cx, double cy, double size, bool off) {
  const double o = std::max(3.0, size * 0.07);
  const double u = size / 2;  // one unit of the -1..1 square in pixels
  auto at = [&](double x, double y) { return std::pair{cx + x * u, cy + y * u}; };
  // Adds one closed polygon, given in unit coordinates, as its own sub-path. Under cairo's default
  // winding rule, overlapping pieces that turn opposite ways cancel out to a hole, so keep the
  // clockwise point order where a polygon overlaps another piece.
  auto poly = [&](std::initializer_list<std::pair<double, double>> points) {
    cairo_new_sub_path(c.cr());
    for (const auto& [x, y] : points) cairo_line_to(c.cr(), cx + x * u, cy + y * u);
    cairo_close_path(c.cr());
  };
  const Rgba white = palette::white;
  switch (which) {
    case Icon::Home: {
      shapeOutlined(
          c,
          [&] {
            poly({{-0.85, 0.02},
                  {0, -0.78},
                  {0.85, 0.02},
                  {0.62, 0.02},
                  {0.62, 0.75},
                  {-0.62, 0.75},
                  {-0.62, 0.02}});
            c.roundedRect(cx + 0.35 * u, cy - 0.72 * u, 0.22 * u, 0.45 * u, 0.04 * u);
          },
          white, o);
      // The doorway is a separate fill because it would simply merge with the walls inside the
      // shape above. Its foot, 0.22 + 0.53, meets the wall's bottom edge at 0.75.
      c.roundedRect(cx - 0.19 * u, cy + 0.22 * u, 0.38 * u, 0.53 * u, 0.12 * u);
      c.fill(palette::ink);
      break;
    }
    case Icon::Back:
    case Icon::Next: {
      // One arrow serves both cases by mirroring x: the tip is at -0.8 for Back and at +0.8 for
      // Next.
      const double s = which == Icon::Back ? 1 : -1;
      shapeOutlined(
          c,
          [&] {
            poly({{-0.8 * s, 0},
                  {-0.02 * s, -0.74},
                  {-0.02 * s, -0.3},
                  {0.75 * s, -0.3},
                  {0.75 * s, 0.3},
                  {-0.02 * s, 0.3},
                  {-0.02 * s, 0.74}});
          },
          white, o);
      break;
    }
    case Icon::Play:
      shapeOutlined(
          c,
          [&] {
            poly({{-0.45, -0.78}, {0.82, 0}, {-0.45, 0.78}});
          },
          white, o);
      break;
    case Icon::Level:
      shapeOutlined(
          c,
          [&] {
            // The squares are 0.16 u apart. At size 100 that is 8 pixels while each outline is 7,
            // so ink fills the gap. As the ink for all four goes down before the fill, none of it
            // lands on a neighbour's face.
            for (const double x : {-0.75, 0.08}) {
              for (const double y : {-0.75, 0.08})
                c.roundedRect(cx + x * u, cy + y * u, 0.67 * u, 0.67 * u, 0.16 * u);
            }
          },
          white, o);
      break;
    case Icon::Yes:
      strokeOutlined(
          c,
          [&] {
            const auto [x0, y0] = at(-0.62, 0.02);
            const auto [x1, y1] = at(-0.16, 0.5);
            const auto [x2, y2] = at(0.68, -0.52);
            cairo_move_to(c.cr(), x0, y0);
            cairo_line_to(c.cr(), x1, y1);
            cairo_line_to(c.cr(), x2, y2);
          },
          0.34 * u, white, o);
      break;
    case Icon::No:
      strokeOutlined(
          c,
          [&] {
            // Both strokes belong to one path, so the ink of one arm does not cut across the
            // colour of the other.
            line(c, cx - 0.55 * u, cy - 0.55 * u, cx + 0.55 * u, cy + 0.55 * u);
            line(c, cx + 0.55 * u, cy - 0.55 * u, cx - 0.55 * u, cy + 0.55 * u);
          },
          0.34 * u, white, o);
      break;
    case Icon::Music:
      shapeOutlined(
          c,
          [&] {
            c.ellipse(cx - 0.45 * u, cy + 0.5 * u, 0.3 * u, 0.23 * u);
            c.ellipse(cx + 0.47 * u, cy + 0.34 * u, 0.3 * u, 0.23 * u);
            c.roundedRect(cx - 0.27 * u, cy - 0.58 * u, 0.14 * u, 1.08 * u, 0.05 * u);
            c.roundedRect(cx + 0.65 * u, cy - 0.76 * u, 0.14 * u, 1.1 * u, 0.05 * u);
            // The beam runs from the left edge of the first stem, -0.27, to the right edge of the
            // second, 0.79, so it caps both.
            poly({{-0.27, -0.58}, {0.79, -0.78}, {0.79, -0.46}, {-0.27, -0.26}});
          },
          white, o);
      break;
    case Icon::Sound:
      shapeOutlined(
          c,
          [&] {
            c.roundedRect(cx - 0.85 * u, cy - 0.28 * u, 0.45 * u, 0.56 * u, 0.08 * u);
            poly({{-0.45, -0.28}, {0.05, -0.7}, {0.05, 0.7}, {-0.45, 0.28}});
          },
          white, o);
      strokeOutlined(
          c,
          [&] {
            for (const double r : {0.38, 0.7}) {
              // cairo_arc draws a straight line from the current point to its start, so without a
              // new sub-path the two waves would be joined.
              cairo_new_sub_path(c.cr());
              cairo_arc(c.cr(), cx + 0.08 * u, cy, r * u, -M_PI / 4, M_PI / 4);
            }
          },
          0.14 * u, white, o);
      break;
    case Icon::Star:
      // A star reaches its full radius upwards but only about 0.81 of it downwards. Moving it down
      // by 0.06 u evens this out: it spans about -0.86 to 0.80.
      shapeOutlined(
          c, [&] { star(c, cx, cy + 0.06 * u, 0.92 * u, 0.42 * u); }, palette::yellow, o);
      break;
    case Icon::Share: {
      const double xs[] = {0.5, -0.5, 0.5};
      const double ys[] = {-0.55, 0, 0.55};
      // The links go first, so that the discs drawn next cover their ends and the outlines where
      // they meet.
      strokeOutlined(
          c,
          [&] {
            line(c, cx + xs[0] * u, cy + ys[0] * u, cx + xs[1] * u, cy + ys[1] * u);
            line(c, cx + xs[1] * u, cy + ys[1] * u, cx + xs[2] * u, cy + ys[2] * u);
          },
          0.14 * u, white, o);
      shapeOutlined(
          c,
          [&] {
            for (int i = 0; i < 3; ++i) c.circle(cx + xs[i] * u, cy + ys[i] * u, 0.27 * u);
          },
          white, o);
      break;
    }
    case Icon::Info:
      shapeOutlined(
          c,
          [&] {
            c.circle(cx, cy - 0.58 * u, 0.19 * u);
            c.roundedRect(cx - 0.17 * u, cy - 0.25 * u, 0.34 * u, 1.0 * u, 0.1 * u);
          },
          white, o);
      break;
    case Icon::Door:
      shapeOutlined(
          c,
          [&] {
            // The arrow starts at 0.15, inside the panel that ends at 0.4, so the two merge and
            // only the part to the right of the panel stands out.
            c.roundedRect(cx - 0.6 * u, cy - 0.8 * u, 1.0 * u, 1.6 * u, 0.12 * u);
            poly({{0.15, -0.2},
                  {0.55, -0.2},
                  {0.55, -0.45},
                  {0.95, 0},
                  {0.55, 0.45},
                  {0.55, 0.2},
                  {0.15, 0.2}});
          },
          white, o);
      c.circle(cx - 0.35 * u, cy + 0.05 * u, 0.1 * u);
      c.fill(palette::ink);
      break;
  }
  // Drawn after the switch so that the slash lies on top of whichever pictogram was chosen.
  if (off) {
    strokeOutlined(
        c, [&] { line(c, cx - 0.78 * u, cy - 0.78 * u, cx + 0.78 * u, cy + 0.78 * u); }, 0.2 * u,
        palette::red, o);
  }
}

void block(Canvas& c, const std::string& glyph, double cx, double cy, double size, const Rgba& colour,
           double angleDegrees) {
  // The origin moves to the block's centre, so card and glyph turn together. The context is not
  // scaled, so the card keeps its usual outline width at any block size.
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDegrees * M_PI / 180);
  cardButton(c, -size / 2, -size / 2, size, size, size * 0.2, colour);
  // The glyph is raised to the middle of the face, which the rim pushes up. At size 100 the rim is
  // 7, the face spans -50 to 43 with its middle at -3.5, and the glyph is placed at -4.
  label(c, glyph, 0, -size * 0.04, size * 0.72, size * 0.62, palette::white, art::VerticalCentre::Ink);
  cairo_restore(cr);
}

void motif(Canvas& c, Motif which, double cx, double cy, double size) {
  const double u = size / 2;
  // Half the relative width used for pictograms, 3.5% of the size, with a minimum of 2.5 that
  // applies below a size of about 71.
  const double o = std::max(2.5, size * 0.035);
  cairo_t* cr = c.cr();
  switch (which) {
    case Motif::Pencil: {
      UnitSpace space(c, cx, cy, size, -40);
      // Drawn in a rotated unit frame, so outline widths are given in unit lengths.
      const double w = 2 * o / u;
      cairo_set_line_width(cr, w);
      // Here the ink goes over the fill and part by part, so the seams between the parts stay
      // visible. The fill must preserve the path, since the stroke uses it next.
      auto part = [&](auto shape, const Rgba& fill) {
        shape();
        setSource(cr, fill);
        cairo_fill_preserve(cr);
        setSource(cr, palette::ink);
        cairo_stroke(cr);
      };
      part([&] { c.roundedRect(0.5, -0.2, 0.42, 0.4, 0.12); }, palette::pink);
      part([&] { c.roundedRect(-0.5, -0.2, 1.05, 0.4, 0.02); }, palette::yellow);
      // Comes after the pink end and the yellow body because it covers their joint between 0.5 and
      // 0.55.
      part([&] { c.roundedRect(0.4, -0.21, 0.16, 0.42, 0.02); }, palette::grey);
      part([&] { c.polygon({-0.5, -0.2, -0.92, 0, -0.5, 0.2}); }, art::hex(0xf4c98f));
      // The lead keeps to the slope of the cone: at x = -0.76 the cone's half height is 0.2 * 0.16
      // / 0.42, about 0.076, and the lead uses 0.075.
      part([&] { c.polygon({-0.76, -0.075, -0.92, 0, -0.76, 0.075}); }, palette::ink);
      c.roundedRect(-0.45, -0.06, 0.92, 0.08, 0.04);
      c.fill(art::hex(0xffffff, 0.45));
      break;
    }
    case Motif::Speaker:
      shapeOutlined(
          c,
          [&] {
            c.roundedRect(cx - 0.8 * u, cy - 0.3 * u, 0.5 * u, 0.6 * u, 0.1 * u);
            c.polygon({cx - 0.35 * u, cy - 0.3 * u, cx + 0.15 * u, cy - 0.75 * u, cx + 0.15 * u,
                       cy + 0.75 * u, cx - 0.35 * u, cy + 0.3 * u});
          },
          palette::blue, o);
      strokeOutlined(
          c,
          [&] {
            for (const double r : {0.4, 0.72}) {
              cairo_new_sub_path(cr);
              cairo_arc(cr, cx + 0.2 * u, cy, r * u, -M_PI / 4, M_PI / 4);
            }
          },
          0.14 * u, palette::orange, o);
      break;
    case Motif::Apple:
      shapeOutlined(
          c,
          [&] {
            c.circle(cx - 0.3 * u, cy + 0.12 * u, 0.58 * u);
            c.circle(cx + 0.3 * u, cy + 0.12 * u, 0.58 * u);
          },
          palette::red, o);
      gloss(c, cx - 0.42 * u, cy - 0.08 * u, 0.14 * u, 0.24 * u);
      strokeOutlined(
          c, [&] { line(c, cx, cy - 0.38 * u, cx + 0.08 * u, cy - 0.8 * u); }, 0.12 * u, palette::woodDark,
          o);
      shapeOutlined(
          c, [&] { c.ellipse(cx + 0.34 * u, cy - 0.7 * u, 0.26 * u, 0.13 * u); }, palette::green, o);
      break;
    case Motif::Carrot: {
      // Three leaves fan out of the carrot's top, pointing up and to the right.
      shapeOutlined(
          c,
          [&] {
            for (const double degrees : {-95.0, -50.0, -5.0}) {
              const double a = degrees * M_PI / 180;
              cairo_save(cr);
              // Each leaf's centre lies 0.3 u from a common root at (0.5, -0.38), and its half
              // length is 0.34 u, so the leaves meet there. Restoring the context keeps the
              // ellipse in the path, already placed in pixels.
              cairo_translate(cr, cx + (0.5 + 0.3 * std::cos(a)) * u, cy + (-0.38 + 0.3 * std::sin(a)) * u);
              cairo_rotate(cr, a);
              c.ellipse(0, 0, 0.34 * u, 0.12 * u);
              cairo_restore(cr);
            }
          },
          palette::green, o);
      // Painted after the leaves so that the body hides their roots.
      shapeOutlined(
          c,
          [&] {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx + 0.12 * u, cy - 0.45 * u);
            cairo_curve_to(cr, cx + 0.55 * u, cy - 0.62 * u, cx + 0.85 * u, cy - 0.3 * u, cx + 0.6 * u,
                           cy - 0.05 * u);
            cairo_line_to(cr, cx - 0.78 * u, cy + 0.8 * u);
            cairo_close_path(cr);
          },
          palette::orange, o);
      strokeOutlined(
          c,
          [&] {
            line(c, cx + 0.02 * u, cy - 0.12 * u, cx + 0.22 * u, cy + 0.02 * u);
            line(c, cx - 0.3 * u, cy + 0.3 * u, cx - 0.12 * u, cy + 0.42 * u);
          },
          0.05 * u, art::lighter(palette::orange, -0.25), 0);
      break;
    }
    case Motif::Lion: {
      shapeOutlined(
          c,
          [&] {
            // Twelve circles at 30-degree steps overlap into a scalloped ring reaching 0.96 u. The
            // ring is open in the middle, up to about 0.39 u, and the face of radius 0.56 u covers
            // that.
            for (int i = 0; i < 12; ++i) {
              const double a = i * M_PI / 6;
              c.circle(cx + 0.66 * u * std::cos(a), cy + 0.66 * u * std::sin(a), 0.3 * u);
            }
          },
          palette::orange, o);
      shapeOutlined(
          c,
          [&] {
            c.circle(cx - 0.42 * u, cy - 0.42 * u, 0.16 * u);
            c.circle(cx + 0.42 * u, cy - 0.42 * u, 0.16 * u);
            c.circle(cx, cy, 0.56 * u);
          },
          palette::yellow, o);
      for (const double ex : {-0.22, 0.22}) {
        c.circle(cx + ex * u, cy - 0.1 * u, 0.08 * u);
        c.fill(palette::ink);
      }
      c.ellipse(cx, cy + 0.12 * u, 0.12 * u, 0.08 * u);
      c.fill(palette::ink);
      // Drops any leftover path, from which cairo_arc would draw a line to the mouth. The arc runs
      // from 27 to 153 degrees, which is the lower side as y grows downwards, and so gives a
      // smile.
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy + 0.18 * u, 0.18 * u, 0.15 * M_PI, 0.85 * M_PI);
      c.outline(palette::ink, o);
      break;
    }
    case Motif::Star:
      shapeOutlined(
          c, [&] { star(c, cx, cy + 0.06 * u, 0.95 * u, 0.45 * u); }, palette::yellow, o);
      for (const double ex : {-0.16, 0.16}) {
        c.ellipse(cx + ex * u, cy, 0.06 * u, 0.1 * u);
        c.fill(palette::ink);
      }
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy + 0.12 * u, 0.16 * u, 0.15 * M_PI, 0.85 * M_PI);
      c.outline(palette::ink, o);
      c.circle(cx - 0.3 * u, cy + 0.18 * u, 0.07 * u);
      c.circle(cx + 0.3 * u, cy + 0.18 * u, 0.07 * u);
      c.fill(art::hex(0xff7eb6, 0.7));
      break;
    case Motif::Train: {
      shapeOutlined(
          c,
          [&] {
            c.roundedRect(cx - 0.85 * u, cy - 0.2 * u, 1.2 * u, 0.6 * u, 0.12 * u);
            c.roundedRect(cx + 0.1 * u, cy - 0.7 * u, 0.72 * u, 1.1 * u, 0.1 * u);
            c.roundedRect(cx - 0.65 * u, cy - 0.62 * u, 0.24 * u, 0.45 * u, 0.06 * u);
          },
          palette::red, o);
      c.roundedRect(cx + 0.24 * u, cy - 0.56 * u, 0.44 * u, 0.36 * u, 0.08 * u);
      c.fillOutlined(palette::sky, palette::ink, o);
      shapeOutlined(
          c,
          [&] {
            // The wheels are solid ink already, so they need no outline of their own; the hubs
            // follow as a separate fill on top.
            for (const double wx : {-0.55, -0.05, 0.5}) c.circle(cx + wx * u, cy + 0.52 * u, 0.24 * u);
          },
          palette::ink, 0);
      for (const double wx : {-0.55, -0.05, 0.5}) {
        c.circle(cx + wx * u, cy + 0.52 * u, 0.1 * u);
        c.fill(palette::grey);
      }
      break;
    }
    case Motif::Dots3: {
      const Rgba colours[] = {palette::red, palette::blue, palette::green};
      const double xs[] = {-0.5, 0.5, 0};
      const double ys[] = {-0.35, -0.35, 0.45};
      for (int i = 0; i < 3; ++i) {
        c.circle(cx + xs[i] * u, cy + ys[i] * u, 0.36 * u);
        c.fillOutlined(colours[i], palette::ink, o);
        gloss(c, cx + xs[i] * u, cy + (ys[i] - 0.15) * u, 0.18 * u, 0.1 * u);
      }
      break;
    }
    case Motif::Frame:
      c.roundedRect(cx - 0.9 * u, cy - 0.72 * u, 1.8 * u, 1.44 * u, 0.12 * u);
      c.fillOutlined(palette::wood, palette::ink, o);
      c.roundedRect(cx - 0.7 * u, cy - 0.52 * u, 1.4 * u, 1.04 * u, 0.05 * u);
      c.fillOutlined(palette::sky, palette::ink, o * 0.7);
      c.circle(cx + 0.38 * u, cy - 0.22 * u, 0.14 * u);
      c.fill(palette::yellow);
      // The hills reach below the picture, the first down to 0.62 + 0.5 = 1.12 u against the
      // panel's edge at 0.52 u, so they are clipped to the panel. A clip can only be narrowed, so
      // the save and restore are what lift it for later drawing.
      cairo_save(cr);
      c.roundedRect(cx - 0.7 * u, cy - 0.52 * u, 1.4 * u, 1.04 * u, 0.05 * u);
      cairo_clip(cr);
      c.ellipse(cx - 0.3 * u, cy + 0.62 * u, 0.75 * u, 0.5 * u);
      c.fill(palette::green);
      c.ellipse(cx + 0.5 * u, cy + 0.7 * u, 0.6 * u, 0.42 * u);
      c.fill(palette::lime);
      cairo_restore(cr);
      break;
    case Motif::Link:
      strokeOutlined(
          c,
          [&] {
            cairo_move_to(cr, cx - 0.7 * u, cy + 0.2 * u);
            cairo_curve_to(cr, cx - 0.2 * u, cy - 0.6 * u, cx + 0.2 * u, cy + 0.6 * u, cx + 0.7 * u,
                           cy - 0.2 * u);
          },
          0.22 * u, palette::pink, o);
      // The discs sit on the curve's ends, (-0.7, 0.2) and (0.7, -0.2), and come last so that they
      // cover the stroke's round caps.
      for (const double s : {-1.0, 1.0}) {
        c.circle(cx + s * 0.7 * u, cy - s * 0.2 * u, 0.2 * u);
        c.fillOutlined(palette::white, palette::ink, o);
      }
      break;
  }
}

}  // namespace assetgen::pictures
