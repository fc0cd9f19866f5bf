// Renders the screens' layouts from the generated pictures, so the artwork can be judged where it is used.
#include "pictures/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "phonics/phonics_boards.h"
#include "tracing/stroke_paths.h"
#include "tracing/stroke_tables.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace assetgen::pictures {
namespace {

// Layouts are written for a window of this size. A sheet keeps the height and may be wider, so x
// positions get rescaled to the window while y positions are used as they stand.
constexpr double kDesignW = 1024;
constexpr double kDesignH = 768;

// Lets a unique_ptr own a cairo surface. unique_ptr skips the deleter when it holds null, so an
// empty Surface can stand for a picture that failed to load.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Loads PNG and JPEG alike into a premultiplied cairo surface; none when the file is missing.
Surface loadPicture(const std::filesystem::path& file) {
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels makes stb expand JPEGs and grey pictures to RGBA, so the loop below
  // handles one layout. n receives the file's own channel count and is not needed. Files that
  // cannot be decoded end up as null too.
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
  if (pixels == nullptr) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo chooses the row length in bytes and may pad it, so rows are reached through the stride
  // and not through w * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = pixels + (static_cast<size_t>(y) * w + x) * 4;
      const uint32_t a = p[3];
      // ARGB32 is one native-endian word with alpha on top and colours already multiplied by
      // alpha. Red 200 at alpha 128 becomes 200 * 128 / 255 = 100. The division rounds down, so a
      // colour cannot exceed its alpha, which cairo's format requires.
      row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
    }
  }
  stbi_image_free(pixels);
  // The pixels were written behind cairo's back; this tells it to drop anything it had cached for
  // the surface.
  cairo_surface_mark_dirty(surface);
  return Surface(surface);
}

// One item of a screen. A parent is given by its index in the sheet and -1 means the window
// itself; chains of parents are followed until -1, so they must not form a loop.
struct Node {
  std::string file = "";
  double x = 0, y = 0;  // in the parent's space, y up, origin bottom left
  // The point of the node, as a fraction of its own size, that lands on x, y and about which it
  // turns and scales. With anchorY 1 a node hangs from its top edge, with 0 it stands on its
  // bottom edge.
  double anchorX = 0.5, anchorY = 0.5;
  double scale = 1;
  double stretchY = 1;  // extra vertical scale, as the matching line gets
  double rotation = 0;  // degrees, clockwise
  int parent = -1;
  std::string text = "";  // a label the game writes on the node at run time
  double textSize = 50;
  bool outlined = false;        // a bitmap-font caption, drawn with its dark outline
  art::Rgba layer{0, 0, 0, 0};  // a window-sized colour layer instead of a picture, when opaque at all
  // Replaces x and y by the middle of the parent. It needs a parent, because the parent's size is
  // looked up without a check.
  bool centred = false;
  // Set both or neither: fitW above 0 switches the fitting on, and a fitH left at 0 would then
  // shrink the node to nothing.
  double fitW = 0, fitH = 0;  // shrunk to fit this box, as the game does with category pictures         //
                              // placed at the centre of its parent, as the game does with pieces on boards
  bool hidden = false;
};

// Collects the nodes of one screen and then paints them in the order they were added, so later
// nodes cover earlier ones. A parent affects only placement and hiding, not the painting order: a
// child is painted at its own turn in the list.
class Sheet final {
 public:
  Sheet(const std::filesystem::path& resources, double width) : resources_(resources), width_(width) {}

  double width() const { return width_; }
  // Design x to window x, as the game maps positions on wide windows.
  double x(double designX) const { return designX * width_ / kDesignW; }

  // The returned index serves as the parent of later nodes. It stays valid as the list grows,
  // since nodes are not removed or reordered. This form stores x untouched, so callers placing a
  // node on the window map it with x() themselves.
  int add(Node node) {
    nodes_.push_back(std::move(node));
    return static_cast<int>(nodes_.size()) - 1;
  }
  // Only nodes placed on the window get their x mapped; a child's x is in its parent's pixels. On
  // a 1366 wide window a root at 512 moves to 683, while a button at 258.5 on a pop-up stays at
  // 258.5.
  int add(const std::string& file, double x, double y, int parent = -1) {
    return add(Node{.file = file, .x = parent < 0 ? this->x(x) : x, .y = y, .parent = parent});
  }
  // The reference lasts until the next add, which may move the whole list in memory.
  Node& operator[](int index) { return nodes_[index]; }

