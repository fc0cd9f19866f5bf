// The sequence game's train: engine, running boards, wagons, wheels, and the track it stops on.
//
// The game places wheels, boards, wagons and cards in the train picture's own pixels, y up from its bottom
// left; the tables here use the same positions so that every part lines up on the picture.
#include <array>
#include <cmath>

#include "generator.h"
#include "pictures/building_blocks.h"
#include "toolkit/asset_files.h"

namespace assetgen::pictures {
namespace {

namespace palette = art::palette;

constexpr int kTrainW = 1040, kTrainH = 250;
constexpr double kChimneyX = 109.5, kChimneyTop = 225;  // the smoke comes out at (109.5, 229)
constexpr double kLastWagonX = 953.5;
constexpr double kWagonTop = 87;     // cards stand here
constexpr double kWagonBottom = 23;  // above the wheels' hubs, so they are seen turning
constexpr int kWagonW = 160;
constexpr double kWagonCentreY = 16;
constexpr int kPlatW = 108;
constexpr double kPlatCentreY = 21, kPlatTop = 40, kPlatBottom = 25;

// Wheels roll without slipping over the 1024 units of the drive-in: -2304 and -2730 degrees give these radii.
constexpr int kWheel1Side = 52, kWheel2Side = 44;

// The rail's top lies 10 units under the track picture's centre, where the wheels' bottoms touch it.
constexpr int kTrackW = 1400, kTrackH = 60;
constexpr double kRailTop = kTrackH / 2.0 + 10;

double down(double y) {
  return kTrainH - y;
}

void engine(Canvas& c) {
  const Rgba body = palette::red;
  const Rgba trim = palette::yellow;
  // Couplings first: one bar behind the wagons from the cab to the last wagon.
  c.roundedRect(320, down(40), kLastWagonX - 320, 12, 6);
  c.fillOutlined(palette::woodDark, palette::ink, 4);
  // The picture is centred at design x 509, so its first 11 units lie off a 4:3 window: the cowcatcher
  // starts after them.
  c.polygon({18, down(14), 44, down(14), 44, down(52)});
  c.fillOutlined(palette::yellow, palette::ink, kLine);
  c.roundedRect(30, down(58), 310, 18, 6);
  c.fillOutlined(art::lighter(palette::ink, 0.15), palette::ink, 4);
  // Chimney and dome sit on the boiler, behind it.
  c.roundedRect(kChimneyX - 16, down(kChimneyTop - 16), 32, kChimneyTop - 16 - 140, 4);
  c.fillOutlined(art::lighter(palette::ink, 0.2), palette::ink, kLine);
  c.roundedRect(kChimneyX - 24, down(kChimneyTop), 48, 22, 8);
  c.fillOutlined(art::lighter(palette::ink, 0.3), palette::ink, kLine);
  c.circle(185, down(148), 22);
  c.fillOutlined(trim, palette::ink, kLine);
  c.roundedRect(38, down(150), 210, 100, 40);
  c.fillLinear(0, down(150), 0, down(50), {{0, art::lighter(body, 0.2)}, {1, art::lighter(body, -0.15)}},
               true);
  c.outline(palette::ink, kLine);
  for (const double x : {95.0, 150.0, 205.0}) {
    c.roundedRect(x - 5, down(147), 10, 94, 4);
    c.fillOutlined(trim, art::lighter(trim, -0.35), 2);
  }
  c.circle(48, down(125), 14);
  c.fillOutlined(palette::yellow, palette::ink, 4);
  c.circle(45, down(128), 5);
  c.fill(palette::white);
  // The cab, with Plum at the window driving.
  c.roundedRect(232, down(212), 108, 164, 10);
  c.fillOutlined(palette::blue, palette::ink, kLine);
  c.roundedRect(222, down(230), 128, 24, 10);
  c.fillOutlined(art::lighter(palette::blue, -0.3), palette::ink, kLine);
  c.roundedRect(252, down(192), 68, 58, 10);
  c.fillOutlined(palette::sky, palette::ink, 4);
  cairo_save(c.cr());
  c.roundedRect(254, down(190), 64, 54, 9);
  cairo_clip(c.cr());
  c.circle(286, down(150), 26);
  c.fillOutlined(palette::purple, palette::ink, 4);
  for (const double x : {277.0, 295.0}) {
    c.circle(x, down(158), 6);
    c.fillOutlined(palette::white, palette::ink, 2);
    c.circle(x + 1, down(157), 3);
    c.fill(palette::ink);
  }
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), 286, down(148), 8, 0.15 * M_PI, 0.85 * M_PI);
  c.outline(palette::ink, 3);
  cairo_restore(c.cr());
  c.roundedRect(246, down(100), 80, 30, 8);
  c.fillOutlined(art::lighter(palette::blue, 0.25), palette::ink, 4);
}

