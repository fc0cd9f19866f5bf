// The globals written out as JSON.
#include "app/globals_json.h"

#include <nlohmann/json.hpp>

#include "app/globals.h"
#include "progress/family.h"

// Copies the globals and the current child's name into an ordered JSON object, so the keys come
// out in the order written here.
std::string globalsAsJson() {
  const nlohmann::ordered_json globals = {
      {"whichGame", whichGame},
      {"whichNumber", whichNumber},
      {"isSound", isSound},
      {"isMusic", isMusic},
      {"randStartNo", randStartNo},
      {"isWordMatching", isWordMatching},
      {"spTest", spTest},
      {"spellingList", spellingList},
      {"spellingLevelList", spellingLevelList},
      {"leftHanded", leftHanded},
      {"writeFromMemory", writeFromMemory},
      {"child", progress::Family::instance().current().name},
  };
  // An indent of -1 keeps the text on one line; the replace handler swaps invalid UTF-8 for U+FFFD
  // where the default would throw.
  return globals.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