  void render(const std::filesystem::path& out) {
    art::Canvas canvas(static_cast<int>(width_), static_cast<int>(kDesignH));
    cairo_t* cr = canvas.cr();
    // Mid grey shows through wherever no node covers the window, for instance beside a background
    // narrower than the sheet.
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (isHidden(static_cast<int>(i))) continue;
      // Placement is built from the window down for each node, so the state is restored afterwards
      // and nothing leaks into the next one. The flip below turns cairo's downward y into the
      // game's upward y: a node at y 713 appears 768 - 713 = 55 pixels from the top.
      cairo_save(cr);
      cairo_translate(cr, 0, kDesignH);
      cairo_scale(cr, 1, -1);
      applyChain(cr, static_cast<int>(i));
      draw(canvas, nodes_[i]);
      cairo_restore(cr);
    }
    canvas.savePng(out);
  }

 private:
  struct Size {
    double w, h;
  };

  // The unscaled size that anchors, centring and fitting rely on. A colour layer counts as the
  // whole window even if a file is set, a bare label has no extent, and a missing picture gets 80
  // x 80 so that its placeholder can still be placed.
  Size sizeOf(const Node& node) {
    if (node.layer.a > 0) return {width_, kDesignH};
    if (node.file.empty()) return {0, 0};
    cairo_surface_t* s = picture(node.file);
    if (s == nullptr) return {80, 80};
    return {static_cast<double>(cairo_image_surface_get_width(s)),
            static_cast<double>(cairo_image_surface_get_height(s))};
  }

  // Loads a picture on first use and keeps ownership in the cache, so the pointer is good for the
  // sheet's lifetime. A failed load is stored as null as well, which spares further attempts at
  // the same file.
  cairo_surface_t* picture(const std::string& file) {
    auto it = cache_.find(file);
    if (it == cache_.end()) it = cache_.emplace(file, loadPicture(resources_ / file)).first;
    return it->second.get();
  }

  // Walks from the node up to the window, so hiding a parent hides everything attached to it.
  bool isHidden(int index) const {
    for (int i = index; i >= 0; i = nodes_[i].parent) {
      if (nodes_[i].hidden) return true;
    }
    return false;
  }

  // The node's own space (y up, origin at its picture's bottom left) inside all its ancestors' spaces.
  void applyChain(cairo_t* cr, int index) {
    const Node& node = nodes_[index];
    // Ancestors go first, so the outermost transform is applied outermost. Each step ends at the
    // bottom left corner of that node's picture, which is the origin its children count from; they
    // also inherit its rotation, scale, fit and stretch.
    if (node.parent >= 0) applyChain(cr, node.parent);
    const Size size = sizeOf(node);
    if (node.centred) {
      const Size parent = sizeOf(nodes_[node.parent]);
      cairo_translate(cr, parent.w / 2, parent.h / 2);
    } else {
      cairo_translate(cr, node.x, node.y);
    }
    // With y pointing up a positive cairo angle turns counterclockwise, hence the minus for
    // clockwise degrees.
    cairo_rotate(cr, -node.rotation * M_PI / 180);
    double scale = node.scale;
    // The 1.0 keeps small pictures from being enlarged. A 600 x 300 picture in a 450 x 300 box
    // gets min(1, 0.75, 1) = 0.75 in both directions, so its proportions hold.
    if (node.fitW > 0) scale *= std::min({1.0, node.fitW / size.w, node.fitH / size.h});
    cairo_scale(cr, scale, scale * node.stretchY);
    // This must come after the rotation and scaling: shifting by the anchor in the node's own
    // units is what makes the anchor the pivot.
    cairo_translate(cr, -node.anchorX * size.w, -node.anchorY * size.h);
  }

  // Expects the transform left by applyChain, with the origin at the node's bottom left and y up.
  // Cairo draws pictures and text downwards, so the first two calls move to the top left and flip
  // y back; without them everything would appear upside down.
  void draw(art::Canvas& canvas, const Node& node) {
    cairo_t* cr = canvas.cr();
    const Size size = sizeOf(node);
    cairo_translate(cr, 0, size.h);
    cairo_scale(cr, 1, -1);
    if (node.layer.a > 0) {
      art::setSource(cr, node.layer);
      // A paint fills the whole clip whatever the transform is, so a layer covers the full window
      // regardless of its position or anchor.
      cairo_paint(cr);
      return;
    }
    if (node.file.empty()) {
      // A label alone, as the game writes captions under pictures.
    } else if (cairo_surface_t* s = picture(node.file)) {
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_paint(cr);
    } else {
      // A missing picture does not stop the sheet: a magenta box with the file's name marks the
      // spot where it belongs.
      canvas.roundedRect(0, 0, size.w, size.h, 6);
      canvas.fillOutlined(art::hex(0xff00ff, 0.4), art::hex(0xff00ff), 3);
      canvas.text(node.file, size.w / 2, size.h / 2, {.size = 11, .fill = art::palette::white});
    }
    // The label is centred on the picture. For a node without one the size is zero, so the text is
    // centred on the anchor point itself.
    if (!node.text.empty()) {
      canvas.text(
          node.text, size.w / 2, size.h / 2,
          {.size = node.textSize, .fill = art::palette::white, .outlineWidth = node.outlined ? 8.0 : 0.0},
          art::VerticalCentre::Word);
    }
  }

  std::filesystem::path resources_;
  double width_;
  std::vector<Node> nodes_;
  std::map<std::string, Surface> cache_;
};

