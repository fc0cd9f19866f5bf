// One child's progress and settings, and the text of its progress file.
//
// The file is one JSON object with a format number; reading is strict, so that a damaged file is told
// apart from a real one rather than half read:
//   {"days":{"2027-01-03":754},"format":1,"games":{"train:letters":2},
//    "items":{"capital:A":{"helps":1,"misses":3,"stars":0,"traced":2,"writings":0}},
//    "settings":{"dailyLimitMinutes":0,"leftHanded":false,"writeFromMemory":false}}
// Writing is canonical (keys sorted, no spaces), so reading a text and writing it again gives the same bytes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace progress {

inline constexpr int kFormat = 1;

struct ItemProgress {
  int traced = 0;    // times finished
  int misses = 0;    // over all its tracings
  int helps = 0;     // over all its tracings
  int writings = 0;  // times written from memory
  int stars = 0;     // the best of those writings, 0 to 3

  bool operator==(const ItemProgress&) const = default;
};

struct ChildSettings {
  bool leftHanded = false;
  bool writeFromMemory = false;
  int dailyLimitMinutes = 0;  // 0: no limit

  bool operator==(const ChildSettings&) const = default;
};

struct ChildProgress {
  ChildSettings settings;
  std::map<std::string, ItemProgress> items;
  std::map<std::string, int> games;  // times each game was played to its end
  std::map<std::string, int> days;   // seconds played on each local date, "YYYY-MM-DD"

  bool operator==(const ChildProgress&) const = default;
};

// Why a text is not a progress file; empty when it is one.
struct ReadProgress {
  ChildProgress progress;
  std::string fault;
};

nlohmann::json toJson(const ChildProgress& progress);
// `fault` is set, and the result empty, when the JSON is not a progress of a known format.
ChildProgress fromJson(const nlohmann::json& json, std::string& fault);

std::string toText(const ChildProgress& progress);
ReadProgress fromText(const std::string& text);

// Strict JSON parsing shared by the family's files: the text's JSON, or nullopt with `fault` set.
std::optional<nlohmann::json> parseJson(const std::string& text, std::string& fault);
// Canonical text of any of the family's JSON values.
std::string canonicalText(const nlohmann::json& json);

}  // namespace progress
