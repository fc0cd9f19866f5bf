// The JSON of the automation protocol's answers.
#include "host/answer.h"

#include <cmath>
#include <cstdint>

#include "engine/base/number_text.h"

namespace host {

namespace {

// Doubles hold every whole number up to 2^53 exactly.
constexpr double kLargestExactWhole = 9007199254740992.0;

}  // namespace

Json jsonNumber(double value) {
  if (!std::isfinite(value)) return nullptr;
  if (value == std::trunc(value) && std::fabs(value) <= kLargestExactWhole)
    return static_cast<int64_t>(value);
  return value;
}

Json jsonNumber(float value) {
  // The double nearest to the float's shortest text, so that 0.1f reads 0.1 and not 0.10000000149011612.
  return jsonNumber(engine::parseDouble(engine::shortestText(value)).value_or(value));
}

std::string oneLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string okAnswer() {
  return oneLine({{"ok", true}});
}

std::string okAnswer(const std::string& key, Json value) {
  return oneLine({{"ok", true}, {key, std::move(value)}});
}

std::string errorAnswer(std::string_view error) {
  return oneLine({{"ok", false}, {"error", error}});
}

}  // namespace host
