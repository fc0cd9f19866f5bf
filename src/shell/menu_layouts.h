// Where the main menu's and the section hubs' buttons lie and which pictures they show. The screens place
// them from here, the asset generator draws a picture for each, and the tests find them by these names;
// header only, so that the generator needs nothing else of the game.
//   fileName(kLetterHub.pictureFormat, 1);  // "abcMenu_btn_1.png"
#pragma once

#include <span>

#include "engine/base/geometry.h"
#include "toolkit/asset_files.h"

// A hub's grid: picture and caption n (1-based) are named by printf formats of n and lie at the n-th
// design points.
struct HubLayout {
  const char* pictureFormat;
  const char* captionFormat;
  std::span<const engine::Vec2> pictures;
  std::span<const engine::Vec2> captions;

  constexpr int size() const { return static_cast<int>(pictures.size()); }
};

inline constexpr engine::Vec2 kTopHubPictures[] = {{206, 610}, {554, 619}, {882, 612},
                                                   {189, 293}, {579, 300}, {903, 304}};
inline constexpr engine::Vec2 kTopHubCaptions[] = {{212, 481}, {561, 486}, {893, 486},
                                                   {199, 148}, {578, 158}, {910, 164}};
inline constexpr HubLayout kTopHub{asset::kLevelBtnFormat, asset::kLevelBtnNameFormat, kTopHubPictures,
                                   kTopHubCaptions};

inline constexpr engine::Vec2 kLetterHubPictures[] = {{175, 590}, {512, 590}, {849, 590},
                                                      {175, 308}, {512, 308}, {849, 308}};
// The captions of a row stand on one line, whatever their ribbons' lengths.
inline constexpr engine::Vec2 kLetterHubCaptions[] = {{175, 468}, {512, 468}, {849, 468},
                                                      {175, 172}, {512, 172}, {849, 172}};
inline constexpr HubLayout kLetterHub{asset::kAbcMenuBtnFormat, asset::kAbcMenuNameFormat, kLetterHubPictures,
                                      kLetterHubCaptions};

inline constexpr engine::Vec2 kNumberHubPictures[] = {
    {272.5f, 573}, {732.5f, 573}, {263.5f, 236}, {733.5f, 226}};
inline constexpr engine::Vec2 kNumberHubCaptions[] = {
    {276.5f, 405.5f}, {728, 405.5f}, {255.5f, 49.5f}, {728.5f, 59.5f}};
inline constexpr HubLayout kNumberHub{asset::kNumberMenuBtnFormat, asset::kNumberMenuNameFormat,
                                      kNumberHubPictures, kNumberHubCaptions};

// The main menu's left tree: plank button n and its icon, in the tree's own pixels (y up from its bottom).
struct TreeButtonPlace {
  engine::Vec2 button;
  engine::Vec2 icon;
};
inline constexpr TreeButtonPlace kTreeButtonPlaces[] = {
    {{187, 419}, {120, 422}},  // music
    {{183, 366}, {119, 365}},  // sound
    {{183, 302}, {121, 304}},  // the store page
    {{170, 242}, {109, 252}},  // share
    {{168, 180}, {113, 182}},  // about
};
inline constexpr const char* kTreeButtonFormat = asset::kMainButtonFormat;
inline constexpr const char* kTreeIconFormat = asset::kMainIconFormat;
// The icon of a switch (buttons 1 and 2) while it is off.
inline constexpr const char* kTreeIconOffFormat = asset::kMainIconOffFormat;
inline constexpr int kTreeSwitches = 2;

// The exit sign on the right tree, in the tree's own pixels, and the title on its hanging board.
inline constexpr engine::Vec2 kExitOnTree{77, 213};
inline constexpr engine::Vec2 kTitleOnBoard{273, 79};
