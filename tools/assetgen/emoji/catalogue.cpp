// The catalogue of things: which Twemoji (recoloured or drawn over) or hand drawing shows each word.
#include "emoji/catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

#include "emoji/drawn.h"

namespace assetgen::emoji {

namespace {

// Recolourings that turn a near emoji into the thing itself.
constexpr std::array<ColourSwap, 2> kBeetroot{{{"#dd2e44", "#9E1B4F"}, {"#ad2d36", "#6E1238"}}};
// Applied to 1f966, the emoji that Broccoli shows unaltered, with nothing drawn over it, so these
// two swaps are all that tells the two words apart.
constexpr std::array<ColourSwap, 2> kCauliflower{{{"#5C913B", "#F3EACB"}, {"#3E721D", "#D9C9A0"}}};
constexpr std::array<ColourSwap, 1> kFaceless{{{"#642116", "#F4900C"}}};
// Gives only the colours: the Yak entry also has drawn::yakCoat painted over the recoloured 1f403.
constexpr std::array<ColourSwap, 2> kYak{{{"#31373D", "#4B3621"}, {"#99AAB5", "#EDE3CF"}}};

// The null drawing and empty swaps make drawArt paint the emoji and stop there. The view keeps no
// copy of the text, so pass a string literal or something else that lives as long as the table.
constexpr Art emoji(std::string_view codepoints) {
  return {codepoints, {}, nullptr};
}
// The swaps are held as a span, not copied, so they must outlive the Art, as the constexpr arrays
// above do. An empty span is allowed: Vampire passes {} to keep the emoji's own colours and only
// add a drawing. With `over` left null, as for Cauliflower, only the recolouring applies.
constexpr Art recoloured(std::string_view codepoints, std::span<const ColourSwap> swaps,
                         Drawing over = nullptr) {
  return {codepoints, swaps, over};
}
// The empty codepoints are the signal by which drawArt skips the Twemoji step, leaving `draw` to
// make the whole picture.
constexpr Art drawing(Drawing draw) {
  return {{}, {}, draw};
}

// Codepoints are lowercase hex, and a sequence is joined with hyphens: "36-20e3" is the digit 6
// followed by the combining keycap. A new word must go in at its place by character code, or the
// build stops at the check below: capitals come before small letters, so "UFO" precedes
// "Umbrella", and a hyphen comes before letters, so "X-ray" precedes "Xylophone".
constexpr auto kCatalogue = std::to_array<Thing>({
    {"Airplane", emoji("2708")},
    {"Anchor", emoji("2693")},
    {"Ant", emoji("1f41c")},
    {"Apple", emoji("1f34e")},
    {"Apricot", drawing(drawn::apricot)},
    {"Avocado", emoji("1f951")},
    {"Ball", emoji("26bd")},
    {"Balloon", emoji("1f388")},
    {"Banana", emoji("1f34c")},
    {"Bear", emoji("1f43b")},
    {"Bee", emoji("1f41d")},
    {"Beetroot", recoloured("1fadc", kBeetroot, drawn::beetStems)},
    {"Box", emoji("1f4e6")},
    {"Broccoli", emoji("1f966")},
    {"Bus", emoji("1f68c")},
    {"Butterfly", emoji("1f98b")},
    {"Cabbage", drawing(drawn::cabbage)},
    {"Cake", emoji("1f382")},
    {"Car", emoji("1f697")},
    {"Carrot", emoji("1f955")},
    {"Cat", emoji("1f408")},
    {"Cauliflower", recoloured("1f966", kCauliflower)},
    {"Cherry", emoji("1f352")},
    {"Chick", emoji("1f424")},
    {"Chilli", emoji("1f336")},
    {"Corn", emoji("1f33d")},
    {"Cow", emoji("1f404")},
    {"Cucumber", emoji("1f952")},
    {"Dog", emoji("1f415")},
    {"Dolphin", emoji("1f42c")},
    {"Door", emoji("1f6aa")},
    {"Drum", emoji("1f941")},
    {"Duck", emoji("1f986")},
    {"Eagle", emoji("1f985")},
    {"Ear", emoji("1f442")},
    {"Egg", emoji("1f95a")},
    {"Eggplant", emoji("1f346")},
    {"Elephant", emoji("1f418")},
    {"Eye", emoji("1f441")},
    {"Fish", emoji("1f41f")},
    {"Flower", emoji("1f337")},
    {"Fox", emoji("1f98a")},
    {"Fries", emoji("1f35f")},
    {"Frog", emoji("1f438")},
    {"Garlic", emoji("1f9c4")},
    {"Gift", emoji("1f381")},
    {"Giraffe", emoji("1f992")},
    {"Goat", emoji("1f410")},
    {"Grapes", emoji("1f347")},
    {"Guava", drawing(drawn::guava)},
    {"Guitar", emoji("1f3b8")},
    {"Hat", emoji("1f452")},
    {"Heart", emoji("2764")},
    {"Hen", emoji("1f413")},
    {"Horse", emoji("1f40e")},
    {"House", emoji("1f3e0")},
    {"Ice", emoji("1f9ca")},
    {"Ice cream", emoji("1f366")},
    {"Igloo", drawing(drawn::igloo)},
    {"Iguana", emoji("1f98e")},
    {"Island", emoji("1f3dd")},
    {"Jaguar", emoji("1f406")},
    {"Jar", emoji("1fad9")},
    {"Jeans", emoji("1f456")},
    {"Jellyfish", emoji("1fabc")},
    {"Jug", drawing(drawn::jug)},
    {"Juice", emoji("1f9c3")},
    {"Kangaroo", emoji("1f998")},
    {"Key", emoji("1f511")},
    {"Kite", emoji("1fa81")},
    {"Kiwi", emoji("1f95d")},
    {"Koala", emoji("1f428")},
    {"Ladybug", emoji("1f41e")},
    {"Leaf", emoji("1f341")},
    {"Lemon", emoji("1f34b")},
    {"Lion", emoji("1f981")},
    {"Lollipop", emoji("1f36d")},
    {"Mango", emoji("1f96d")},
    {"Monkey", emoji("1f412")},
    {"Moon", emoji("1f319")},
    {"Mouse", emoji("1f401")},
    // The brown mushroom: the red spotted one is the poisonous toadstool, out of place among vegetables.
    {"Mushroom", emoji("1f344-200d-1f7eb")},
    {"Needle", emoji("1faa1")},
    {"Nest", emoji("1faba")},
    {"Noodles", emoji("1f35c")},
    {"Nose", emoji("1f443")},
    {"Nut", emoji("1f330")},
    {"Octopus", emoji("1f419")},
    {"Onion", emoji("1f9c5")},
    {"Orange", emoji("1f34a")},
    {"Otter", emoji("1f9a6")},
    {"Owl", emoji("1f989")},
    {"Peacock", emoji("1f99a")},
    {"Pear", emoji("1f350")},
    {"Peas", emoji("1fadb")},
    {"Pencil", emoji("270f")},
    {"Penguin", emoji("1f427")},
    {"Pepper", emoji("1fad1")},
    {"Pig", emoji("1f416")},
    {"Pizza", emoji("1f355")},
    {"Potato", emoji("1f954")},
    {"Pumpkin", recoloured("1f383", kFaceless, drawn::pumpkinRidges)},
    {"Quail", drawing(drawn::quail)},
    {"Queen", emoji("1f478")},
    {"Question", emoji("2753")},
    {"Quill", emoji("1fab6")},
    {"Quilt", drawing(drawn::quilt)},
    {"Rabbit", emoji("1f407")},
    {"Radish", emoji("1fadc")},
    {"Rainbow", emoji("1f308")},
    {"Robot", emoji("1f916")},
    {"Rocket", emoji("1f680")},
    {"Rose", emoji("1f339")},
    {"Ship", emoji("1f6a2")},
    {"Six", emoji("36-20e3")},
    {"Snail", emoji("1f40c")},
    {"Snake", emoji("1f40d")},
    {"Star", emoji("2b50")},
    {"Strawberry", emoji("1f353")},
    {"Sun", emoji("2600")},
    {"Tiger", emoji("1f405")},
    {"Tomato", emoji("1f345")},
    {"Train", emoji("1f682")},
    {"Tree", emoji("1f333")},
    {"Turtle", emoji("1f422")},
    {"UFO", emoji("1f6f8")},
    {"Umbrella", emoji("2602")},
    {"Unicorn", emoji("1f984")},
    {"Uniform", emoji("1f94b")},
    {"Utensils", emoji("1f374")},
    // Among the animals the word is the vampire bat: a friendly bat, told from a plain one by its smile with
    // two small fangs and its little cape.
    {"Vampire", recoloured("1f987", {}, drawn::vampireFangs)},
    {"Van", emoji("1f690")},
    {"Vase", emoji("1f3fa")},
    {"Vest", emoji("1f9ba")},
    {"Violin", emoji("1f3bb")},
    {"Volcano", emoji("1f30b")},
    {"Watch", emoji("231a")},
    {"Watermelon", emoji("1f349")},
    {"Whale", emoji("1f40b")},
    {"Wolf", emoji("1f43a")},
    {"Worm", emoji("1fab1")},
    {"X-ray", emoji("1fa7b")},
    {"Xylophone", drawing(drawn::xylophone)},
    {"Yacht", emoji("26f5")},
    {"Yak", recoloured("1f403", kYak, drawn::yakCoat)},
    {"Yam", emoji("1f360")},
    {"Yarn", emoji("1f9f6")},
    {"Yo-yo", emoji("1fa80")},
    {"Zebra", emoji("1f993")},
    {"Zero", emoji("30-20e3")},
    {"Zigzag", drawing(drawn::zigzag)},
    {"Zipper", drawing(drawn::zipper)},
    {"Zucchini", drawing(drawn::zucchini)},
});

// Kept in alphabetical order, which also rules out a word listed twice with two pictures.
static_assert(std::ranges::adjacent_find(kCatalogue, [](const Thing& a, const Thing& b) {
                // Looks for a neighbouring pair out of order. Equality counts as a failure too,
                // and since every step must strictly rise, a repeated word cannot hide further
                // down the table either.
                return a.word >= b.word;
              }) == kCatalogue.end());

// Compares whole words without regard to case: "ice CREAM" matches "Ice cream", but "Ice" does
// not, as the lengths differ.
bool sameWord(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// The span views the static table itself, so it stays valid for the whole run and lists the words
// in the table's order.
std::span<const Thing> catalogue() {
  return kCatalogue;
}

// Searches the table from the start, ignoring case. The reference points into the static table, so
// callers may keep it; a word that is not listed throws rather than giving a blank picture.
const Thing& thingFor(std::string_view word) {
  const auto* found =
      std::ranges::find_if(kCatalogue, [&](const Thing& thing) { return sameWord(thing.word, word); });
  // This must come before the dereference below, since the end position holds no Thing. The view
  // is turned into a std::string because it cannot be appended to the message directly.
  if (found == kCatalogue.end()) throw std::runtime_error("no picture for the word " + std::string(word));
  return *found;
}

// Paints up to two layers, according to which parts of the Art are set: the emoji, then the
// drawing. An Art with neither leaves the surface untouched.
void drawArt(cairo_t* cr, const Art& art, double x, double y, double size) {
  // Goes first so that a drawing such as the beetroot's stems lands on top of the emoji. It gets
  // the caller's position and size as they are, outside the scaling set up below.
  if (!art.twemoji.empty()) drawTwemoji(cr, art.twemoji, art.swaps, x, y, size);
  if (art.drawing != nullptr) {
    // Keeps the shift and scale, and any colour or line width the drawing sets, from leaking into
    // the caller's later work on the same context.
    cairo_save(cr);
    // The shift comes before the scale so that x and y count in the caller's units; the other way
    // round they would be multiplied by size / kGrid as well.
    cairo_translate(cr, x, y);
    // Drawings work in a square of kGrid units whatever the final size: the point (kGrid, kGrid)
    // lands on (x + size, y + size), and at a size of twice kGrid each unit becomes two of the
    // caller's.
    cairo_scale(cr, size / kGrid, size / kGrid);
    art.drawing(cr);
    cairo_restore(cr);
  }
}

}  // namespace assetgen::emoji