// Fills a file name pattern. The arguments must match the pattern's conversions in number and
// type, which is why size_t counters are cast to int before the call. Names of 64 characters or
// more are cut off.
template <class... Numbers>
std::string numbered(const char* format, Numbers... numbers) {
  char name[64];
  std::snprintf(name, sizeof name, format, numbers...);
  return name;
}

void background(Sheet& s, const std::string& file) {
  s.add(file, 512, 384);
}

// Builds the menu and, when asked, the exit question on top of it. The pop-up part comes last so
// that its dimming layer covers the finished menu.
void mainMenu(Sheet& s, bool exitPopup) {
  background(s, "bg.jpg");
  // Hung from its top edge 82 units above the window's top and tilted 5 degrees counterclockwise.
  // The title is its child and tilts along with it.
  const int board =
      s.add(Node{.file = "title_bg.png", .x = s.x(512), .y = 850, .anchorY = 1.0, .rotation = -5});
  s.add("title.png", 273, 79, board);
  s.add("char_title.png", 512, 152);
  const int left = s.add(Node{.file = "tree_left.png", .x = s.x(102), .y = 0, .anchorY = 0});
  // Mirrors the left tree: the distance from the right edge is scaled like the one from the left,
  // which gives x 922 at width 1024.
  const int right = s.add(Node{.file = "tree_right.png", .x = s.width() - s.x(102), .y = -10, .anchorY = 0});
  // Button x and y, then icon x and y, counted from the bottom left of the left tree's picture.
  constexpr double kButtons[5][4] = {{187, 419, 120, 422},
                                     {183, 366, 119, 365},
                                     {183, 302, 121, 304},
                                     {170, 242, 109, 252},
                                     {168, 180, 113, 182}};
  for (int i = 0; i < 5; ++i) {
    s.add(numbered("mainButton_%d.png", i + 1), kButtons[i][0], kButtons[i][1], left);
    // The second icon's file name has an extra _1, so it needs a pattern of its own.
    s.add(numbered(i == 1 ? "mainIcon_%d_1.png" : "mainIcon_%d.png", i + 1), kButtons[i][2], kButtons[i][3],
          left);
  }
  s.add("mainButtonExit.png", 77, 213, right);
  s.add(Node{.file = "btn_play.png", .x = s.x(512), .y = 434, .scale = 1.2});
  if (!exitPopup) return;
  // Added after the menu and before the pop-up, so the menu is darkened while the pop-up and its
  // buttons keep their full colours.
  s.add(Node{.x = 0, .y = 0, .anchorX = 0, .anchorY = 0, .layer = art::hex(0x000000, 150.0 / 255)});
  const int popup = s.add("bg_exit_popup.png", 512, 484);
  s.add("btn_yes.png", 258.5, 154, popup);
  s.add("btn_no.png", 389.5, 154, popup);
}

// Centre of the button's picture (px, py) and of its caption (cx, cy), in design units on the
// window.
struct HubButton {
  double px, py, cx, cy;
};

// Shared layout of the menus that lead to other screens. picture and caption are patterns with one
// %d, filled from 1 upwards, and the length of buttons decides how many are placed. A null banner
// is left out and bannerY is then ignored.
void hub(Sheet& s, const char* picture, const char* caption, const std::vector<HubButton>& buttons,
         const char* banner, double bannerY, const char* back) {
  background(s, "bg.jpg");
  if (banner != nullptr) s.add(banner, 512, bannerY);
  s.add(back, 55, 713);
  for (size_t i = 0; i < buttons.size(); ++i) {
    s.add(numbered(picture, static_cast<int>(i) + 1), buttons[i].px, buttons[i].py);
    s.add(numbered(caption, static_cast<int>(i) + 1), buttons[i].cx, buttons[i].cy);
  }
}

