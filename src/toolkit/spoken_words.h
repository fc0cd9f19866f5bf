// The names of the clips that say a word: "Ice cream" is said by "say_ice_cream.mp3". Header only, so that
// the voice generator writes the clips the screens play.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"

inline std::string spokenWordFile(std::string_view word) {
  std::string name;
  for (const char c : word)
    name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fileName(asset::kSayWordFormat, name.c_str());
}
