// The persistent store: its file format, strict parsing, and the crash-safe flush.
#include "engine/base/store.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/base/small_file.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::variant<bool, int32_t>>;
using Json = nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text as a JSON string literal, for naming a key in a warning.
std::string jsonQuoted(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// JSON holds UTF-8 only; written with a replacement character, such a key could collide with another.
bool isUtf8(const std::string& key) {
  try {
    Json(key).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

// The library's message without its "[json.exception.parse_error.101] " prefix.
std::string withoutPrefix(const char* message) {
  const std::string_view text = message;
  const size_t end = text.find("] ");
  return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

std::optional<int32_t> int32Of(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number <= uint64_t{INT32_MAX}) return static_cast<int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int32_t>(number);
  }
  return std::nullopt;
}

struct ParsedStore {
  Values values;
  std::string fault;  // why the text is not a store; empty when it is one
};

ParsedStore faulty(std::string fault) {
  return {{}, std::move(fault)};
}

// The file is one flat JSON object of booleans and 32-bit integers: {"SeqHint":true,"TotalCoin":-5}.
// Anything else, a repeated key included, makes the whole file corrupt rather than half a store.
ParsedStore parseStore(const std::string& text) {
  // The library would skip a byte-order mark; the store never writes one.
  if (text.starts_with(kByteOrderMark)) return faulty("it starts with a byte-order mark");
  std::set<std::string> keys;
  std::optional<std::string> repeated;
  const auto noteKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second)
      repeated = repeated.value_or(parsed.get<std::string>());
    return true;
  };
  Json json;
  try {
    json = Json::parse(text, noteKeys);
  } catch (const Json::exception& error) {  // a syntax error, or a number too large for any type
    return faulty(withoutPrefix(error.what()));
  }
  if (!json.is_object()) return faulty("it is not a JSON object");
  if (repeated) return faulty("the key " + jsonQuoted(*repeated) + " appears twice");
  ParsedStore parsed;
  for (const auto& [key, value] : json.items()) {
    if (value.is_boolean()) {
      parsed.values.emplace(key, value.get<bool>());
    } else if (const auto number = int32Of(value)) {
      parsed.values.emplace(key, *number);
    } else {
      return faulty("the value of " + jsonQuoted(key) + " is not true, false or a 32-bit integer");
    }
  }
  return parsed;
}

// A key per line, so that the file reads well in an editor. A key that is not UTF-8 is left out.
std::string toText(const Values& values, const std::string& path) {
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    if (isUtf8(key))
      std::visit([&json, &key = key](auto v) { json[key] = v; }, value);
    else
      warn("the key " + jsonQuoted(key) + " is not UTF-8 and is not written to the store '" + path + "'");
  }
  return json.dump(0) + "\n";
}

}  // namespace

Store& Store::instance() {
  static Store store;
  return store;
}

StoreLoad Store::open(const std::string& folder) {
  folder_ = folder;
  path_ = (std::filesystem::path(folder) / kFileName).string();
  values_.clear();
  readOnly_ = false;
  const SmallFile file = readSmallFile(path_, kMaxFileBytes);
  switch (file.kind) {
    case SmallFile::Kind::Missing:
      return StoreLoad::Missing;
    case SmallFile::Kind::Unreadable:
      // What could not be read may still hold a child's progress: it is left as it is, and the run saves
      // nothing rather than replace it with defaults.
      readOnly_ = true;
      warn("cannot read the store '" + path_ +
           "', playing with defaults and saving nothing this run: " + file.error);
      return StoreLoad::Unreadable;
    case SmallFile::Kind::TooLarge:
      moveAside("it is larger than " + std::to_string(kMaxFileBytes) + " bytes");
      return StoreLoad::Corrupt;
    case SmallFile::Kind::Text:
      break;
  }
  ParsedStore parsed = parseStore(file.text);
  if (!parsed.fault.empty()) {
    moveAside(parsed.fault);
    return StoreLoad::Corrupt;
  }
  values_ = std::move(parsed.values);
  return StoreLoad::Loaded;
}

void Store::moveAside(const std::string& fault) {
  std::string error;
  const std::string aside = moveSmallFileAside(path_, "corrupt", error);
  if (!aside.empty())
    warn("the store '" + path_ + "' is corrupt (" + fault + "), starting with defaults; it is kept as '" +
         aside + "'");
  else
    warn("the store '" + path_ + "' is corrupt (" + fault + "), starting with defaults: " + error);
}

bool Store::getBool(const std::string& key) const {
  auto found = values_.find(key);
  return found != values_.end() && std::holds_alternative<bool>(found->second) &&
         std::get<bool>(found->second);
}

int32_t Store::getInt(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<int32_t>(found->second)) return 0;
  return std::get<int32_t>(found->second);
}

void Store::setBool(const std::string& key, bool value) {
  values_[key] = value;
  EventLog::instance().record("store-set", {{"key", key}, {"value", value}});
}

void Store::setInt(const std::string& key, int32_t value) {
  values_[key] = value;
  EventLog::instance().record("store-set", {{"key", key}, {"value", value}});
}

bool Store::flush() {
  EventLog::instance().record("store-flush");
  if (folder_.empty()) return true;
  if (readOnly_) return false;
  const std::string text = toText(values_, path_);
  // A file the next run would refuse as damaged is not written at all: the old one stays.
  if (text.size() > kMaxFileBytes) {
    warn("cannot write the store '" + path_ + "': it would be larger than " + std::to_string(kMaxFileBytes) +
         " bytes");
    return false;
  }
  std::string error;
  if (!replaceSmallFile(path_, text, error)) {
    warn("cannot write the store '" + path_ + "': " + error);
    return false;
  }
  return true;
}

}  // namespace engine
