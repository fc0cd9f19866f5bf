// The progress file's format: strict reading, canonical writing.
#include "progress/child_progress.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <vector>

namespace progress {

namespace {

using Json = nlohmann::json;

// The JSON library skips this mark by itself and writing does not put it back, so parseJson has to
// look for it before parsing.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Far above any real count, so that sums of them never overflow.
constexpr int kLargestCount = 1 << 28;

// Checks a JSON object against the fields it must have, and reads them; the first fault wins.
class Fields {
 public:
  // Holds the JSON and the fault by reference, so both must outlive the reader. Readers given the
  // same fault string stop together: after one has failed, the checks of the others do nothing.
  Fields(const Json& json, std::string where, std::string& fault)
      : json_(json), where_(std::move(where)), fault_(fault) {
    if (fault_.empty() && !json_.is_object()) fail("is not an object");
  }

  // The object holds exactly these keys.
  void expect(std::initializer_list<const char*> keys) {
    // An earlier fault may mean that this is no object at all, so nothing is looked up any more.
    if (!fault_.empty()) return;
    const std::set<std::string> wanted(keys.begin(), keys.end());
    // Unknown fields are looked for before lacking ones, so a misspelt key is reported under the
    // name it has in the file.
    for (const auto& [key, value] : json_.items())
      if (!wanted.contains(key)) return fail("has the unknown field \"" + key + "\"");
    for (const std::string& key : wanted)
      if (!json_.contains(key)) return fail("lacks the field \"" + key + "\"");
  }

  // Call expect first: at() throws on a key that is not there. After a fault the result is 0,
  // which the caller throws away with the rest.
  int count(const char* key, int largest = kLargestCount) {
    if (!fault_.empty()) return 0;
    const Json& value = json_.at(key);
    // Compared as 64 bits before narrowing, so a huge number is refused rather than cut to fit an
    // int. 2.0 is refused too, since it is stored as a float.
    if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > largest) {
      fail("has \"" + std::string(key) + "\" not a whole number from 0 to " + std::to_string(largest));
      return 0;
    }
    return static_cast<int>(value.get<int64_t>());
  }

  bool flag(const char* key) {
    if (!fault_.empty()) return false;
    const Json& value = json_.at(key);
    if (!value.is_boolean()) fail("has \"" + std::string(key) + "\" not true or false");
    return value.is_boolean() && value.get<bool>();
  }

  // Does not look at the fault, and throws when the key is absent, so the caller must have passed
  // expect without a fault.
  const Json& at(const char* key) const { return json_.at(key); }

  void fail(const std::string& why) {
    if (fault_.empty()) fault_ = where_ + " " + why;
  }

 private:
  const Json& json_;
  std::string where_;
  std::string& fault_;
};

// A map of names to counts: {"train:letters":2}.
std::map<std::string, int> countsOf(const Json& json, const std::string& where, std::string& fault) {
  std::map<std::string, int> counts;
  Fields fields(json, where, fault);
  if (!fault.empty()) return counts;
  // The keys come from the object itself, so the lookup in count cannot miss. After a bad value
  // the remaining entries become 0, and fromJson drops them all.
  for (const auto& [key, value] : json.items()) {
    Fields entry(json, where, fault);
    counts[key] = entry.count(key.c_str());
  }
  return counts;
}

// Checks the shape, not the calendar: 2027-01-03 passes, while 2027-1-3 fails on its length of
// eight.
bool isDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// The braces evaluate the counts from top to bottom, so the first bad one in this order is the one
// reported.
ItemProgress itemOf(const Json& json, const std::string& where, std::string& fault) {
  Fields fields(json, where, fault);
  fields.expect({"traced", "misses", "helps", "writings", "stars"});
  return {.traced = fields.count("traced"),
          .misses = fields.count("misses"),
          .helps = fields.count("helps"),
          .writings = fields.count("writings"),
          .stars = fields.count("stars", 3)};
}

}  // namespace

