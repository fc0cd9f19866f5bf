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

constexpr int kLetterCount = 26;
constexpr int kNumberCount = 9;

// What the generated pictures img_1 .. img_26 show, as a child reads it under the picture.
constexpr std::array<std::string_view, kLetterCount> kPictureWords{
    "APPLE", "BALL",  "CAT",      "DOG",    "ELEPHANT", "FISH",      "GRAPES",  "HEN",   "ICE CREAM",
    "JUG",   "KITE",  "LION",     "MONKEY", "NEST",     "ORANGE",    "PEACOCK", "QUEEN", "RABBIT",
    "SHIP",  "TIGER", "UMBRELLA", "VAN",    "WATCH",    "XYLOPHONE", "YAK",     "ZEBRA"};

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

Game gameFor(int32_t activity, bool wordMatching) {
  if (activity == kNumberMatching) return Game::Numbers;
  return wordMatching ? Game::PictureWords : Game::SmallLetters;
}

int itemCount(Game game) {
  return game == Game::Numbers ? kNumberCount : kLetterCount;
}

Deal dealItemsWithSeeds(int count, uint32_t itemsSeed, uint32_t rightSeed) {
  std::vector<int> items(static_cast<size_t>(count));
  std::iota(items.begin(), items.end(), 1);
  shuffleWithSeed(std::span(items), itemsSeed);
  Deal deal{};
  std::copy_n(items.begin(), kSlots, deal.left.begin());
  deal.right = deal.left;
  shuffleWithSeed(std::span(deal.right), rightSeed);
  return deal;
}

Deal dealItems(int count) {
  const uint32_t itemsSeed = clockSeed();
  return dealItemsWithSeeds(count, itemsSeed, clockSeed());
}

std::string_view pictureWord(int letter) {
  return kPictureWords[static_cast<size_t>(letter - 1)];
}

int partnerSlot(std::span<const engine::Rect, kSlots> rightBoxes, const Column& right, int selectedNumber,
                engine::Vec2 point) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto i = static_cast<size_t>(slot);
    if (rightBoxes[i].containsPoint(point) && right[i] == selectedNumber) return slot;
  }
  return -1;
}

LineAim aimLine(engine::Vec2 start, engine::Vec2 target) {
  const float theta = std::atan2(target.y - start.y, target.x - start.x);
  return {-kDegreesPerRadian * theta - 90, start.distance(target) / kLineLength};
}

}  // namespace matching
