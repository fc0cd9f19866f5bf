// The activities' reports, written to the family's child playing now.
#include "progress/progress.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "app/globals.h"
#include "engine/base/clock.h"
#include "progress/family.h"

namespace progress {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kMostStars = 3;
// Play time is written once this much has gathered, so that a crash loses at most this.
constexpr double kPlayTimeWriteSeconds = 60;

double& unsavedSeconds() {
  static double seconds = 0;
  return seconds;
}

std::string letterItem(const char* family, char first, int letter) {
  return std::string(family) + ":" + static_cast<char>(first + std::clamp(letter, 1, 26) - 1);
}

}  // namespace

std::string capitalItem(int letter) {
  return letterItem("capital", 'A', letter);
}

std::string smallItem(int letter) {
  return letterItem("small", 'a', letter);
}

std::string numberItem(int number) {
  return "number:" + std::to_string(number);
}

std::string dayName(int daysAgo) {
  const auto seconds = static_cast<std::time_t>(
      engine::Clock::instance().ticks() / engine::Clock::kTicksPerSecond - int64_t{daysAgo} * kSecondsPerDay);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 16> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
  return text.data();
}

void openFamily(const std::string& folder) {
  Family::instance().open(folder);
  chooseChild(Family::instance().currentIndex());
}

void savePlayTime() {
  double& unsaved = unsavedSeconds();
  const int whole = static_cast<int>(unsaved);
  if (whole == 0) return;
  unsaved -= whole;
  Family::instance().updateCurrent([&](ChildProgress& progress) { progress.days[dayName(0)] += whole; });
}

void chooseChild(int index) {
  savePlayTime();
  Family& family = Family::instance();
  family.choose(index);
  const ChildSettings& settings = family.current().progress.settings;
  leftHanded = settings.leftHanded;
  writeFromMemory = settings.writeFromMemory;
}

void recordTrace(const std::string& item, int misses, int helps) {
  Family::instance().updateCurrent([&](ChildProgress& progress) {
    ItemProgress& record = progress.items[item];
    ++record.traced;
    record.misses += std::max(misses, 0);
    record.helps += std::max(helps, 0);
  });
}

void recordWriting(const std::string& item, int stars) {
  Family::instance().updateCurrent([&](ChildProgress& progress) {
    ItemProgress& record = progress.items[item];
    ++record.writings;
    record.stars = std::max(record.stars, std::clamp(stars, 0, kMostStars));
  });
}

void recordGame(const std::string& game) {
  Family::instance().updateCurrent([&](ChildProgress& progress) { ++progress.games[game]; });
}

std::string currentGame() {
  switch (whichGame) {
    case kNumberSequence:
      return "train:numbers";
    case kLetterSequence:
      return "train:letters";
    case kLetterMatching:
      return isWordMatching ? "matching:pictures" : "matching:small";
    case kNumberMatching:
      return "matching:numbers";
    case kWordMatching:
      return "words:" + spTest;
    default:
      return "activity:" + std::to_string(whichGame);
  }
}

void addPlayTime(double seconds) {
  double& unsaved = unsavedSeconds();
  unsaved += std::max(seconds, 0.0);
  if (unsaved >= kPlayTimeWriteSeconds) savePlayTime();
}

int secondsPlayed(int daysAgo) {
  const std::map<std::string, int>& days = Family::instance().current().progress.days;
  const auto found = days.find(dayName(daysAgo));
  const int saved = found == days.end() ? 0 : found->second;
  return saved + (daysAgo == 0 ? static_cast<int>(unsavedSeconds()) : 0);
}

bool timeIsUp() {
  const int limit = Family::instance().current().progress.settings.dailyLimitMinutes;
  return limit > 0 && secondsPlayed(0) >= limit * 60;
}

float musicVolume() {
  return static_cast<float>(Family::instance().volumes().music) / 100;
}

float effectsVolume() {
  return static_cast<float>(Family::instance().volumes().effects) / 100;
}

int tileStars(const std::string& item) {
  const std::map<std::string, ItemProgress>& items = Family::instance().current().progress.items;
  const auto found = items.find(item);
  if (found == items.end()) return 0;
  if (found->second.stars > 0) return 2;
  return found->second.traced > 0 ? 1 : 0;
}

}  // namespace progress
