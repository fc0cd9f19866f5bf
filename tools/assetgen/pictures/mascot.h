// The game's face: Plum, the friendly plum who greets the child, and the title lettering "Plumvale".
#pragma once

#include <string>

#include "pictures/building_blocks.h"

namespace assetgen::pictures {

// Plum standing with waving arms, filling a box of the given height (width about 0.9 x height) whose centre
// is (cx, cy).
void plum(Canvas& c, double cx, double cy, double height);

// Bouncy sticker letters, each in its own colour (starting from `firstColour` of the cycle), centred at
// (cx, cy); the whole word fits maxWidth.
void titleLettering(Canvas& c, const std::string& text, double cx, double cy, double size, double maxWidth,
                    int firstColour = 0);

// One sticker word in one colour: ink edge, white rim, coloured letters, centred at (cx, cy).
void stickerText(Canvas& c, const std::string& text, double cx, double cy, double size, const Rgba& colour);

}  // namespace assetgen::pictures
