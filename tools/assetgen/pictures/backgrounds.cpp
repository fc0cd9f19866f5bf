// The full-screen backgrounds: one calm scene per screen, 1820 x 768, centred by the game.
#include <array>
#include <cmath>

#include "generator.h"
#include "pictures/mascot.h"
#include "pictures/scenery.h"
#include "toolkit/asset_files.h"
#include "tracing/stroke_paths.h"

namespace assetgen::pictures {
namespace {

namespace palette = art::palette;

// Landmarks are placed on the frame; W is its width.
constexpr double W = kFrameW;
constexpr double H = kBackgroundH;

// The meadow under the main menu and the hubs.
void meadow(Canvas& c) {
  // Painting runs back to front, since each call covers what lies beneath it: the pale far hills
  // and trees come first, and the strongest greens, the tufts and the flowers last.
  sky(c, art::hex(0x7ccbf2), art::hex(0xe2f5ff), 560);
  sun(c, 140, 95, 58);
  cloud(c, 330, 120, 0.9);
  cloud(c, 1010, 80, 0.7);
  cloud(c, 1230, 190, 0.8);
  hills(c, 500, 26, 0.4, art::hex(0xbfe7a0));
  roundTree(c, 90, 520, 120, art::hex(0x8fd16a));
  roundTree(c, 1290, 515, 130, art::hex(0x8fd16a));
  hills(c, 575, 22, 2.1, art::hex(0x9ad677));
  hills(c, 655, 14, 4.0, art::hex(0x7cc75a));
  grassTufts(c, 600, 760, 70, art::hex(0x5fae42), 11);
  flowers(c, 690, 760, 40, 12);
}

// Paints the whole meadow first and lays the title scene over it, so a change to meadow() shows on
// the splash too.
void splash(Canvas& c) {
  meadow(c);
  // A rainbow behind the title says "come and play" before a word is read.
  const Rgba bands[] = {palette::red,   palette::orange, palette::yellow,
                        palette::green, palette::blue,   palette::purple};
  // The radius shrinks by 26 a band, from 520 to 390, and the stroke is 26 wide, so the bands
  // touch without gap or overlap. Changing one number means changing the other.
  for (int i = 0; i < 6; ++i) {
    // Without a fresh path, cairo_arc would draw a straight line from any current point to the
    // start of the arc. With y growing downwards, the angles from pi to 2 pi give the upper half.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), W / 2, 640, 520 - i * 26, M_PI, 2 * M_PI);
    c.outline(art::lighter(bands[i], 0.25), 26);
  }
  // Centred 520 either side of the middle, where the outermost band ends, and drawn after the
  // rainbow so that they lie over its feet.
  cloud(c, W / 2 - 520, 600, 1.3, 1.0);
  cloud(c, W / 2 + 520, 600, 1.3, 1.0);
  titleLettering(c, "Plumvale", W / 2, 230, 170, 760);
  plum(c, W / 2, 505, 250);
  ribbon(c, W / 2, 705, 430, 84, palette::orange, "ABC and 123");
}

// Classroom walls for the tracing scenes: the letter sits on a plain wall, the fun stays at the edges.
void classroom(Canvas& c, const Rgba& wall, const Rgba& stripe, std::initializer_list<Rgba> flags) {
  // Walls and stripes follow the span instead of running from 0 to W, because the picture is wider
  // than the frame and its margins need painting too.
  const Span span = across(c);
  cairo_rectangle(c.cr(), span.left, 0, span.width(), H);
  c.fill(wall);
  // Rounding down to a multiple of 64 keeps the stripes in step with x = 0 and starts them at or
  // before the left edge: a left of -100 would give -128. The rectangles gather in one path for a
  // single fill.
  for (double x = std::floor(span.left / 64) * 64; x < span.right; x += 64) {
    cairo_rectangle(c.cr(), x, 0, 30, H);
  }
  c.fill(stripe);
  window(c, 30, 200, 120, 190);
  window(c, W - 150, 200, 120, 190);
  bunting(c, 24, 40, flags);
  // The floor height comes from the tracing header, so a change there moves this floor as well.
  floorBoards(c, H - tracing::kFloorHeight);
}

void tracingCapital(Canvas& c) {
  classroom(c, art::hex(0xfff3d1), art::hex(0xfdeabf),
            {palette::red, palette::yellow, palette::blue, palette::green, palette::pink});
  // Comes last so that it shades the finished scene, walls and bunting included.
  vignette(c, 0.08);
}

void tracingNumber(Canvas& c) {
  classroom(c, art::hex(0xe6f4ff), art::hex(0xd8ecfd),
            {palette::orange, palette::teal, palette::purple, palette::yellow, palette::red});
  block(c, "1", 215, 660, 70, palette::red, -6);
  block(c, "2", 290, 665, 62, palette::blue, 4);
  block(c, "3", 250, 600, 58, palette::green, -2);
  vignette(c, 0.08);
}

void alphabet(Canvas& c) {
  sky(c, art::hex(0xa8def7), art::hex(0xeefaff), 470);
  cloud(c, 250, 110, 0.8, 0.85);
  cloud(c, 1130, 90, 0.7, 0.85);
  hills(c, 455, 18, 1.2, art::hex(0xd3efbb));
  hills(c, 520, 12, 3.1, art::hex(0xc2e8a3));
  grassTufts(c, 560, 765, 45, art::hex(0xa5d685), 21);
  flowers(c, 730, 765, 24, 22, 7);
}

void underwater(Canvas& c) {
  sky(c, art::hex(0x8fe0ef), art::hex(0x3aa7cf), H);
  const Span span = across(c);
  // Shafts stand 270 apart, in step with x = 150. A shaft reaches 260 to the right at its foot, so
  // the first starts at least that far left of the edge: with a left of -100 the quotient 510 /
  // 270 rounds up to 2 and x is -390. Starting later could leave a gap in the corner.
  for (double x = 150 - 270 * std::ceil((150 - span.left + 260) / 270); x < span.right; x += 270) {
    c.polygon({x, 0, x + 90, 0, x + 260, H, x + 120, H});
    c.fill(art::hex(0xffffff, 0.07));
  }
  cairo_new_path(c.cr());
  // Three curves make the top of the sand, meeting at x = 0 and x = W. The outer two stretch with
  // the span while the middle one keeps its shape, and the lines below close it along the bottom.
  cairo_move_to(c.cr(), span.left, 722);
  cairo_curve_to(c.cr(), span.left + 150, 726, -60, 724, 0, 720);
  cairo_curve_to(c.cr(), 400, 690, 900, 740, W, 705);
  cairo_curve_to(c.cr(), W + 60, 703, span.right - 150, 712, span.right, 714);
  cairo_line_to(c.cr(), span.right, H);
  cairo_line_to(c.cr(), span.left, H);
  cairo_close_path(c.cr());
  c.fillOutlined(art::hex(0xf6e2ac), art::hex(0xe0c98a), 3);
  for (const double x : {40.0, 100.0, W - 100, W - 40}) {
    for (const auto& [colour, width] :
         {std::pair{art::hex(0x2f8a4c), 20.0}, std::pair{art::hex(0x4cb86a), 12.0}}) {
      cairo_new_path(c.cr());
      // The first cairo_line_to on an empty path only sets the starting point. The limit varies
      // with x: at 40 the weed stops above y 480, at 100 above y 450. Adding x inside the sine
      // also gives each weed its own sway.
      for (double y = 735; y > 440 + std::fmod(x, 90); y -= 10) {
        cairo_line_to(c.cr(), x + 14 * std::sin(y / 45 + x), y);
      }
      // Dark at 20 and then light at 12 over the same path leaves a dark edge of 4 on either side,
      // so the wider stroke has to come first.
      c.outline(colour, width);
    }
  }
  bubbles(c, 40, 31);
}

void dusk(Canvas& c) {
  sky(c, art::hex(0xb7a8f2), art::hex(0xfbd3e6), H);
  stars(c, 10, 420, 60, art::hex(0xffffff, 0.75), 41);
  c.circle(W - 250, 110, 58);
  c.fillOutlined(art::hex(0xfff4c2), art::hex(0xeedc9a), 4);
  // Both craters stay inside the moon: their centres are 25 and about 28 from its centre, and
  // adding their radii gives about 37 at most, against 58.
  c.circle(W - 270, 95, 12);
  c.circle(W - 230, 130, 8);
  c.fill(art::hex(0xeedc9a));
  hills(c, 640, 20, 0.8, art::hex(0xc9b3ec));
  hills(c, 700, 12, 2.6, art::hex(0xb79fe3));
}

// The letter sounds chooser: a bright morning over a meadow, with notes drifting up at the sides, calm in
// the middle where the 26 tiles stand.
void soundMorning(Canvas& c) {
  sky(c, art::hex(0x9fdcf5), art::hex(0xfff1d6), 660);
  sun(c, W - 120, 90, 56);
  cloud(c, 150, 70, 0.7, 0.85);
  cloud(c, W - 330, 130, 0.55, 0.8);
  const Rgba noteColours[] = {art::hex(0xf7a8c4), art::hex(0xb9a6ee), art::hex(0xffc98a), art::hex(0x8fd6c4)};
  // A fixed seed, and each note takes x, y and size in that order, so an extra draw in the loop
  // would shift all the notes after it.
  Dice dice(53);
  for (int i = 0; i < 14; ++i) {
    // Beside the design canvas, where a wider window shows them; none in the middle.
    const bool left = i % 2 == 0;
    const double x = left ? dice.range(-170, kSafeLeft + 40) : dice.range(W - kSafeLeft - 40, W + 170);
    const double y = dice.range(170, 620);
    const double size = dice.range(18, 30);
    // Even notes go left and odd ones right, so with four colours the left side gets the first and
    // third and the right side the second and fourth.
    const Rgba& colour = noteColours[static_cast<size_t>(i) % std::size(noteColours)];
    c.ellipse(x, y, size * 0.62, size * 0.46);
    c.fill(colour);
    cairo_new_path(c.cr());
    // The stem is set in by half its own width to end flush with the head: at size 20 it is
    // centred 10.4 out and 4 wide, reaching 12.4, the head's radius.
    cairo_move_to(c.cr(), x + size * 0.52, y);
    cairo_line_to(c.cr(), x + size * 0.52, y - size * 2.1);
    cairo_line_to(c.cr(), x + size * 1.2, y - size * 1.6);
    c.outline(colour, size * 0.2);
  }
  hills(c, 655, 14, 1.3, art::hex(0xd5efbd));
  hills(c, 700, 10, 3.4, art::hex(0xbde6a0));
  grassTufts(c, 712, 765, 40, art::hex(0x9fd47e), 57);
  flowers(c, 725, 765, 22, 58, 7);
}

void phonicsGarden(Canvas& c) {
  sky(c, art::hex(0xd8f1ff), art::hex(0xfffbea), 640);
  cloud(c, 120, 90, 0.6, 0.8);
  cloud(c, W - 110, 120, 0.6, 0.8);
  hills(c, 690, 10, 1.7, art::hex(0xd6f0bf));
  // The first entry names std::array so that the bare braces after it take the same type; the loop
  // would not compile without it.
  for (const auto& [x, y, a] :
       {std::array{10.0, 40.0, 30.0}, {30.0, 720.0, -40.0}, {W - 10, 30.0, 150.0}, {W - 20, 730.0, 210.0}}) {
    bigLeaf(c, x, y, 150, a, art::hex(0x9ed884));
  }
}

void sequenceLand(Canvas& c) {
  sky(c, art::hex(0x86cff4), art::hex(0xe6f6ff), 420);
  sun(c, W - 170, 90, 55);
  cloud(c, 300, 100, 0.8);
  cloud(c, 820, 70, 0.6);
  hills(c, 360, 30, 0.3, art::hex(0xc3e8a5));
  roundTree(c, 200, 390, 110, art::hex(0x8fd16a));
  roundTree(c, 260, 400, 80, art::hex(0x7cc75a));
  roundTree(c, 1150, 385, 100, art::hex(0x8fd16a));
  // The train's ground: a flat embankment under the track, then a meadow for the cards.
  const Span span = across(c);
  // Covers whatever the hills and trees have below y 430, so it must follow them. The track bed
  // then fills 455 to 495, leaving a strip of green above it.
  cairo_rectangle(c.cr(), span.left, 430, span.width(), H - 430);
  c.fillOutlined(art::hex(0x9fd97c), art::hex(0x86c766), 3);
  cairo_rectangle(c.cr(), span.left, 455, span.width(), 40);
  c.fillOutlined(art::hex(0xd9b98a), art::hex(0xc09a68), 3);
  grassTufts(c, 520, 765, 60, art::hex(0x77bf57), 51);
  flowers(c, 720, 765, 26, 52, 7);
}

void jungle(Canvas& c) {
  sky(c, art::hex(0xc9f0b4), art::hex(0x86cc63), H);
  for (const auto& [x, y, a, hue] : {std::array{0.0, 60.0, 20.0, 0.0},
                                     {0.0, 260.0, -10.0, 1.0},
                                     {10.0, 520.0, -30.0, 0.0},
                                     {0.0, 720.0, -50.0, 1.0},
                                     {W, 70.0, 160.0, 1.0},
                                     {W, 290.0, 190.0, 0.0},
                                     {W - 10, 540.0, 210.0, 1.0},
                                     {W, 730.0, 230.0, 0.0},
                                     {380.0, 0.0, 80.0, 0.0},
                                     {W - 380, 0.0, 100.0, 1.0}}) {
    // The fourth number is only a switch between two greens, not a hue angle.
    bigLeaf(c, x, y, 230, a, hue > 0 ? art::hex(0x4cb944) : art::hex(0x3a9e49));
  }
  for (const double x : {560.0, 820.0}) {
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), x, 0);
    cairo_curve_to(c.cr(), x + 30, 40, x - 30, 80, x + 10, 120);
    c.outline(art::hex(0x4f9a3c), 6);
  }
}

