// The number chooser's table.
#include "tracing/number_selection.h"

#include "app/globals.h"
#include "progress/progress.h"
#include "toolkit/asset_files.h"
#include "tracing/chooser_stars.h"
#include "tracing/chooser_tiles.h"

namespace {

// Tile 1 keeps clear of the back button, which lies above the grid all the same.
constexpr FrameTable kTable{.background = asset::kBgNumberLevel,
                            .backZOrder = 1,
                            .parent = Route::NumberLevelScreen,
                            .grid = {.pictureFormat = tracing::kNumberTileFormat,
                                     .pictures = tracing::kTracingNumberTiles,
                                     .pulse = TapPulse::Picture}};

}  // namespace

engine::Scene* NumberSelection::createScene() {
  return sceneWith<NumberSelection>();
}

NumberSelection* NumberSelection::create() {
  return engine::make<NumberSelection>();
}

NumberSelection::NumberSelection() : ScreenFrame(kTable) {}

// The stars go on only once the frame has been set up; if that fails, nothing is added and the
// failure is passed on.
bool NumberSelection::init() {
  if (!ScreenFrame::init()) return false;
  tracing::placeStars(*this, progress::numberItem);
  return true;
}

void NumberSelection::picked(int number) {
  // The tracing scene takes its number from this global, so it must be set before the scene change
  // is asked for.
  whichNumber = number;
  goTo(Route::numberTraceing);
}