// The library's objects keep their keys sorted, so the order in which fields are listed here does
// not affect the text.
Json toJson(const ChildProgress& progress) {
  // A default Json is null, which fromJson would refuse; a child without items needs an empty
  // object.
  Json items = Json::object();
  for (const auto& [name, item] : progress.items)
    items[name] = {{"traced", item.traced},
                   {"misses", item.misses},
                   {"helps", item.helps},
                   {"writings", item.writings},
                   {"stars", item.stars}};
  return {{"format", kFormat},
          {"settings",
           {{"leftHanded", progress.settings.leftHanded},
            {"writeFromMemory", progress.settings.writeFromMemory},
            {"dailyLimitMinutes", progress.settings.dailyLimitMinutes}}},
          {"items", items},
          {"games", progress.games.empty() ? Json::object() : Json(progress.games)},
          {"days", progress.days.empty() ? Json::object() : Json(progress.days)}};
}

// The fault must come in empty, since a text already in it counts as a failure. A fault found at
// any depth empties the whole result, so no half-read progress gets out.
ChildProgress fromJson(const Json& json, std::string& fault) {
  ChildProgress progress;
  Fields top(json, "the progress", fault);
  top.expect({"format", "settings", "items", "games", "days"});
  // Must return before the lookups below, which throw if a field is absent.
  if (!fault.empty()) return {};
  const Json& format = top.at("format");
  if (!format.is_number_integer() || format.get<int64_t>() != kFormat) {
    top.fail("has the format " + format.dump() + ", which this game does not know");
    return {};
  }
  Fields settings(top.at("settings"), "the settings", fault);
  settings.expect({"leftHanded", "writeFromMemory", "dailyLimitMinutes"});
  progress.settings = {.leftHanded = settings.flag("leftHanded"),
                       .writeFromMemory = settings.flag("writeFromMemory"),
                       .dailyLimitMinutes = settings.count("dailyLimitMinutes", 24 * 60)};
  Fields items(top.at("items"), "the items", fault);
  if (fault.empty())
    for (const auto& [name, item] : top.at("items").items())
      progress.items[name] = itemOf(item, "the item \"" + name + "\"", fault);
  progress.games = countsOf(top.at("games"), "the games", fault);
  progress.days = countsOf(top.at("days"), "the days", fault);
  for (const auto& [day, seconds] : progress.days)
    if (fault.empty() && !isDate(day)) fault = "the day \"" + day + "\" is not a date";
  if (!fault.empty()) return {};
  return progress;
}

// The fault is written only on failure and is not cleared on success.
std::optional<Json> parseJson(const std::string& text, std::string& fault) {
  if (text.starts_with(kByteOrderMark)) {
    fault = "it starts with a byte-order mark";
    return std::nullopt;
  }
  // A repeated key would otherwise quietly keep one of its values: the keys of each open object.
  std::vector<std::set<std::string>> open;
  std::optional<std::string> repeated;
  // The parser calls this as it goes. In {"a":{"a":1},"a":2} the inner a enters a set of its own,
  // while the second outer a is already in the outer set and is noted as repeated.
  const auto noteKeys = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) open.emplace_back();
    if (event == Json::parse_event_t::object_end) open.pop_back();
    if (event == Json::parse_event_t::key && !open.back().insert(parsed.get<std::string>()).second)
      repeated = repeated.value_or(parsed.get<std::string>());
    // Returning false would drop the value from the parsed result.
    return true;
  };
  try {
    Json json = Json::parse(text, noteKeys);
    if (!repeated) return json;
    fault = "the key \"" + *repeated + "\" appears twice in one object";
  } catch (const Json::exception& error) {
    // The library's messages open with a bracketed tag such as [json.exception.parse_error.101];
    // only the text after it is kept.
    const std::string_view message = error.what();
    const size_t end = message.find("] ");
    fault = std::string(end == std::string_view::npos ? message : message.substr(end + 2));
  }
  return std::nullopt;
}

// No indent puts everything on one line, and UTF-8 is written as it is, not escaped. The strict
// handler throws on text that is not valid UTF-8 instead of altering it.
std::string canonicalText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::strict) + "\n";
}

std::string toText(const ChildProgress& progress) {
  return canonicalText(toJson(progress));
}

// When parsing fails the progress stays at its defaults, so callers must look at the fault before
// they use it.
ReadProgress fromText(const std::string& text) {
  ReadProgress read;
  const std::optional<Json> json = parseJson(text, read.fault);
  if (json) read.progress = fromJson(*json, read.fault);
  return read;
}

}  // namespace progress
