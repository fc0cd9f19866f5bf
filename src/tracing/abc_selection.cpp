// The letter chooser's table.
#include "tracing/abc_selection.h"

#include "app/globals.h"
#include "toolkit/file_names.h"

namespace {

// Six rows from the top, alternately five and four (the last three) tiles wide.
constexpr engine::Vec2 kLetterTiles[26] = {
    {104, 674}, {308, 674}, {513, 674}, {717, 674}, {921, 674},  // A-E
    {211, 544}, {416, 544}, {620, 544}, {825, 544},              // F-I
    {88, 435},  {300, 435}, {513, 435}, {725, 435}, {937, 435},  // J-N
    {191, 320}, {406, 320}, {621, 320}, {836, 320},              // O-R
    {93, 195},  {304, 195}, {515, 195}, {726, 195}, {937, 195},  // S-W
    {200, 86},  {412, 86},  {624, 86},                           // X-Z
};

// The back button overlaps tile A and lies above it.
constexpr FrameTable kTable{.background = "bg_alphabet.jpg",
                            .backZOrder = 1,
                            .parent = Route::AbcLevelScreen,
                            .grid = {.pictures = kLetterTiles}};

// The hub picks capitals with whichGame 1; anything else means small letters.
bool capitals() {
  return whichGame == kCapitalTracing;
}

}  // namespace

engine::Scene* AbcSelection::createScene() {
  return sceneWith<AbcSelection>();
}

AbcSelection* AbcSelection::create() {
  return engine::make<AbcSelection>();
}

AbcSelection::AbcSelection() : ScreenFrame(kTable) {}

std::string AbcSelection::pictureFile(int letter) const {
  return fileName(capitals() ? "capital_%d.png" : "small_%d.png", letter);
}

void AbcSelection::picked(int letter) {
  whichNumber = letter;
  goTo(capitals() ? Route::AbcdCapital : Route::AbcdSmall);
}
