// The tracing choosers' tiles: their pictures' printf formats of the item, and where the number tiles lie.
// The choosers, the asset generator and the tests take them from here; header only.
#pragma once

#include "engine/base/geometry.h"
#include "toolkit/asset_files.h"

namespace tracing {

inline constexpr const char* kCapitalTileFormat = asset::kCapitalFormat;
inline constexpr const char* kSmallTileFormat = asset::kSmallFormat;
inline constexpr const char* kNumberTileFormat = asset::kMachNumberFormat;

// Four rows of five from the top, each slightly uneven; tile n - 1 for number n. Design points. The top
// row starts right of the back button's box, with a margin, and shares the rest of the row up to 5.
inline constexpr engine::Vec2 kTracingNumberTiles[20] = {
    {154, 652},    {340.5f, 653},    {527, 646},    {714, 645}, {900.5f, 654},  // 1-5
    {126.5f, 472}, {321.5f, 472},    {516, 470},    {710, 469}, {904.5f, 478},  // 6-10
    {126, 297},    {320.5f, 297.5f}, {515, 300},    {710, 300}, {904.5f, 307},  // 11-15
    {132, 101},    {325.5f, 101},    {518.5f, 108}, {712, 108}, {905, 115},     // 16-20
};

}  // namespace tracing