void levelComplete(Sheet& s) {
  background(s, "bg_alphabet.jpg");
  s.add(Node{.x = 0, .y = 0, .anchorX = 0, .anchorY = 0, .layer = art::hex(0x000000, 0.25)});
  // The buttons below are placed in this picture's own pixels, so they stay over the well drawn on
  // it at any window width.
  const int board = s.add("bg_completed.png", 512, 384);
  s.add("btn_home.png", 326.5, 335.5, board);
  s.add("btn_level.png", 487.5, 335.5, board);
  s.add("btn_next.png", 648.5, 335.5, board);
}

void sequence(Sheet& s, bool letters) {
  background(s, "sequence_game_bg.jpg");
  s.add("btn_back.png", 55, 713);
  s.add("train_pata.png", 512, 297);
  // Wheels, plates and cards are children of the train and keep their places on it when a wide
  // window shifts it. They are added after it, so they are painted over its body.
  const int train = s.add("train.png", 509, 417);
  for (const double x : {106.5, 160.5, 216.5, 271.5}) s.add("wheel_1.png", x, 20.5, train);
  for (const double x : {410.5, 473.5, 580.5, 643.5, 750.5, 814.5, 922.5, 985.5}) {
    s.add("wheel_2.png", x, 14.5, train);
  }
  s.add("plat.png", 135, 21, train);
  s.add("plat.png", 242, 21, train);
  for (const double x : {442.5, 612.5, 782.5, 953.5}) s.add("plat_2.png", x, 16, train);
  const char* card = letters ? "capital_%d.png" : "machNumber_%d.png";
  const double cards[] = {446, 617, 786, 956};
  // The four cards count up from here and the third is left out. For letters that gives 21, 22, a
  // gap and 24; for numbers 13, 14, a gap and 16.
  const int first = letters ? 21 : 13;
  for (int i = 0; i < 4; ++i) {
    s.add(Node{.file = numbered(card, first + i),
               .x = cards[i],
               .y = 87,
               .anchorY = 0,
               .parent = train,
               .hidden = i == 2});
  }
  const double choices[] = {189.5, 444.5, 750.5};
  // The middle choice, first + 2, is the card missing from the train: 23 for letters, 15 for
  // numbers. first + 5 reaches 26 for letters, so first cannot go higher without running past the
  // alphabet.
  const int values[] = {first + 5, first + 2, first + 1};
  for (int k = 0; k < 3; ++k) s.add(numbered(card, values[k]), choices[k], 114);
  s.add("btn_next.png", 950, 70);
}

void matching(Sheet& s) {
  background(s, "bg_alphabet.jpg");
  s.add("btn_back.png", 55, 713);
  const double ys[] = {625, 379, 133};
  const int letters[] = {3, 8, 13};
  for (int i = 0; i < 3; ++i) {
    const int left = s.add("m_bord.png", 245, ys[i]);
    s.add(Node{.file = numbered("capital_%d.png", letters[i]), .parent = left, .centred = true});
    const int right = s.add("m_bord.png", 717.5, ys[i]);
    // The right column takes the letters in reverse, 13, 8, 3, so the partner of the top left
    // letter sits at the bottom right, where the line is drawn to.
    s.add(Node{.file = numbered("small_%d.png", letters[2 - i]), .parent = right, .centred = true});
  }
  // The line from the top left board to the bottom right one, scaled to its length as the game does.
  const double dx = 717.5 - 245, dy = 133 - 625;
  // An unrotated line hangs straight down, at -90 degrees. Here dx is 472.5 and dy is -492, a
  // direction of about -46.2 degrees, so the line must swing about 43.8 degrees counterclockwise,
  // which is -43.8 in the node's clockwise measure.
  const double angle = -std::atan2(dy, dx) * 180 / M_PI - 90;
  s.add(Node{.file = "line.png",
             .x = s.x(245),
             .y = 625,
             .anchorY = 1.0,
             .stretchY = std::hypot(dx, dy) / 768,
             .rotation = angle});
}

// Shows a word part way through being spelled: fixed letters, two open gaps and one gap already
// filled. category picks the background and the picture through their file names.
void spelling(Sheet& s, const std::string& category) {
  background(s, "bg_" + category + "_test.jpg");
  s.add("btn_back.png", 55, 713);
  const int board = s.add("bord_spelling.png", 512, 504);
  s.add(Node{.file = category + "_4.png", .parent = board, .centred = true, .fitW = 450, .fitH = 300});
  const int panel = s.add("s_panal.png", 512, 226);
  const std::string word = "ELEPHANT";
  // Centre of the first tile on the 1012 wide shelf. The 8 is the length of the word and must
  // change with it: 506 - 273 - 45.5 = 187.5, truncated to 187 below, which puts the last tile at
  // 187 + 7 * 91 = 824.
  const double x0 = 1012 * 0.5 - ((8 / 2) * 91 - 91) - 45.5;
  for (size_t i = 0; i < word.size(); ++i) {
    // L, H and N are the gaps, and H has been filled in. The open ones get an empty text, so no
    // label is drawn on them.
    const bool gap = i == 1 || i == 4 || i == 6;
    const bool filled = i == 4;
    const char* file = gap ? (filled ? "btn_word_selected.png" : "btn_word_back.png") : "btn_word.png";
    s.add(Node{.file = file,
               .x = std::trunc(x0) + 91 * i,
               .y = 62,
               .parent = panel,
               .text = gap && !filled ? "" : std::string(1, word[i])});
  }
  const std::string choices = "LQPHZTA";
  for (int j = 0; j < 7; ++j) {
    // These tiles stand on the window and not on the shelf, so x is mapped by hand. They run from
    // 136.5 to 874.5 in steps of 123.
    s.add(
        Node{.file = "btn_word.png", .x = s.x(136.5 + 123 * j), .y = 76, .text = std::string(1, choices[j])});
  }
}

