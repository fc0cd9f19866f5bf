// The section hubs' picture buttons and their caption ribbons, and the test section menu's buttons and
// titles.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "emoji/sticker.h"
#include "generator.h"
#include "pictures/building_blocks.h"
#include "shell/menu_layouts.h"
#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"

namespace assetgen::pictures {
namespace {

namespace palette = art::palette;

// What a card shows, drawn into its light inner panel (centre cx, cy; size w x h).
using Content = void (*)(Canvas&, double cx, double cy, double w, double h);

void threeBlocks(Canvas& c, double cx, double cy, double w, double h, const char* glyphs) {
  const double size = std::min(w * 0.3, h * 0.62);
  const Rgba colours[] = {palette::red, palette::blue, palette::green};
  const double angles[] = {-8, 4, -4};
  for (int i = 0; i < 3; ++i) {
    block(c, std::string(1, glyphs[i]), cx + (i - 1) * w * 0.31, cy + (i == 1 ? -h * 0.08 : h * 0.06), size,
          colours[i], angles[i]);
  }
}

// A letter or number block with a motif beside it, optionally joined by a matching line.
void blockAnd(Canvas& c, double cx, double cy, double w, double h, const char* glyph, const Rgba& colour,
              Motif beside, bool linked) {
  const double size = std::min(w * 0.36, h * 0.66);
  const double left = cx - w * (linked ? 0.3 : 0.18);
  const double right = cx + w * (linked ? 0.3 : 0.2);
  if (linked) motif(c, Motif::Link, cx, cy, w * 0.3);
  block(c, glyph, left, cy, size, colour, -6);
  motif(c, beside, right, cy + (beside == Motif::Pencil ? h * 0.02 : 0), size * 1.05);
}

void letterPair(Canvas& c, double cx, double cy, double w, double h) {
  const double size = std::min(w * 0.3, h * 0.6);
  motif(c, Motif::Link, cx, cy, w * 0.3);
  block(c, "A", cx - w * 0.3, cy, size, palette::red, -6);
  block(c, "a", cx + w * 0.3, cy, size, palette::blue, 6);
}

void trainWith(Canvas& c, double cx, double cy, double w, double h, const char* first, const char* second) {
  const double size = std::min(w * 0.24, h * 0.46);
  motif(c, Motif::Train, cx - w * 0.2, cy + h * 0.05, std::min(w * 0.5, h * 0.9));
  block(c, first, cx + w * 0.16, cy - h * 0.12, size, palette::yellow, -6);
  block(c, second, cx + w * 0.36, cy + h * 0.14, size, palette::teal, 6);
}

void soloMotif(Canvas& c, double cx, double cy, double h, Motif which) {
  motif(c, which, cx, cy, h * 0.88);
}

// One hub button: its card's colour (its caption ribbon's too), what the card shows and the caption's text.
struct HubButton {
  Rgba colour;
  Content content;
  const char* caption;
};

// A hub's buttons, named by its layout; every card and every ribbon of a hub has one size.
struct HubArt {
  const HubLayout& layout;
  int cardW, cardH;
  int captionW, captionH;
  std::span<const HubButton> buttons;
};

constexpr HubButton kTopHubButtons[] = {
    {palette::red,
     [](Canvas& c, double x, double y, double w, double h) { threeBlocks(c, x, y, w, h, "ABC"); }, "Letters"},
    {palette::blue,
     [](Canvas& c, double x, double y, double w, double h) { threeBlocks(c, x, y, w, h, "123"); }, "Numbers"},
    {palette::orange,
     [](Canvas& c, double x, double y, double, double h) { soloMotif(c, x, y, h, Motif::Lion); }, "Animals"},
    {palette::green,
     [](Canvas& c, double x, double y, double, double h) { soloMotif(c, x, y, h, Motif::Carrot); },
     "Vegetables"},
    {palette::pink,
     [](Canvas& c, double x, double y, double, double h) { soloMotif(c, x, y, h, Motif::Apple); }, "Fruits"},
    {palette::purple,
     [](Canvas& c, double x, double y, double, double h) { soloMotif(c, x, y, h, Motif::Star); }, "Tap me!"},
};

constexpr HubButton kLetterHubButtons[] = {
    {palette::red,
     [](Canvas& c, double x, double y, double w, double h) {
       blockAnd(c, x, y, w, h, "A", palette::red, Motif::Pencil, false);
     },
     "Trace ABC"},
    {palette::orange,
     [](Canvas& c, double x, double y, double w, double h) {
       blockAnd(c, x, y, w, h, "a", palette::orange, Motif::Pencil, false);
     },
     "Trace abc"},
    {palette::purple,
     [](Canvas& c, double x, double y, double w, double h) {
       blockAnd(c, x, y, w, h, "A", palette::purple, Motif::Speaker, false);
     },
     "Letter sounds"},
    {palette::green,
     [](Canvas& c, double x, double y, double w, double h) {
       blockAnd(c, x, y, w, h, "A", palette::red, Motif::Apple, true);
     },
     "Match pictures"},
    {palette::blue, letterPair, "Match letters"},
    {palette::teal,
     [](Canvas& c, double x, double y, double w, double h) { trainWith(c, x, y, w, h, "A", "B"); },
     "Letter train"},
};

constexpr HubButton kNumberHubButtons[] = {
    {palette::blue,
     [](Canvas& c, double x, double y, double w, double h) {
       blockAnd(c, x, y, w, h, "1", palette::blue, Motif::Pencil, false);
     },
     "Trace 123"},
    {palette::green,
     [](Canvas& c, double x, double y, double w, double h) {
       blockAnd(c, x, y, w, h, "3", palette::orange, Motif::Dots3, true);
     },
     "Count and match"},
    {palette::orange,
     [](Canvas& c, double x, double y, double w, double h) { trainWith(c, x, y, w, h, "1", "2"); },
     "Number train"},
    {palette::purple,
     [](Canvas& c, double x, double y, double w, double h) {
       blockAnd(c, x, y, w, h, "1", palette::purple, Motif::Speaker, false);
     },
     "Number sounds"},
};

static_assert(std::size(kTopHubButtons) == std::size(kTopHubPictures));
static_assert(std::size(kLetterHubButtons) == std::size(kLetterHubPictures));
static_assert(std::size(kNumberHubButtons) == std::size(kNumberHubPictures));

// Sizes follow each hub's grid: the top hub's columns are 330 apart with the caption 126 below the picture,
// and its outer captions reach within 114 of the screen's edge; the letter hub's 337 apart with 120; the
// number hub's 460 apart with 170 between picture and caption. The top hub's captions are the letter and
// number hubs' banners too: on the letter hub "Letters" hangs 110 above the middle card's centre, so the
// card and the ribbon are short enough to leave a gap between them.
constexpr HubArt kHubs[] = {
    {kTopHub, 200, 180, 226, 62, kTopHubButtons},
    {kLetterHub, 250, 150, 290, 66, kLetterHubButtons},
    {kNumberHub, 260, 210, 320, 72, kNumberHubButtons},
};

// The light inner panel of a card: its centre and size.
struct Panel {
  double x, y, w, h;
};

void nothing(Canvas&, double, double, double, double) {}

// A card button: coloured face, light inner panel, content on the panel.
Panel drawCard(Canvas& c, const Rgba& colour, Content content) {
  const double w = c.width(), h = c.height();
  constexpr double kInset = 14;
  cardButton(c, 2, 2, w - 4, h - 4, 28, colour);
  const double innerH = h - 4 - 10 - 2 * kInset;
  c.roundedRect(2 + kInset, 2 + kInset, w - 4 - 2 * kInset, innerH, 18);
  c.fillOutlined(art::hex(0xffffff, 0.88), art::lighter(colour, -0.3), 3);
  const Panel panel{w / 2, 2 + kInset + innerH / 2, w - 4 - 2 * kInset, innerH};
  content(c, panel.x, panel.y, panel.w, panel.h);
  return panel;
}

void writeHubCards(const std::filesystem::path& dir) {
  for (const HubArt& hub : kHubs) {
    for (int n = 1; n <= hub.layout.size(); ++n) {
      Canvas c(hub.cardW, hub.cardH);
      drawCard(c, hub.buttons[static_cast<size_t>(n - 1)].colour,
               hub.buttons[static_cast<size_t>(n - 1)].content);
      save(c, dir, fileName(hub.layout.pictureFormat, n));
    }
  }
}

void writeCaptions(const std::filesystem::path& dir) {
  for (const HubArt& hub : kHubs) {
    for (int n = 1; n <= hub.layout.size(); ++n) {
      const HubButton& button = hub.buttons[static_cast<size_t>(n - 1)];
      Canvas c(hub.captionW, hub.captionH);
      ribbon(c, hub.captionW / 2.0, hub.captionH / 2.0, hub.captionW - 4, hub.captionH - 4, button.colour,
             button.caption);
      save(c, dir, fileName(hub.layout.captionFormat, n));
    }
  }
}

// The test section menu, once per word category. The spelling button shows a short word of the category's
// list under its own picture with its second letter missing, as the spelling screen does; the matching
// button joins the motif's first letter to it.
struct Category {
  const char* name;
  const char* title;
  Rgba colour;
  Motif motif;
  char motifInitial;
  const char* word;  // a word of the list, spelled on the spelling button
};

constexpr std::array kCategories{
    Category{"animal", "Animals", palette::orange, Motif::Lion, 'L', "COW"},
    Category{"vegetable", "Vegetables", palette::green, Motif::Carrot, 'C', "CORN"},
    Category{"fruit", "Fruits", palette::pink, Motif::Apple, 'A', "PEAR"},
};

// The spelling and matching buttons reach from the title banner down to their captions.
constexpr int kMenuButtonW = 300, kMenuButtonH = 190;

// A spelling tile in miniature, as on the spelling screen: filled letters on blue, the gap dashed.
void miniTile(Canvas& c, double cx, double cy, double size, char letter) {
  if (letter == ' ') {
    c.roundedRect(cx - size / 2, cy - size / 2, size, size, size * 0.2);
    c.fillOutlined(art::hex(0xe9ddf2), palette::ink, 4);
    const double dash[] = {6, 5};
    cairo_set_dash(c.cr(), dash, 2, 0);
    c.roundedRect(cx - size * 0.3, cy - size * 0.3, size * 0.6, size * 0.6, size * 0.1);
    c.outline(palette::purple, 3);
    cairo_set_dash(c.cr(), nullptr, 0, 0);
    return;
  }
  block(c, std::string(1, letter), cx, cy, size, palette::blue);
}

void writeTestMenu(const std::filesystem::path& dir) {
  for (const auto& category : kCategories) {
    {
      // Centred at the very top edge: only its lower half shows, so the banner lives there.
      constexpr int kW = 520, kH = 220;
      Canvas c(kW, kH);
      for (const double x : {150.0, kW - 150.0}) {
        cairo_move_to(c.cr(), x, 0);
        cairo_line_to(c.cr(), x, 130);
        c.outline(palette::ink, 10);
        cairo_move_to(c.cr(), x, 0);
        cairo_line_to(c.cr(), x, 130);
        c.outline(art::hex(0xe8c48a), 5);
      }
      ribbon(c, kW / 2.0, 160, kW - 10, 100, category.colour, category.title);
      save(c, dir, fileName(asset::kTitleCategoryFormat, category.name));
    }
    {
      Canvas c(kMenuButtonW, kMenuButtonH);
      const Panel p = drawCard(c, category.colour, nothing);
      const std::string_view word = category.word;
      emoji::drawSticker(c.cr(), emoji::thingFor(word).art, p.x, p.y - p.h * 0.2, p.h * 0.6);
      const double spacing = std::min(p.w * 0.8 / static_cast<double>(word.size()), p.h * 0.4);
      const double firstX = p.x - spacing * static_cast<double>(word.size() - 1) / 2;
      for (size_t i = 0; i < word.size(); ++i) {
        miniTile(c, firstX + spacing * static_cast<double>(i), p.y + p.h * 0.29, spacing * 0.88,
                 i == 1 ? ' ' : word[i]);
      }
      save(c, dir, fileName(asset::kBtnTestCategoryFormat, category.name));
    }
    {
      Canvas c(kMenuButtonW, kMenuButtonH);
      const Panel p = drawCard(c, category.colour, nothing);
      motif(c, Motif::Link, p.x, p.y, p.w * 0.3);
      block(c, std::string(1, category.motifInitial), p.x - p.w * 0.3, p.y, p.h * 0.62, palette::blue, -6);
      motif(c, category.motif, p.x + p.w * 0.3, p.y, p.h * 0.75);
      save(c, dir, fileName(asset::kBtnMatchCategoryFormat, category.name));
    }
    {
      Canvas c(320, 230);
      const Panel p = drawCard(c, category.colour, nothing);
      motif(c, Motif::Frame, p.x, p.y, p.h * 1.1);
      motif(c, category.motif, p.x, p.y + 4, p.h * 0.56);
      save(c, dir, fileName(asset::kBtnCategoryFormat, category.name));
    }
  }
}

const Registration kHubCards{"hub buttons", writeHubCards};
const Registration kHubCaptions{"hub captions", writeCaptions};
const Registration kTestMenu{"test menu buttons", writeTestMenu};

}  // namespace
}  // namespace assetgen::pictures
