// Round buttons with pictograms and the spelling test's letter tiles.
#include <array>

#include "generator.h"
#include "pictures/building_blocks.h"
#include "toolkit/asset_files.h"

namespace assetgen::pictures {
namespace {

namespace palette = art::palette;

struct RoundButton {
  const char* file;
  Icon icon;
  Rgba colour;
  int size;  // picture side in pixels; the touch box of the button
};

// Back and home sit in the top-left corner beside the first tile of a chooser, which stands clear of their
// 76 px box: a larger button pushes that tile further right. Next and level, their partners on the phonics
// boards and the level-complete panel, are as large; yes and no are larger since they are the pop-up's only
// choice, and play is the biggest thing on the main menu.
constexpr std::array kRoundButtons{
    RoundButton{asset::kBtnBack, Icon::Back, palette::orange, 76},
    RoundButton{asset::kBtnHome, Icon::Home, palette::blue, 76},
    RoundButton{asset::kBtnNext, Icon::Next, palette::green, 76},
    RoundButton{asset::kBtnLevel, Icon::Level, palette::purple, 76},
    RoundButton{asset::kBtnYes, Icon::Yes, palette::green, 118},
    RoundButton{asset::kBtnNo, Icon::No, palette::red, 118},
    RoundButton{asset::kBtnPlay, Icon::Play, palette::green, 190},
};

void writeRoundButtons(const std::filesystem::path& dir) {
  for (const auto& button : kRoundButtons) {
    Canvas c(button.size, button.size);
    const double r = button.size * 0.44;
    const double cx = button.size / 2.0;
    const double cy = button.size / 2.0 - r * 0.06;
    roundButton(c, cx, cy, r, button.colour);
    icon(c, button.icon, cx + (button.icon == Icon::Play ? r * 0.08 : 0), cy, r * 1.05);
    save(c, dir, button.file);
  }
}

// The tiles carry no letter: the game writes it on them in white, so each face is dark enough for white text.
// A gap the child has filled is a calm slate, neither the given letters' blue nor a green that would say
// "right" before the word is checked.
void writeWordTiles(const std::filesystem::path& dir) {
  constexpr int kSide = 86;
  constexpr Rgba kFilledSlate = art::hex(0x6f6a86);
  {
    Canvas c(kSide, kSide);
    cardButton(c, 2, 2, kSide - 4, kSide - 6, 18, palette::blue);
    save(c, dir, asset::kBtnWord);
  }
  {
    Canvas c(kSide, kSide);
    cardButton(c, 2, 2, kSide - 4, kSide - 6, 18, kFilledSlate);
    save(c, dir, asset::kBtnWordSelected);
  }
  {
    // The grown-ups' screens light what is on or chosen in green, apart from the spelling's filled slate.
    Canvas c(kSide, kSide);
    cardButton(c, 2, 2, kSide - 4, kSide - 6, 18, palette::green);
    save(c, dir, asset::kBtnLit);
  }
  {
    // An empty gap: a sunken slot with a dashed edge that asks to be filled.
    Canvas c(kSide, kSide);
    c.roundedRect(5, 5, kSide - 10, kSide - 12, 16);
    c.fillOutlined(art::hex(0xe9ddf2), palette::ink, 4);
    const double dash[] = {9, 7};
    cairo_set_dash(c.cr(), dash, 2, 0);
    c.roundedRect(14, 14, kSide - 28, kSide - 30, 10);
    c.outline(palette::purple, 3);
    cairo_set_dash(c.cr(), nullptr, 0, 0);
    save(c, dir, asset::kBtnWordBack);
  }
}

const Registration kButtons{"buttons", writeRoundButtons};
const Registration kWordTiles{"word tiles", writeWordTiles};

}  // namespace
}  // namespace assetgen::pictures