void vegetableGarden(Canvas& c) {
  sky(c, art::hex(0x8fd3f5), art::hex(0xe7f7ff), 330);
  sun(c, 150, 85, 50);
  cloud(c, 1150, 100, 0.8);
  hills(c, 300, 14, 1.0, art::hex(0xb8e39a));
  fence(c, 270, 90, art::hex(0xf3e2c4));
  const Span span = across(c);
  cairo_rectangle(c.cr(), span.left, 360, span.width(), H - 360);
  c.fill(art::hex(0xb98a5e));
  // Six rows, from y 390 to 740; the last is 34 high and runs off the bottom edge. The extra 20 at
  // each side pushes the rounded ends out of the picture.
  for (double y = 390; y < H; y += 70) {
    c.roundedRect(span.left - 20, y, span.width() + 40, 34, 17);
    c.fillOutlined(art::hex(0xa0744c), art::hex(0x8e6541), 3);
    // Shifts the plants from row to row so that they don't line up in columns: y 390 gives 60, y
    // 460 gives 70 and y 600 gives 30.
    const double start = 30 + std::fmod(y, 60);
    // Steps back from start in whole 90s to the first plant at or left of the edge: with a left of
    // -100 and a start of 60, x begins at -120.
    for (double x = start + std::floor((span.left - start) / 90) * 90; x < span.right; x += 90) {
      bigLeaf(c, x, y + 10, 26, -120, art::hex(0x6cc24a));
      bigLeaf(c, x, y + 10, 26, -60, art::hex(0x6cc24a));
    }
  }
}

