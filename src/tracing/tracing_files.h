// The names of the tracing pictures: each item's outline, one guide line per stroke and one picture per
// segment. The scenes that load them, the asset generator that writes them and the tests that check them
// all take the names from here; header only, so the generator needs nothing else of the game.
//   createSprite(this, tracing::segmentFile(Kind::Capital, 1, 3), ...);  // "character_1_2_3.png"
#pragma once

#include <string>

#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"
#include "tracing/stroke_tables.h"

namespace tracing {

// printf formats: the outline takes the item, the guide line the item and the stroke, the segment the
// item and the segment, the offsets table of its trimmed pictures (tracing/picture_offsets.h) the item.
struct ItemFiles {
  const char* outline;
  const char* guide;
  const char* segment;
  const char* offsets;
};

// Capitals carry a 2, small letters a 1.
inline constexpr ItemFiles kCapitalFiles{asset::kBackLetter2Format, asset::kLine2Format,
                                         asset::kCharacter2Format, asset::kCharacter2OffsetsFormat};
inline constexpr ItemFiles kSmallFiles{asset::kBackLetter1Format, asset::kLine1Format,
                                       asset::kCharacter1Format, asset::kCharacter1OffsetsFormat};
inline constexpr ItemFiles kNumberFiles{asset::kNumberFormat, asset::kNumberLineFormat, asset::kNumber2Format,
                                        asset::kNumberOffsetsFormat};

constexpr const ItemFiles& itemFiles(Kind kind) {
  switch (kind) {
    case Kind::Capital:
      return kCapitalFiles;
    case Kind::Small:
      return kSmallFiles;
    case Kind::Number:
      return kNumberFiles;
  }
  return kNumberFiles;
}

inline std::string outlineFile(Kind kind, int item) {
  return fileName(itemFiles(kind).outline, item);
}

inline std::string guideFile(Kind kind, int item, int stroke) {
  return fileName(itemFiles(kind).guide, item, stroke);
}

inline std::string segmentFile(Kind kind, int item, int segment) {
  return fileName(itemFiles(kind).segment, item, segment);
}

inline std::string pictureOffsetsFile(Kind kind, int item) {
  return fileName(itemFiles(kind).offsets, item);
}

}  // namespace tracing
