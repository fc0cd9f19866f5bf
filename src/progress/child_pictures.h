// The pictures a child can be shown by: the game's own animals. Header only, so that the tests and the
// screens share it.
#pragma once

#include <iterator>

namespace progress {

inline constexpr const char* kChildPictures[] = {"animal_1.png", "animal_2.png", "animal_3.png",
                                                 "animal_4.png", "animal_5.png", "animal_6.png",
                                                 "animal_7.png", "animal_8.png"};
inline constexpr int kChildPictureCount = static_cast<int>(std::size(kChildPictures));

}  // namespace progress
