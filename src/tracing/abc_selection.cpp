// The letter chooser's table.
#include "tracing/abc_selection.h"

#include "app/globals.h"
#include "progress/progress.h"
#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"
#include "toolkit/letter_grid.h"
#include "tracing/chooser_stars.h"
#include "tracing/chooser_tiles.h"

namespace {

// Tile A keeps clear of the back button, which lies above the grid all the same.
constexpr FrameTable kTable{.background = asset::kBgAlphabet,
                            .backZOrder = 1,
                            .parent = Route::AbcLevelScreen,
                            .grid = {.pictures = kLetterGrid}};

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

bool AbcSelection::init() {
  if (!ScreenFrame::init()) return false;
  tracing::placeStars(*this, capitals() ? progress::capitalItem : progress::smallItem);
  return true;
}

std::string AbcSelection::pictureFile(int letter) const {
  return fileName(capitals() ? tracing::kCapitalTileFormat : tracing::kSmallTileFormat, letter);
}

void AbcSelection::picked(int letter) {
  whichNumber = letter;
  goTo(capitals() ? Route::AbcdCapital : Route::AbcdSmall);
}
