// The matching board's deal, words, partner rule and line aim.
#include "matching/matching_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "app/globals.h"
#include "toolkit/shuffle.h"

namespace matching {

namespace {

// Works out what the board holds and how a drawn line lies, without touching the screen. A deal
// shuffles the item list, copies its head into the left column and shuffles a copy of that column
// for the right. partnerSlot then judges a point against the right boxes, and aimLine turns two
// points into a rotation and a stretch.
constexpr int kLetterCount = 26;
constexpr int kNumberCount = 9;

// What the generated pictures img_1 .. img_26 show, as a child reads it under the picture.
constexpr std::array<std::string_view, kLetterCount> kPictureWords{
    "APPLE", "BALL",  "CAT",      "DOG",    "ELEPHANT", "FISH",      "GRAPES",  "HEN",   "ICE CREAM",
    "JUG",   "KITE",  "LION",     "MONKEY", "NEST",     "ORANGE",    "PEACOCK", "QUEEN", "RABBIT",
    "SHIP",  "TIGER", "UMBRELLA", "VAN",    "WATCH",    "XYLOPHONE", "YAK",     "ZEBRA"};

constexpr float kDegreesPerRadian = 57.29578f;

std::vector<int32_t> firstItems(int count) {
  std::vector<int32_t> items(static_cast<size_t>(count));
  std::iota(items.begin(), items.end(), 1);
  return items;
}

}  // namespace

Game gameFor(int32_t activity, bool wordMatching) {
  // The number game is tested first, so wordMatching has no effect on it.
  if (activity == kNumberMatching) return Game::Numbers;
  return wordMatching ? Game::PictureWords : Game::SmallLetters;
}

int itemCount(Game game) {
  return game == Game::Numbers ? kNumberCount : kLetterCount;
}

Deal dealFromWithSeeds(std::span<int32_t> items, uint32_t itemsSeed, uint32_t rightSeed) {
  shuffleWithSeed(items, itemsSeed);
  Deal deal{};
  deal.left.fill(kNoItem);
  // Fewer than three items leave kNoItem in the last left slots; the right shuffle covers all
  // three slots, so there the gap can land anywhere.
  std::copy_n(items.begin(), std::min(items.size(), deal.left.size()), deal.left.begin());
  deal.right = deal.left;
  shuffleWithSeed(std::span(deal.right), rightSeed);
  return deal;
}

Deal dealFrom(std::span<int32_t> items) {
  // Read into a local first, because C++ does not fix the order in which arguments are evaluated.
  const uint32_t itemsSeed = clockSeed();
  return dealFromWithSeeds(items, itemsSeed, clockSeed());
}

Deal dealItemsWithSeeds(int count, uint32_t itemsSeed, uint32_t rightSeed) {
  std::vector<int32_t> items = firstItems(count);
  return dealFromWithSeeds(items, itemsSeed, rightSeed);
}

Deal dealItems(int count) {
  std::vector<int32_t> items = firstItems(count);
  return dealFrom(items);
}

std::string_view pictureWord(int letter) {
  // The index is not checked, so letter must lie in 1 .. 26; 3 reads entry 2, "CAT".
  return kPictureWords[static_cast<size_t>(letter - 1)];
}

int partnerSlot(std::span<const engine::Rect, kSlots> rightBoxes, const Column& right, int selectedItem,
                engine::Vec2 point) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto i = static_cast<size_t>(slot);
    if (rightBoxes[i].containsPoint(point) && right[i] == selectedItem) return slot;
  }
  return -1;
}

LineAim aimLine(engine::Vec2 start, engine::Vec2 target) {
  const float theta = std::atan2(target.y - start.y, target.x - start.x);
  // The unrotated line points straight down, hence the 90. A target 384 units below gives theta
  // -90 degrees, rotation 0 and scaleY 0.5; one straight to the right gives rotation -90.
  return {-kDegreesPerRadian * theta - 90, start.distance(target) / kLineLength};
}

}  // namespace matching
