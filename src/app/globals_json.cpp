// The globals written out as JSON.
#include "app/globals_json.h"

#include <nlohmann/json.hpp>

#include "app/globals.h"

std::string globalsAsJson() {
  const nlohmann::ordered_json globals = {
      {"whichGame", whichGame}, {"whichNumber", whichNumber},   {"isSound", isSound},
      {"isMusic", isMusic},     {"randStartNo", randStartNo},   {"isWordMatching", isWordMatching},
      {"spTest", spTest},       {"spellingList", spellingList}, {"spellingLevelList", spellingLevelList},
  };
  return globals.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