// The category is part of most file names here, so a new one needs a full set of pictures under
// the same naming.
void testMenu(Sheet& s, const std::string& category) {
  background(s, "bg.jpg");
  s.add("title_" + category + ".png", 512, 762);
  s.add("btn_back.png", 55, 713);
  s.add("btn_test_" + category + ".png", 268, 566);
  s.add("test_title.png", 255.5, 381.5);
  s.add("btn_match_" + category + ".png", 776.5, 566);
  s.add("matching_title.png", 779, 383.5);
  s.add("btn_" + category + ".png", 495.5, 237);
  s.add(category + "_text.png", 502, 53.5);
}

// Tile centres from A to Z in staggered rows of 5, 4, 5, 4, 5 and 3.
constexpr double kLetterGrid[26][2] = {{104, 674}, {308, 674}, {513, 674}, {717, 674}, {921, 674}, {211, 544},
                                       {416, 544}, {620, 544}, {825, 544}, {88, 435},  {300, 435}, {513, 435},
                                       {725, 435}, {937, 435}, {191, 320}, {406, 320}, {621, 320}, {836, 320},
                                       {93, 195},  {304, 195}, {515, 195}, {726, 195}, {937, 195}, {200, 86},
                                       {412, 86},  {624, 86}};

// tile is a pattern with one %d for 1 to 26. A null bg gives a plain white window in place of a
// background picture.
void letterChooser(Sheet& s, const char* tile, const char* bg) {
  if (bg != nullptr) {
    background(s, bg);
  } else {
    s.add(Node{.x = 0, .y = 0, .anchorX = 0, .anchorY = 0, .layer = art::palette::white});
  }
  for (int n = 0; n < 26; ++n) s.add(numbered(tile, n + 1), kLetterGrid[n][0], kLetterGrid[n][1]);
  s.add("btn_back.png", 55, 713);
}

void numberChoosers(Sheet& s, bool phonics) {
  if (phonics) {
    background(s, "bg_level_num_phonics.jpg");
    // The tables count from 0 and the files from 1. These positions come from the phonics tables,
    // so a change there shows up here.
    for (int n = 0; n < phonics::kNumbers; ++n) {
      const engine::Vec2 tile = phonics::kNumberTiles[n];
      s.add(numbered("phonicNumber_%d.png", n + 1), tile.x, tile.y);
    }
  } else {
    background(s, "bg_number_level.jpg");
    constexpr double kTiles[20][2] = {{115, 652},   {311, 653},     {508, 646},   {704, 645}, {900.5, 654},
                                      {126.5, 472}, {321.5, 472},   {516, 470},   {710, 469}, {904.5, 478},
                                      {126, 297},   {320.5, 297.5}, {515, 300},   {710, 300}, {904.5, 307},
                                      {132, 101},   {325.5, 101},   {518.5, 108}, {712, 108}, {905, 115}};
    for (int n = 0; n < 20; ++n) s.add(numbered("machNumber_%d.png", n + 1), kTiles[n][0], kTiles[n][1]);
  }
  s.add("btn_back.png", 55, 713);
}

void letterPhonics(Sheet& s, int n) {
  // n counts from 1, as in the file names, so 0 would read before the table.
  const phonics::LetterBoard& layout = phonics::kLetterBoards[n - 1];
  background(s, "bg_phonics_game_screen.jpg");
  // The clear board matters for its 1024 x 768 size: as the parent it sets the origin for the
  // layout below. On a 1366 wide window it is centred at 683, which shifts the whole layout right
  // by 171 and keeps its spacing instead of stretching it.
  const int board = s.add("phonics_bord.png", 512, 384);
  s.add(numbered("phonice_%d.png", n), layout.title.x, layout.title.y, board);
  for (int k = 0; k < phonics::kWordsPerLetter; ++k) {
    // The screen adds each word image before its picture, so a picture covers its word where they meet.
    const std::string item = std::to_string(n) + "_" + std::to_string(k + 1) + ".png";
    s.add("phonice_name_" + item, layout.words[k].x, layout.words[k].y, board);
    s.add("phonice_" + item, layout.pictures[k].x, layout.pictures[k].y, board);
  }
  s.add("btn_back.png", 55, 713);
  s.add("btn_back.png", 55, 384);
  s.add(Node{.file = "btn_next.png", .x = s.width() - s.x(55), .y = 384});
}

