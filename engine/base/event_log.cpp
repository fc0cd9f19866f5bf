// The process-wide event log and its JSON form.
#include "engine/base/event_log.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {

const EventValue* Event::find(const std::string& key) const {
  for (const auto& field : fields)
    if (field.key == key) return &field.value;
  return nullptr;
}

EventLog& EventLog::instance() {
  static EventLog log;
  return log;
}

void EventLog::record(std::string type, std::vector<EventField> fields) {
  events_.push_back({std::move(type), now(), std::move(fields)});
}

std::vector<Event> EventLog::take() {
  return std::exchange(events_, {});
}

namespace {

using Json = nlohmann::ordered_json;

// Six significant digits are plenty for game times and volumes and keep the lines short; a whole number
// reads without a fraction.
Json number(double value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return Json::parse(text);
}

Json fieldValue(const EventValue& value) {
  struct Visitor {
    Json operator()(bool v) const { return v; }
    Json operator()(int64_t v) const { return v; }
    Json operator()(double v) const { return number(v); }
    Json operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

std::string EventLog::toJson(const Event& event) {
  Json json = {{"type", event.type}, {"t", number(event.time)}};
  for (const auto& field : event.fields) json[field.key] = fieldValue(field.value);
  // Bytes that are not UTF-8 become U+FFFD rather than spoiling the line.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