void orchard(Canvas& c) {
  sky(c, art::hex(0x9ad9f7), art::hex(0xfff4e0), 520);
  cloud(c, 420, 90, 0.7);
  cloud(c, 960, 130, 0.8);
  hills(c, 520, 20, 2.0, art::hex(0xc6eaa6));
  hills(c, 610, 14, 0.2, art::hex(0xa9dd86));
  for (const auto& [x, h] : {std::pair{70.0, 420.0}, {200.0, 330.0}, {W - 70, 430.0}, {W - 205, 320.0}}) {
    roundTree(c, x, 700, h, art::hex(0x5fbf4a));
    // Seeding from x gives each tree its own scatter, so moving a tree rearranges its fruit. Keep
    // x at 0 or above, as converting a negative double to an unsigned type is undefined.
    Dice dice(static_cast<uint32_t>(x));
    for (int i = 0; i < 9; ++i) {
      // Fruit scales with the tree: at a height of 420 it lies within 126 of the trunk's x,
      // between y 330 and 511, with a radius of 14.7.
      c.circle(x + dice.range(-h * 0.3, h * 0.3), 700 - h + dice.range(h * 0.12, h * 0.55), h * 0.035);
      c.fillOutlined(i % 3 == 0 ? palette::orange : palette::red, art::hex(0x9c2d2d), 2);
    }
  }
  grassTufts(c, 640, 765, 50, art::hex(0x86c766), 61);
}