void numberPhonics(Sheet& s, int n) {
  const phonics::NumberBoard& layout = phonics::kNumberBoards[n - 1];
  background(s, "bg_alphabet.jpg");
  const int board = s.add("phonics_bord.png", 512, 384);
  s.add(numbered("phonics_img_%d.png", n), layout.picture.x, layout.picture.y, board);
  s.add(numbered("phonics_name_%d.png", n), layout.word.x, layout.word.y, board);
  s.add(numbered("phonics_num_%d.png", n), layout.numeral.x, layout.numeral.y, board);
  s.add("btn_back.png", 55, 713);
  s.add("btn_back.png", 55, 384);
  s.add("btn_next.png", 969, 384);
}

// A tracing screen part way through: the outline, the guide lines shown so far, the first stroke covered
// and the hand where the second stroke starts (the number screen shows every guide line and no hand).
void tracingScreen(Sheet& s, tracing::Kind kind, int item, bool hand = true) {
  // Name patterns and height for one kind of item. outline takes the item number; guide and
  // segment take the item and then the line or segment number. These pictures share one centre, so
  // they must be drawn to the same frame to line up.
  struct Names {
    const char *background, *outline, *guide, *segment;
    double y;
  };
  const Names names = kind == tracing::Kind::Capital ? Names{"bg_tracing_cap.jpg", "backLetter_2_%d.png",
                                                             "line_%d_2_%d.png", "character_%d_2_%d.png", 384}
                      : kind == tracing::Kind::Small
                          ? Names{"bg_tracing_cap.jpg", "backLetter_1_%d.png", "line_%d_1_%d.png",
                                  "character_%d_1_%d.png", 316}
                          : Names{"bg_tracing_small.jpg", "number_%d.png", "numberLine_%d_2_%d.png",
                                  "number_%d_2_%d.png", 384};
  background(s, names.background);
  s.add(numbered(names.outline, item), 512, names.y);
  const bool number = kind == tracing::Kind::Number;
  // Letters show the guides of the first two strokes, or just one if the letter has a single
  // stroke.
  const int guides =
      number ? tracing::strokeCount(kind, item) : std::min(2, tracing::strokeCount(kind, item));
  for (int j = 1; j <= guides; ++j) s.add(numbered(names.guide, item, j), 512, names.y);
  // Segments are numbered through the whole item, so 1 up to the end of stroke 1 covers exactly
  // the first stroke.
  for (int k = 1; k <= tracing::strokeEnd(kind, item, 1); ++k)
    s.add(numbered(names.segment, item, k), 512, names.y);
  if (!number && hand) {
    // An item with a single stroke has no second start, so the hand goes to the first stroke
    // instead. The path must not be empty, since its front point is taken.
    const int stroke = std::min(2, tracing::strokeCount(kind, item));
    const tracing::WindowPoint start = tracing::demoPath(kind, item, stroke, 1, 1).front();
    s.add("hand.png", start.x, start.y);
  }
  s.add("btn_back.png", 55, 713);
}

// The letter tracing finish: the reward picture with its caption over the dimmed (in the game, blurred)
// screen.
void tracingDone(Sheet& s) {
  tracingScreen(s, tracing::Kind::Capital, 1, false);
  s.add(Node{.x = 0, .y = 0, .anchorX = 0, .anchorY = 0, .layer = art::hex(0xffffff, 0.55)});
  // The caption is attached to this picture and so follows it. Its y of -45 is the gap of 15 plus
  // 30, half its text size of 60.
  const int picture = s.add("img_1.png", 512, 484);
  // Centred under the 400-unit-wide picture, its top 15 units below the picture's bottom.
  s.add(Node{
      .x = 200, .y = -15 - 30, .parent = picture, .text = "A for Apple", .textSize = 60, .outlined = true});
}

