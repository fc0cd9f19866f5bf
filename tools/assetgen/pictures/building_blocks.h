// The shared pieces of the drawn picture set: buttons, boards, ribbons, pictograms and small motifs.
//
// Every picture of the game is built from these so that the screens look like one piece: thick plum
// outlines, flat bright fills with one soft highlight, and a soft shadow under whatever stands out.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "art/canvas.h"

namespace assetgen::pictures {

using art::Canvas;
using art::Rgba;

// Outline width of buttons and boards at design size; text outlines follow the text size.
inline constexpr double kLine = 6;

// The colours of a grid of tiles, taken in turn: neighbouring tiles differ, so the grid reads as separate
// buttons.
inline constexpr std::array kTileColours{art::palette::red,  art::palette::orange, art::palette::green,
                                         art::palette::blue, art::palette::purple, art::palette::pink,
                                         art::palette::teal};

void save(const Canvas& canvas, const std::filesystem::path& dir, std::string_view name);

// A glossy round button face of radius r, centred at (cx, cy), with its rim and shadow.
void roundButton(Canvas& c, double cx, double cy, double r, const Rgba& colour);
// The same for a rounded rectangle (cards, planks, tiles).
void cardButton(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& colour);
// A board: coloured frame, light inside, soft shadow. (x, y, w, h) is the outer edge of the frame.
void board(Canvas& c, double x, double y, double w, double h, double frame, const Rgba& frameColour,
           const Rgba& inside);
// A ribbon banner with folded tails and its text fitted inside.
void ribbon(Canvas& c, double cx, double cy, double w, double h, const Rgba& colour, const std::string& text);
// White text with a plum outline and shadow, shrunk to fit the box centred at (cx, cy).
void label(Canvas& c, const std::string& text, double cx, double cy, double maxW, double maxH,
           const Rgba& fill = art::palette::white, art::VerticalCentre centre = art::VerticalCentre::Word);

enum class Icon { Home, Back, Next, Play, Level, Yes, No, Music, Sound, Star, Share, Info, Door };

// A white pictogram with a plum outline in the square of side `size` centred at (cx, cy); `off` adds the red
// slash of a switched-off switch.
void icon(Canvas& c, Icon which, double cx, double cy, double size, bool off = false);

// Small drawn motifs for menu cards, each fitting the square of side `size` centred at (cx, cy).
enum class Motif { Pencil, Speaker, Apple, Carrot, Lion, Star, Train, Dots3, Frame, Link };
void motif(Canvas& c, Motif which, double cx, double cy, double size);

// A letter block: a tilted coloured square with a white glyph, for "ABC" and "123" cards.
void block(Canvas& c, const std::string& glyph, double cx, double cy, double size, const Rgba& colour,
           double angleDegrees = 0);

}  // namespace assetgen::pictures