// The picture view's backdrop is a PNG, so it is drawn in flat colours that compress well.
void pictureView(Canvas& c) {
  const Span span = across(c);
  cairo_rectangle(c.cr(), span.left, 0, span.width(), H);
  c.fill(art::hex(0xfff6dc));
  Dice dice(71);
  const Rgba dots[] = {art::hex(0xffe7ad), art::hex(0xe3f3d0), art::hex(0xdcefff), art::hex(0xffdfe9)};
  for (int i = 0; i < 93; ++i) {
    c.circle(dice.range(span.left, span.right), dice.range(0, H), dice.range(12, 40));
    c.fill(dots[i % 4]);
  }
}

// The file name does double duty: it names the job in the registry, and its ending picks the
// output format.
struct Background {
  const char* file;
  void (*draw)(Canvas&);
};

// A new background needs a drawing function and an entry here; the loop below registers it.
constexpr std::array kBackgrounds{
    Background{asset::kBg, meadow},
    Background{asset::kSplashBg, splash},
    Background{asset::kBgTracingCap, tracingCapital},
    Background{asset::kBgTracingSmall, tracingNumber},
    Background{asset::kBgAlphabet, alphabet},
    Background{asset::kBgNumberLevel, underwater},
    Background{asset::kBgLevelNumPhonics, dusk},
    Background{asset::kBgPhonicsGameScreen, phonicsGarden},
    Background{asset::kBgLevelAlphaPhonics, soundMorning},
    Background{asset::kSequenceGameBg, sequenceLand},
    Background{asset::kBgAnimalTest, jungle},
    Background{asset::kBgVegetableTest, vegetableGarden},
    Background{asset::kBgFruitTest, orchard},
    Background{asset::kBg1, pictureView},
};

constexpr int kJpegQuality = 85;

// One job per background: they are the largest pictures, so they spread well over the cores.
const bool kRegistered = [] {
  // Runs during static initialisation and only queues jobs; nothing is drawn until a job is
  // called. The value true merely gives the constant something to hold.
  for (const auto& background : kBackgrounds) {
    // Capturing by copy gives the job its own file pointer and drawing function, independent of
    // the loop variable.
    registry().push_back({background.file, [background](const std::filesystem::path& dir) {
                            Canvas c(kBackgroundW, kBackgroundH);
                            // Moves x = 0 from the picture's edge to the frame's, so it must come
                            // before the scene is drawn. Scenes reach the left margin with
                            // negative x.
                            cairo_translate(c.cr(), kFrameLeft, 0);
                            background.draw(c);
                            const std::string file = background.file;
                            // The match is case-sensitive, and any other ending is written as PNG,
                            // where the quality setting plays no part.
                            if (file.ends_with(".jpg")) {
                              c.saveJpeg(dir / file, kJpegQuality);
                            } else {
                              c.savePng(dir / file);
                            }
                          }});
  }
  return true;
}();

}  // namespace
}  // namespace assetgen::pictures
