// The number chooser's table.
#include "tracing/number_selection.h"

#include "shell/number_level_screen.h"
#include "shell/screen_support.h"
#include "tracing/number_traceing.h"

namespace {

// Four rows of five from the top, each slightly uneven.
constexpr engine::Vec2 kNumberTiles[20] = {
    {115, 652},    {311, 653},       {508, 646},    {704, 645}, {900.5f, 654},  // 1-5
    {126.5f, 472}, {321.5f, 472},    {516, 470},    {710, 469}, {904.5f, 478},  // 6-10
    {126, 297},    {320.5f, 297.5f}, {515, 300},    {710, 300}, {904.5f, 307},  // 11-15
    {132, 101},    {325.5f, 101},    {518.5f, 108}, {712, 108}, {905, 115},     // 16-20
};

constexpr tracing::ChooserTable kTable{
    "bg_number_level.jpg",
    [] { return "machNumber_%d.png"; },
    kNumberTiles,
    true,
    [] { return &numberTraceing::createScene; },
    &NumberLevelScreen::createScene,
};

}  // namespace

engine::Scene* NumberSelection::createScene() {
  return sceneWith<NumberSelection>();
}

NumberSelection* NumberSelection::create() {
  return engine::make<NumberSelection>();
}

NumberSelection::NumberSelection() : TracingChooser(kTable) {}
