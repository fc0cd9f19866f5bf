// Asset file names from their printf patterns: fileName("character_%d_2_%d.png", 3, 1) is
// "character_3_2_1.png". Header-only, so that the asset generator and the tests name files as the screens do.
#pragma once

#include <cstdio>
#include <string>

template <class First, class... More>
std::string fileName(const char* pattern, First first, More... more) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, first, more...);
  return name;
}