// The picture view of a category: every word's picture small, at its slot and resting scale.
void testView(Sheet& s, const std::string& category) {
  // Slot centres in design units, in the order the vegetable and fruit files are numbered; rows
  // are not strictly left to right.
  constexpr double kSlots[20][2] = {{115, 626.5},   {499, 639},     {307, 629},   {690.5, 629.5},
                                    {882, 632},     {124.5, 454.5}, {321.5, 456}, {517.5, 463},
                                    {714.5, 450.5}, {911, 455},     {120, 282.5}, {317.5, 284},
                                    {515.5, 287.5}, {714, 272},     {911.5, 278}, {127, 110.5},
                                    {327.5, 111.5}, {528.5, 112.5}, {728.5, 93},  {929, 101}};
  background(s, "bg_1.png");
  s.add("btn_back.png", 55, 713);
  const bool animals = category == "animal";
  // The animals use the vegetables' slots from the second on.
  const int words = animals ? 18 : 20, first = animals ? 1 : 0;
  for (int i = 0; i < words; ++i) {
    // Animals have their small pictures under a prefix of their own. Their 18 files take slots 1
    // to 18, leaving the first and the last slot empty.
    const std::string file = (animals ? "level_animal_" : category + "_") + std::to_string(i + 1) + ".png";
    s.add(Node{.file = file,
               .x = s.x(kSlots[first + i][0]),
               .y = kSlots[first + i][1],
               .scale = animals ? 0.23 : 0.27});
  }
}

void plainScreen(Sheet& s, const char* bg, bool back) {
  background(s, bg);
  if (back) s.add("btn_back.png", 55, 713);
}

// Every picture in the folder but the tracing segments, on a checkerboard, 8 to a row, with its name.
void gallery(const std::filesystem::path& resources, const std::filesystem::path& outputDir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(resources)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (ext != ".png" && ext != ".jpg") continue;
    bool tracing = false;
    // Names are tested from their first character, underscore included, so line.png,
    // numberMenu_btn_1.png and machNumber_1.png stay in the gallery.
    for (const char* prefix : {"character_", "line_", "numberLine_", "number_", "backLetter_"}) {
      tracing = tracing || name.rfind(prefix, 0) == 0;
    }
    if (!tracing) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps each picture's place the same from run to run.
  std::sort(files.begin(), files.end());
  constexpr int kCell = 180, kColumns = 8, kRows = 6, kPerPage = kColumns * kRows;
  // Starts a page only while files are left: 48 files make one page, 49 make two and none make no
  // page.
  for (size_t page = 0; page * kPerPage < files.size(); ++page) {
    art::Canvas c(kCell * kColumns, (kCell + 20) * kRows);
    for (int y = 0; y < c.height(); y += 20) {
      for (int x = 0; x < c.width(); x += 20) {
        c.roundedRect(x, y, 20, 20, 0);
        // The two greys make transparent areas visible. x and y step by 20, so the sum over 20
        // alternates between neighbouring squares.
        c.fill((x + y) / 20 % 2 == 0 ? art::hex(0xdddddd) : art::hex(0xbbbbbb));
      }
    }
    for (size_t i = page * kPerPage; i < std::min(files.size(), (page + 1) * kPerPage); ++i) {
      const int slot = static_cast<int>(i - page * kPerPage);
      // Slots fill row by row: slot 11 is column 3 of row 1, at x 540 and y 200. The extra 20 per
      // row leaves a strip for the caption.
      const double x = (slot % kColumns) * kCell, y = (slot / kColumns) * (kCell + 20);
      Surface s = loadPicture(files[i]);
      // A file that cannot be decoded leaves its cell empty, without a caption.
      if (s == nullptr) continue;
      const double w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
      // Shrinks the longer side to 170 at most and does not enlarge: a 975 x 600 picture gets
      // about 0.17, an 86 pixel tile stays at 1.
      const double k = std::min(1.0, (kCell - 10) / std::max(w, h));
      cairo_save(c.cr());
      cairo_translate(c.cr(), x + (kCell - w * k) / 2, y + (kCell - h * k) / 2);
      cairo_scale(c.cr(), k, k);
      cairo_set_source_surface(c.cr(), s.get(), 0, 0);
      cairo_paint(c.cr());
      cairo_restore(c.cr());
      const std::string caption = files[i].filename().string() + " " + std::to_string(static_cast<int>(w)) +
                                  "x" + std::to_string(static_cast<int>(h));
      c.text(caption, x + kCell / 2.0, y + kCell + 8, {.size = 12, .fill = art::palette::ink});
    }
    c.savePng(outputDir / ("gallery_" + std::to_string(page + 1) + ".png"));
  }
}

}  // namespace

