// The offsets table of a tracing item's trimmed pictures: a damaged one is told from a sound one.
#include <gtest/gtest.h>

#include <string>

#include "tracing/picture_offsets.h"

namespace {

// A canvas of 290x514 units with a picture of 74x88 on it.
constexpr const char* kPicture = "character_10_1_1.png";
constexpr double kWidth = 74, kHeight = 88;

TEST(PictureOffsets, ATableFitsOnlyWhereItsCanvasHoldsThePictures) {
  struct Case {
    const char* table;
    bool fits;
  };
  constexpr Case cases[] = {
      {"canvas 290 514\ncharacter_10_1_1.png 216 142\n", true},
      {"canvas 290 514\ncharacter_10_1_1.png 0 0\n", true},
      {"canvas 290 514\ncharacter_10_1_1.png 216 426\n", true},  // flush with the bottom edge
      {"canvas 290 514\nanother_picture.png 216 142\n", true},   // it cannot place this one, but is sound
      {"canvas 2147483647 2147483647\ncharacter_10_1_1.png 216 142\n", false},
      {"canvas 1 1\ncharacter_10_1_1.png 0 0\n", false},
      {"canvas 290 514\ncharacter_10_1_1.png 2147483647 2147483647\n", false},
      {"canvas 290 514\ncharacter_10_1_1.png -2147483647 -2147483647\n", false},
      {"canvas 290 514\ncharacter_10_1_1.png 218 142\n", false},
      {"canvas 0 0\ncharacter_10_1_1.png 0 0\n", false},
      {"character_10_1_1.png 0 0\n", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tracing::PictureOffsets::parse(c.table).fits(kPicture, kWidth, kHeight), c.fits) << c.table;
}

}  // namespace
