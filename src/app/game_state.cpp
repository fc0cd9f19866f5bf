// The globals written out as JSON.
#include "app/game_state.h"

#include <cstdint>
#include <vector>

#include "app/globals.h"
#include "engine/base/event_log.h"

namespace {

// Joins the globals into JSON text by hand, with the keys in a fixed order. Strings are escaped
// and quoted by text, and list puts brackets around whatever its writer function returns for the
// elements.
std::string text(const std::string& value) {
  return "\"" + engine::jsonEscape(value) + "\"";
}
std::string flag(bool value) {
  return value ? "true" : "false";
}

template <class T, class Write>
std::string list(const std::vector<T>& values, Write write) {
  std::string json = "[";
  // The comma goes before each element but the first, so {1, 2} gives [1,2] and an empty list
  // gives [].
  for (size_t i = 0; i < values.size(); ++i) json += (i ? "," : "") + write(values[i]);
  return json + "]";
}

}  // namespace

std::string globalsAsJson() {
  const auto number = [](int32_t value) { return std::to_string(value); };
  return "{\"whichGame\":" + number(whichGame) + ",\"whichNumber\":" + number(whichNumber) +
         ",\"isSound\":" + flag(isSound) + ",\"isMusic\":" + flag(isMusic) +
         ",\"randStartNo\":" + number(randStartNo) + ",\"isWordMatching\":" + flag(isWordMatching) +
         ",\"spTest\":" + text(spTest) + ",\"spellingList\":" + list(spellingList, text) +
         ",\"spellingLevelList\":" + list(spellingLevelList, number) + "}";
}
