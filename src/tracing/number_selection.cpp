// The number chooser's table.
#include "tracing/number_selection.h"

#include "app/globals.h"

namespace {

// Four rows of five from the top, each slightly uneven.
constexpr engine::Vec2 kNumberTiles[20] = {
    {115, 652},    {311, 653},       {508, 646},    {704, 645}, {900.5f, 654},  // 1-5
    {126.5f, 472}, {321.5f, 472},    {516, 470},    {710, 469}, {904.5f, 478},  // 6-10
    {126, 297},    {320.5f, 297.5f}, {515, 300},    {710, 300}, {904.5f, 307},  // 11-15
    {132, 101},    {325.5f, 101},    {518.5f, 108}, {712, 108}, {905, 115},     // 16-20
};

// The back button overlaps tile 1 and lies above it.
constexpr FrameTable kTable{
    .background = "bg_number_level.jpg",
    .backZOrder = 1,
    .parent = Route::NumberLevelScreen,
    .grid = {.pictureFormat = "machNumber_%d.png", .pictures = kNumberTiles, .pulse = TapPulse::Picture}};

}  // namespace

engine::Scene* NumberSelection::createScene() {
  return sceneWith<NumberSelection>();
}

NumberSelection* NumberSelection::create() {
  return engine::make<NumberSelection>();
}

NumberSelection::NumberSelection() : ScreenFrame(kTable) {}

void NumberSelection::picked(int number) {
  whichNumber = number;
  goTo(Route::numberTraceing);
}
