// The process-wide event log and its JSON form.
#include "engine/base/event_log.h"

#include <cmath>
#include <cstdio>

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

std::string jsonEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", c);
          out += code;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

namespace {

std::string numberToJson(double value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string valueToJson(const EventValue& value) {
  struct Visitor {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return numberToJson(v); }
    std::string operator()(const std::string& v) const { return "\"" + jsonEscape(v) + "\""; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

std::string EventLog::toJson(const Event& event) {
  std::string json = "{\"type\":\"" + jsonEscape(event.type) + "\",\"t\":" + numberToJson(event.time);
  for (const auto& field : event.fields)
    json += ",\"" + jsonEscape(field.key) + "\":" + valueToJson(field.value);
  return json + "}";
}

}  // namespace engine
