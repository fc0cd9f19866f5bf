// Real numbers to and from text, alike under every C++ library: not all of them convert floating-point
// numbers with std::from_chars and std::to_chars.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// The number that the whole text spells, in the C locale's decimal form ("-1.5", "2e3", "inf", "nan"): no
// blank, no '+' and no hexadecimal, as std::from_chars reads it. nullopt for anything else and for a number
// beyond the type's range.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// The shortest text that reads back as the same value.
std::string shortestText(double value);
std::string shortestText(float value);

// The whole text as a number of type T, an integer (decimal, as std::from_chars reads it) or a real (as
// above); false, leaving value alone, when it is not one.
template <class T>
bool parseNumber(std::string_view text, T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    const std::optional<T> parsed = [text] {
      if constexpr (std::is_same_v<T, float>)
        return parseFloat(text);
      else
        return std::optional<T>(parseDouble(text));
    }();
    if (parsed) value = *parsed;
    return parsed.has_value();
  } else {
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
  }
}

}  // namespace engine
