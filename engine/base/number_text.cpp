// Real numbers to and from text through the C library, which every toolchain has in full.
#include "engine/base/number_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// strtod also takes leading blanks, a '+' and hexadecimal numbers: those are refused first.
bool decimalForm(std::string_view text) {
  if (text.empty()) return false;
  const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
  if (first != '.' && first != 'i' && first != 'I' && first != 'n' && first != 'N' &&
      (first < '0' || first > '9'))
    return false;
  return text.find_first_of("xX") == std::string_view::npos;
}

template <class Real, class Convert>
std::optional<Real> parse(std::string_view text, Convert convert) {
  if (!decimalForm(text)) return std::nullopt;
  const std::string terminated(text);
  char* end = nullptr;
  errno = 0;
  const Real value = convert(terminated.c_str(), &end);
  // Too large, or too small to be told from zero; a tiny number that keeps some digits is kept.
  const bool outOfRange = errno == ERANGE && (std::isinf(value) || value == 0);
  if (outOfRange || end != terminated.c_str() + terminated.size()) return std::nullopt;
  return value;
}

// The fewest significant digits that read back as the value, written in the shorter of the fixed and the
// scientific forms, the fixed one on a tie: as std::to_chars writes it.
template <class Real, class Convert>
std::string shortest(Real value, int mostDigits, Convert convert) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char scientific[48];
  int digits = 1;
  for (; digits < mostDigits; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (convert(scientific, nullptr) == value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(value));
  const bool fixedReadsBack = convert(fixed, nullptr) == value;
  return fixedReadsBack && std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

}  // namespace

std::optional<double> parseDouble(std::string_view text) {
  return parse<double>(text, [](const char* start, char** end) { return std::strtod(start, end); });
}

std::optional<float> parseFloat(std::string_view text) {
  return parse<float>(text, [](const char* start, char** end) { return std::strtof(start, end); });
}

std::string shortestText(double value) {
  return shortest(value, 17, [](const char* text, char** end) { return std::strtod(text, end); });
}

std::string shortestText(float value) {
  return shortest(value, 9, [](const char* text, char** end) { return std::strtof(text, end); });
}

}  // namespace engine