void writeTrain(const std::filesystem::path& dir) {
  Canvas c(kTrainW, kTrainH);
  engine(c);
  save(c, dir, asset::kTrain);
}

// Running boards over the engine's wheels: each covers the tops of two wheels and stops above their hubs,
// so the child sees the wheels turn.
void writePlatforms(const std::filesystem::path& dir) {
  {
    const int h = static_cast<int>(2 * (kPlatTop - kPlatCentreY));
    Canvas c(kPlatW, h);
    const double top = 0, bottom = kPlatTop - kPlatBottom;
    c.roundedRect(2, top + 2, kPlatW - 4, bottom - 2, 6);
    c.fillOutlined(art::lighter(palette::red, -0.25), palette::ink, 4);
    c.roundedRect(10, top + 6, kPlatW - 20, 4, 2);
    c.fill(palette::yellow);
    save(c, dir, asset::kPlat);
  }
  {
    // The wagon picture is centred 16 units up but its box reaches the card line at 87, so its lower part is
    // clear and the wheels show under the wagon.
    const int h = static_cast<int>(2 * (kWagonTop - kWagonCentreY));
    Canvas c(kWagonW, h);
    const double body = kWagonTop - kWagonBottom;
    c.roundedRect(4, 8, kWagonW - 8, body - 8, 12);
    c.fillLinear(0, 8, 0, body, {{0, art::lighter(palette::yellow, 0.15)}, {1, palette::orange}}, true);
    c.outline(palette::ink, kLine);
    c.roundedRect(0, 2, kWagonW, 14, 7);
    c.fillOutlined(palette::orange, palette::ink, kLine);
    for (const double x : {40.0, 80.0, 120.0}) {
      c.roundedRect(x - 3, 22, 6, body - 34, 3);
      c.fill(art::hex(0xffffff, 0.35));
    }
    save(c, dir, asset::kPlat2);
  }
}

void wheel(Canvas& c, double side) {
  const double cx = side / 2, cy = side / 2, r = side / 2 - 2;
  c.circle(cx, cy, r);
  c.fillOutlined(art::lighter(palette::ink, 0.25), palette::ink, 3);
  c.circle(cx, cy, r * 0.72);
  c.fillOutlined(palette::red, palette::ink, 3);
  for (int i = 0; i < 3; ++i) {
    const double a = i * M_PI / 3;
    cairo_move_to(c.cr(), cx + r * 0.7 * std::cos(a), cy + r * 0.7 * std::sin(a));
    cairo_line_to(c.cr(), cx - r * 0.7 * std::cos(a), cy - r * 0.7 * std::sin(a));
  }
  c.outline(palette::ink, 3.5);
  c.circle(cx, cy, r * 0.22);
  c.fillOutlined(palette::yellow, palette::ink, 2.5);
}

void writeWheels(const std::filesystem::path& dir) {
  {
    Canvas c(kWheel1Side, kWheel1Side);
    wheel(c, kWheel1Side);
    save(c, dir, asset::kWheel1);
  }
  {
    Canvas c(kWheel2Side, kWheel2Side);
    wheel(c, kWheel2Side);
    save(c, dir, asset::kWheel2);
  }
}

// Wide enough for a 16:9 window; rails on sleepers over gravel, nothing above the rail's top.
void writeTrack(const std::filesystem::path& dir) {
  Canvas c(kTrackW, kTrackH);
  c.roundedRect(0, kRailTop + 6, kTrackW, kTrackH - kRailTop - 8, 6);
  c.fill(art::hex(0xb49a7a));
  for (double x = 6; x < kTrackW; x += 34) {
    c.roundedRect(x, kRailTop + 4, 22, 14, 3);
    c.fillOutlined(palette::woodDark, art::lighter(palette::woodDark, -0.35), 2);
  }
  c.roundedRect(-4, kRailTop, kTrackW + 8, 8, 3);
  c.fillOutlined(art::hex(0xa9aec0), palette::ink, 2.5);
  save(c, dir, asset::kTrainPata);
}

const Registration kTrain{"train", writeTrain};
const Registration kPlatforms{"train boards and wagons", writePlatforms};
const Registration kWheels{"train wheels", writeWheels};
const Registration kTrack{"train track", writeTrack};

}  // namespace
}  // namespace assetgen::pictures