// Writes every screen at two widths and then the gallery pages. Missing pictures appear as
// placeholders and do not change the result, which is 0 on return; a folder that cannot be created
// throws.
int writeContactSheets(const std::filesystem::path& resources, const std::filesystem::path& outputDir) {
  std::filesystem::create_directories(outputDir);
  struct Screen {
    const char* name;
    std::function<void(Sheet&)> build;
  };
  // Each name becomes the output file's name, so it must be unique or a later screen overwrites an
  // earlier one.
  const std::vector<Screen> screens = {
      {"main_menu", [](Sheet& s) { mainMenu(s, false); }},
      {"exit_popup", [](Sheet& s) { mainMenu(s, true); }},
      {"hub_top",
       [](Sheet& s) {
         // The top menu has no banner and leads home, so it passes null and a height that is not
         // used.
         hub(s, "levelBtn_%d.png", "levelBtnName_%d.png",
             {{206, 610, 212, 481},
              {554, 619, 561, 486},
              {882, 612, 893, 486},
              {189, 293, 199, 148},
              {579, 300, 578, 158},
              {903, 304, 910, 164}},
             nullptr, 0, "btn_home.png");
       }},
      {"hub_letters",
       [](Sheet& s) {
         hub(s, "abcMenu_btn_%d.png", "abcMenu_name_%d.png",
             {{175, 590, 175, 470},
              {512, 590, 512, 475},
              {849, 590, 849, 458},
              {175, 308, 175, 166},
              {512, 308, 512, 185},
              {849, 308, 849, 171}},
             "levelBtnName_1.png", 700, "btn_back.png");
       }},
      {"hub_numbers",
       [](Sheet& s) {
         hub(s, "numberMenu_btn_%d.png", "numberMenu_name_%d.png",
             {{272.5, 573, 276.5, 405.5},
              {732.5, 573, 728, 405.5},
              {263.5, 236, 255.5, 49.5},
              {733.5, 226, 728.5, 59.5}},
             "levelBtnName_2.png", 720, "btn_back.png");
       }},
      {"level_complete", levelComplete},
      {"sequence_letters", [](Sheet& s) { sequence(s, true); }},
      {"sequence_numbers", [](Sheet& s) { sequence(s, false); }},
      {"matching", matching},
      {"spelling_animal", [](Sheet& s) { spelling(s, "animal"); }},
      {"spelling_vegetable", [](Sheet& s) { spelling(s, "vegetable"); }},
      {"spelling_fruit", [](Sheet& s) { spelling(s, "fruit"); }},
      {"test_menu_animal", [](Sheet& s) { testMenu(s, "animal"); }},
      {"test_menu_fruit", [](Sheet& s) { testMenu(s, "fruit"); }},
      {"chooser_phonics", [](Sheet& s) { letterChooser(s, "p_level_alpha_%d.png", nullptr); }},
      {"chooser_capital", [](Sheet& s) { letterChooser(s, "capital_%d.png", "bg_alphabet.jpg"); }},
      {"chooser_numbers", [](Sheet& s) { numberChoosers(s, false); }},
      {"chooser_number_phonics", [](Sheet& s) { numberChoosers(s, true); }},
      {"phonics_letter_1", [](Sheet& s) { letterPhonics(s, 1); }},
      {"phonics_letter_13", [](Sheet& s) { letterPhonics(s, 13); }},
      {"phonics_letter_23", [](Sheet& s) { letterPhonics(s, 23); }},
      {"phonics_number_3", [](Sheet& s) { numberPhonics(s, 3); }},
      {"phonics_number_4", [](Sheet& s) { numberPhonics(s, 4); }},
      {"tracing_capital", [](Sheet& s) { tracingScreen(s, tracing::Kind::Capital, 1); }},
      {"tracing_small", [](Sheet& s) { tracingScreen(s, tracing::Kind::Small, 7); }},
      {"tracing_number", [](Sheet& s) { tracingScreen(s, tracing::Kind::Number, 12); }},
      {"tracing_done", tracingDone},
      {"test_view_animal", [](Sheet& s) { testView(s, "animal"); }},
      {"test_view_vegetable", [](Sheet& s) { testView(s, "vegetable"); }},
      {"splash", [](Sheet& s) { plainScreen(s, "splash_bg.jpg", false); }},
  };
  for (const auto& screen : screens) {
    for (const double width : {kDesignW, 1366.0}) {
      // Builders map x while adding nodes, so a layout is tied to its width and each width needs a
      // fresh sheet.
      Sheet sheet(resources, width);
      screen.build(sheet);
      const std::string suffix = width == kDesignW ? "" : "_wide";
      sheet.render(outputDir / (std::string(screen.name) + suffix + ".png"));
    }
  }
  gallery(resources, outputDir);
  std::fprintf(stderr, "contact sheets written to %s\n", outputDir.c_str());
  return 0;
}

}  // namespace assetgen::pictures
