// The engine's record of what happened, in game time: scenes, sounds, music, store writes, links, host calls.
//
// Engine services record into the one process-wide log; the desktop host drains it for the automation
// protocol's `events` command, and tests read it to check what a child would have heard and seen.
//   engine::EventLog::instance().record("sound", {{"file", "btn_click.mp3"}, {"id", 7}});
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using EventValue = std::variant<bool, int64_t, double, std::string>;

struct EventField {
  std::string key;
  EventValue value;

  EventField(std::string k, bool v) : key(std::move(k)), value(v) {}
  EventField(std::string k, int v) : key(std::move(k)), value(int64_t{v}) {}
  EventField(std::string k, unsigned v) : key(std::move(k)), value(int64_t{v}) {}
  EventField(std::string k, int64_t v) : key(std::move(k)), value(v) {}
  EventField(std::string k, double v) : key(std::move(k)), value(v) {}
  EventField(std::string k, float v) : key(std::move(k)), value(double{v}) {}
  EventField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  EventField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
};

struct Event {
  std::string type;
  double time = 0;  // game seconds when it was recorded
  std::vector<EventField> fields;

  // The value under `key`, or nullptr.
  const EventValue* find(const std::string& key) const;
};

class EventLog final {
 public:
  static EventLog& instance();

  void record(std::string type, std::vector<EventField> fields = {});
  // Everything recorded since the last take, oldest first.
  std::vector<Event> take();
  // Everything recorded since the last take, left in place.
  const std::vector<Event>& peek() const { return events_; }
  void clear() { events_.clear(); }

  // Where the game time comes from; the director sets it. Without a source, time is 0.
  void setTimeSource(std::function<double()> source) { timeSource_ = std::move(source); }
  const std::function<double()>& timeSource() const { return timeSource_; }
  double now() const { return timeSource_ ? timeSource_() : 0.0; }

  // The event as one line of JSON: {"type":"sound","t":1.5,"file":"btn_click.mp3","id":7}
  static std::string toJson(const Event& event);

 private:
  std::vector<Event> events_;
  std::function<double()> timeSource_;
};

}  // namespace engine
