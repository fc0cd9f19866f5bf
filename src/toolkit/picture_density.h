// The sharper set of pictures: every generated picture drawn again at twice the pixels, under the same name
// in a folder of the resources, for windows that enlarge the 1x pictures enough to soften them (a 1080p
// screen, a HiDPI laptop). Its pictures keep the 1x sizes in points, so no screen lays out differently.
// The constants are header-only: the asset generator writes the set where the game looks for it.
//   usePictureDensity();  // once at launch; scenes built from then on take the set the window wants
#pragma once

inline constexpr const char* kDensePictureFolder = "2x";
inline constexpr float kDensePixelsPerPoint = 2;
// Screen pixels a picture's point covers beyond which the 1x pictures look soft.
inline constexpr float kDensePicturesAbove = 1.3f;

// How many screen pixels a picture's point covers on a screen built now: the base scale times the
// window's content scale.
float screenPixelsPerPicturePoint();

// Hands the dense set to the texture cache.
void usePictureDensity();
